// nLog::tLogStream: an output stream whose pieces form log records. A piece that begins and ends
// with '%' is a token: "%error%", "%warning%", "%info%", "%audit_success%", "%audit_fail%" set the
// record's level on a stream without a fixed level, and "%%" sends the collected text as one record.
#pragma once

#include "Thread/Optex.h"

#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>

namespace nLog {

class tLog;

class tLogStream : public std::ostream {
public:
    // Stream buffer without a buffer of its own: every text written reaches it at once, as one
    // piece (a single character as a piece of one character).
    class tStreamBuf : public std::streambuf {
    public:
        tStreamBuf();
        ~tStreamBuf() override;

        // Sends the collected record to the log and ends the writer's hold on the stream.
        virtual void mFlush();
        // take: acquire the stream for the calling thread unless it already holds it;
        // release: one level. A record's writer holds the stream from its first piece to the end
        // token, so that records of several threads never mix.
        virtual void mLock(bool take);
        virtual void mProcessToken();
        // A non-zero level is fixed: level tokens are then ignored.
        virtual void mSetLevel(std::int32_t level);

        // Drops a record left unfinished (a writer failed between pieces) and releases the stream,
        // when the calling thread holds it; otherwise does nothing.
        void mAbandonRecord();

        std::int32_t mRecordLevel() const { return fRecordLevel; }
        const std::string& mPendingRecord() const { return fRecord; }

    protected:
        int overflow(int c) override;
        std::streamsize xsputn(const char* piece, std::streamsize count) override;

    private:
        Optex fLock;
        std::string fRecord;
        std::string fToken;
        std::int32_t fRecordLevel = 1;
        tLog* fLog;
        bool fFixedLevel = false;
    };

    // A stream bound to the log; level 0 lets tokens choose the level.
    explicit tLogStream(std::int32_t level);
    ~tLogStream() override;

    // Writes the end-of-record token "%%".
    static void mEndRecord(std::ostream& stream);
    // See tStreamBuf::mAbandonRecord.
    void mAbandonRecord() { fBuffer.mAbandonRecord(); }
    tStreamBuf& mBuffer() { return fBuffer; }

private:
    tStreamBuf fBuffer;
};

}  // namespace nLog

// The five global streams: general (level by tokens), warning, error, info and debug.
extern nLog::tLogStream gLogGeneral;
extern nLog::tLogStream gLogWarning;
extern nLog::tLogStream gLogError;
extern nLog::tLogStream gLogInfo;
extern nLog::tLogStream gLogDebug;
