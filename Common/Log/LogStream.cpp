// tLogStream and its stream buffer: pieces, tokens and records; and the five global streams.
#include "Log/LogStream.h"

#include "Log/Log.h"
#include "Thread/ThreadState.h"

namespace nLog {

// Collects streamed pieces into one record and sends it to the log when the "%%" token arrives.
// The first piece takes the lock and mFlush releases it, so a thread keeps the stream from its
// first piece until its record ends. Pieces framed by percent signs are treated as tokens and
// never reach the text.
tLogStream::tStreamBuf::tStreamBuf()
    : fLock(tThreadState::mInstance()->mIsThreaded(), 4000), fLog(tLog::mInstance())
{
}

tLogStream::tStreamBuf::~tStreamBuf() = default;

int tLogStream::tStreamBuf::overflow(int c)
{
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    mLock(true);
    const char piece = traits_type::to_char_type(c);
    xsputn(&piece, 1);
    return c;
}

std::streamsize tLogStream::tStreamBuf::xsputn(const char* piece, std::streamsize count)
{
    mLock(true);
    if (count <= 0) {
        return 0;
    }
    if (piece[0] == '%' && piece[count - 1] == '%') {
        fToken.assign(piece, static_cast<std::size_t>(count));
        mProcessToken();
    } else {
        fRecord.append(piece, static_cast<std::size_t>(count));
    }
    return count;
}

void tLogStream::tStreamBuf::mProcessToken()
{
    if (fToken == "%%") {
        mFlush();
        return;
    }
    // A stream built with a nonzero level ignores level tokens: "%error%" sent to a level 3 stream
    // leaves it at 3.
    if (fFixedLevel) {
        return;
    }
    struct tLevelToken {
        const char* fToken;
        std::int32_t fLevel;
    };
    static const tLevelToken kLevelTokens[] = {
        {"%warning%", 2}, {"%error%", 1}, {"%info%", 3}, {"%audit_success%", 5}, {"%audit_fail%", 6},
    };
    for (const tLevelToken& t : kLevelTokens) {
        if (fToken == t.fToken) {
            fRecordLevel = t.fLevel;
            return;
        }
    }
}

void tLogStream::tStreamBuf::mFlush()
{
    mLock(true);
    const std::string record = fRecord;
    // Emptied before the write, so a throwing destination cannot leave old text in the next
    // record.
    fRecord.clear();
    try {
        fLog->mWrite(fRecordLevel, record, 0, kLogEventID, nullptr);
    } catch (...) {
        mLock(false);
        throw;
    }
    mLock(false);
}

void tLogStream::tStreamBuf::mLock(bool take)
{
    if (!take) {
        // One leave is enough, since an enabled lock is entered only when this thread does not
        // hold it yet.
        fLock.mLeave();
    } else if (!fLock.mIsEnabled() || !fLock.mIsHeldByCurrentThread()) {
        fLock.mEnter();
    }
}

void tLogStream::tStreamBuf::mSetLevel(std::int32_t level)
{
    fRecordLevel = level;
    fFixedLevel = level != 0;
}

void tLogStream::tStreamBuf::mAbandonRecord()
{
    if (fLock.mIsEnabled() && !fLock.mIsHeldByCurrentThread()) {
        return;  // the record being collected is another thread's
    }
    fRecord.clear();
    // Leaves until this thread no longer holds the lock, so other threads can use the stream
    // again.
    while (fLock.mIsHeldByCurrentThread()) {
        fLock.mLeave();
    }
}

tLogStream::tLogStream(std::int32_t level) : std::ostream(nullptr)
{
    // The base is built before fBuffer exists, so the buffer is attached here; this also clears
    // the error state set by the null buffer.
    rdbuf(&fBuffer);
    fBuffer.mSetLevel(level);
}

tLogStream::~tLogStream() = default;

void tLogStream::mEndRecord(std::ostream& stream)
{
    // Must arrive as one piece, because xsputn looks for tokens only within a single piece.
    stream << "%%";
}

// The log singleton is deleted after the streams: its cleanup global is built before them.
tLog* tLog::kInstance = nullptr;
tCleanupGlobalPointer<tLog> tLog::kCleanup(&tLog::kInstance);

}  // namespace nLog

nLog::tLogStream gLogGeneral(0);
nLog::tLogStream gLogWarning(2);
nLog::tLogStream gLogError(1);
nLog::tLogStream gLogInfo(3);
nLog::tLogStream gLogDebug(4);
