// tLog: the destinations of completed records.
#include "Log/Log.h"

#include "Thread/ThreadState.h"
#include "platform/DebugOutput.h"
#include "platform/EventLog.h"

#include <cstdio>

namespace nLog {

// Creates the log on first use and passes each record to the destinations that are switched on.
// mWrite holds the lock for the whole record and calls one private writer per destination; file,
// console and debugger share the line built by mLine, while the event log gets the bare text. The
// setters only change the state that mWrite reads.
tLog* tLog::mInstance()
{
    if (!kInstance) {
        kInstance = new tLog();
    }
    return kInstance;
}

tLog::tLog() : fLock(tThreadState::mInstance()->mIsThreaded(), 4000)
{
}

tLog::~tLog()
{
    // Switching the event log off also deregisters a source that is still registered.
    mSetEventLog(false, nullptr, nullptr);
    mSetDebugger(false);
    mSetConsole(false);
}

const char* tLog::mLevelName(std::int32_t level)
{
    static const char* const kNames[] = {"Error!", "Warning",       "Info",
                                         "Debug",  "Audit Success", "Audit Failed"};
    // Levels start at 1, hence the shift. Level 0 yields an empty name, so its line starts with ":
    // ".
    return level >= 1 && level <= 6 ? kNames[level - 1] : "";
}

std::string tLog::mLine(std::int32_t level, const std::string& text)
{
    return std::string(mLevelName(level)) + ": " + text + "\n";
}

void tLog::mWrite(std::int32_t level, const std::string& text, std::uint16_t category, std::uint32_t eventID,
                  const void* /*data*/)
{
    tOptexHold hold(fLock);  // released also when a destination throws
    // With only fFileErrors set, a level 2 record skips the file; fFileAll lets every level
    // through.
    if (fFileAll || (fFileErrors && level == 1)) {
        mWriteFile(level, text);
    }
    if (fEventLogOn) {
        mWriteEventLog(level, text, category, eventID);
    }
    if (fConsoleOn) {
        mWriteConsole(level, text);
    }
    if (fDebuggerOn) {
        mWriteDebugger(level, text);
    }
}

void tLog::mSetDebugger(bool on)
{
    fDebuggerOn = on;
}

void tLog::mSetConsole(bool on)
{
    fConsoleOn = on;
}

void tLog::mSetFile(const std::string& fileName, bool allLevels, bool errorsOnly)
{
    fFileName = fileName;
    fFileAll = allLevels;
    fFileErrors = errorsOnly;
}

void tLog::mSetEventLog(bool on, const char* server, const char* source)
{
    // Switching on while already on keeps the source registered first, even if other names are
    // given; switch off before changing it.
    if (on == fEventLogOn) {
        return;
    }
    fEventLogOn = on;
    if (on) {
        fEventSource = nPlatform::mRegisterEventSource(server ? server : "", source ? source : "");
        // When registration returns null the destination stays switched on, but mWriteEventLog
        // drops its records.
        fEventSourceOpen = fEventSource != nullptr;
    } else if (fEventSource) {
        // Forget the source once it is deregistered: a later switch-on must never report through it.
        nPlatform::mDeregisterEventSource(fEventSource);
        fEventSource = nullptr;
        fEventSourceOpen = false;
    }
}

void tLog::mWriteFile(std::int32_t level, const std::string& text)
{
    // Opened and closed for each record, so the file is not held between records. If it cannot be
    // opened, the record is skipped for this destination only.
    std::FILE* file = std::fopen(fFileName.c_str(), "a");
    if (!file) {
        return;
    }
    const std::string line = mLine(level, text);
    std::fwrite(line.data(), 1, line.size(), file);
    std::fflush(file);
    std::fclose(file);
}

void tLog::mWriteEventLog(std::int32_t level, const std::string& text, std::uint16_t category,
                          std::uint32_t eventID)
{
    if (!fEventSourceOpen) {
        return;
    }
    std::uint16_t type;
    switch (level) {
    case 1: type = nPlatform::kEventError; break;
    case 2: type = nPlatform::kEventWarning; break;
    case 3:
    case 4: type = nPlatform::kEventInformation; break;
    case 5: type = nPlatform::kEventAuditSuccess; break;
    case 6: type = nPlatform::kEventAuditFailure; break;
    // Levels outside 1 to 6 go through as the event type itself, cut to 16 bits.
    default: type = static_cast<std::uint16_t>(level); break;
    }
    nPlatform::mReportEvent(fEventSource, type, category, eventID, text);
}

void tLog::mWriteConsole(std::int32_t level, const std::string& text)
{
    const std::string line = mLine(level, text);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

void tLog::mWriteDebugger(std::int32_t level, const std::string& text)
{
    nPlatform::mDebugOutput(mLine(level, text));
}

}  // namespace nLog
