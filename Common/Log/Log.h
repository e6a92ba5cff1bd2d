// nLog::tLog: the log singleton. It hands each completed record, with its level, to the
// destinations switched on: an append-mode text file (all levels or errors only), the event log,
// standard output and the debugger output. Every destination starts switched off.
#pragma once

#include "ClassRegistry/CleanupGlobalPointer.h"
#include "Thread/Optex.h"

#include <cstdint>
#include <string>

namespace nLog {

// Event identifier of every record the streams send.
constexpr std::uint32_t kLogEventID = 0x400F0001u;

class tLog {
public:
    // The log, created on first use and deleted at unload.
    static tLog* mInstance();

    ~tLog();
    tLog(const tLog&) = delete;
    tLog& operator=(const tLog&) = delete;

    // Writes one record to every destination switched on. `data` is not used.
    void mWrite(std::int32_t level, const std::string& text, std::uint16_t category, std::uint32_t eventID,
                const void* data);

    void mSetDebugger(bool on);
    void mSetConsole(bool on);
    // Registers (on) or deregisters (off) the event source `source` on `server` (empty: this computer).
    void mSetEventLog(bool on, const char* server, const char* source);
    // The file destination: its name, and whether it takes all records or errors (level 1) only.
    void mSetFile(const std::string& fileName, bool allLevels, bool errorsOnly);

    // "Error!", "Warning", "Info", "Debug", "Audit Success", "Audit Failed" for 1..6; else empty.
    static const char* mLevelName(std::int32_t level);

private:
    tLog();

    // The line the file, console and debugger destinations write: level name, ": ", text, newline.
    static std::string mLine(std::int32_t level, const std::string& text);

    void mWriteFile(std::int32_t level, const std::string& text);
    void mWriteEventLog(std::int32_t level, const std::string& text, std::uint16_t category,
                        std::uint32_t eventID);
    void mWriteConsole(std::int32_t level, const std::string& text);
    void mWriteDebugger(std::int32_t level, const std::string& text);

    Optex fLock;
    bool fEventLogOn = false;
    bool fEventSourceOpen = false;
    void* fEventSource = nullptr;
    bool fConsoleOn = false;
    std::string fFileName;
    bool fFileAll = false;
    bool fFileErrors = false;
    bool fDebuggerOn = false;

    static tLog* kInstance;
    static tCleanupGlobalPointer<tLog> kCleanup;
};

}  // namespace nLog
