// The folder a plug-in runs in: always a private scratch folder made current for the time of one
// run, so that no other program or run writes into it. A folder the user names (the kept folder) is
// locked for the run, copied into the scratch folder first and gets the files the plug-in created,
// changed or removed back at the end of a run that went well.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace nHost {

struct tWrittenFile {
    std::string fName;         // relative to the folder, '/' between parts
    std::uintmax_t fSize = 0;  // of the contents read as text
    std::string fText;         // the contents when at most kMaxReportedFileSize bytes
    bool fComplete = false;
    bool fExisted = false;  // the named folder held the file before the run (the plug-in changed it)
};

constexpr std::uintmax_t kMaxReportedFileSize = 65536;
// The most a named folder may hold, so that naming a large folder by mistake is refused, not copied.
constexpr std::size_t kMaxKeptFiles = 1000;
constexpr std::uintmax_t kMaxKeptBytes = 64u << 20;
// Files of the kept folder whose names start so are the host's own (its lock, its temporary files
// while it copies back): never copied in, reported or removed.
constexpr const char* kHostFilePrefix = ".mission-host";

// A path for a temporary file beside `target`: a file of the host's (kHostFilePrefix), named by the
// process and a count, so that no other run or write takes it.
std::string mTemporaryBeside(const std::string& target);

// Writes the bytes to a temporary file in the target's folder (made when missing) and renames it
// over the target, so that the target is either as it was or holds all of the bytes: a write that
// fails (a full disk) leaves it untouched. False with the step and the system's reason.
bool mReplaceFile(const std::string& target, const std::string& bytes, std::string& error);

// True when `path` names the folder `folder` or something inside it (both may be relative to the
// current folder and need not exist yet; links are resolved where they exist).
bool mIsInsideFolder(const std::string& path, const std::string& folder);

class tWorkDirectory {
public:
    tWorkDirectory() = default;
    tWorkDirectory(const tWorkDirectory&) = delete;
    tWorkDirectory& operator=(const tWorkDirectory&) = delete;
    // Abandons the run: nothing is copied back.
    ~tWorkDirectory();

    // Called with the kept folder's path when another run holds its lock, before this one waits
    // for it.
    void mOnWait(std::function<void(const std::string&)> notice) { fOnWait = std::move(notice); }

    // Makes a new scratch folder the current folder. With a path (relative to the current folder,
    // created when missing) that folder is locked, waiting while another run holds it, and the
    // files it holds are copied in first. False with a reason on failure.
    bool mEnter(const std::string& path, std::string& error);
    // Returns to the folder that was current before; the files the plug-in created or changed are
    // copied into the named folder (each whole or not at all), and those it removed are removed
    // there too. The scratch folder is removed with its files and the lock let go. False with a
    // reason when the named folder could not be updated.
    bool mLeave(std::string& error);
    // The end of a run that failed: back to the previous folder, the scratch folder removed and the
    // lock let go, the named folder left exactly as it was.
    void mAbandon();

    // Lays a file into the run folder before the plug-in runs (its folders made as needed), and
    // into the named folder too, where a file of the run stays: the name relative to the folder,
    // '\\' or '/' between folders; a name that leaves the folder or ends in a separator is refused.
    // A file laid so counts as written only when the plug-in changes it. False with a reason.
    bool mLayFile(const std::string& name, const std::string& contents, std::string& error);

    // Files created or changed since mEnter, by name: exactly the plug-in's, whatever else happens
    // in the named folder meanwhile.
    std::vector<tWrittenFile> mWrittenFiles() const;

    // The scratch folder (absolute; empty outside a run).
    const std::string& mScratch() const { return fPath; }

private:
    struct tStamp {
        std::uintmax_t fSize = 0;
        std::uint64_t fHash = 0;
    };
    std::map<std::string, tStamp> mSnapshot() const;
    bool mCopyIn(std::string& error);
    bool mLock(std::string& error);
    void mUnlock();
    void mEnd();

    std::string fPath;  // the scratch folder, absolute
    std::string fKept;  // the named folder, absolute; empty when none
    std::string fPrevious;
    bool fEntered = false;
    std::map<std::string, tStamp> fBefore;
    std::function<void(const std::string&)> fOnWait;
#ifdef _WIN32
    void* fLockHandle = nullptr;
#else
    int fLockFd = -1;
#endif
};

// Paths removed when a sanitizer stops the program (where the runtime lets the host know): the
// scratch folder of the run, the transcript's temporary file. Removing them at a normal end stays
// the owner's job; mForgetAtDeath drops a path from the list.
void mRemoveAtDeath(const std::string& path);
void mForgetAtDeath(const std::string& path);

}  // namespace nHost
