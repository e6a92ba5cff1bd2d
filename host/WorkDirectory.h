// The folder a plug-in runs in: always a private scratch folder made current for the time of one
// run, so that no other program or run writes into it. A folder the user names is copied into the
// scratch folder first and gets the files the plug-in created, changed or removed back at the end.
#pragma once

#include <cstdint>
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

class tWorkDirectory {
public:
    tWorkDirectory() = default;
    tWorkDirectory(const tWorkDirectory&) = delete;
    tWorkDirectory& operator=(const tWorkDirectory&) = delete;
    ~tWorkDirectory();

    // Makes a new scratch folder the current folder. With a path (relative to the current folder,
    // created when missing) the files it holds are copied in first. False with a reason on failure.
    bool mEnter(const std::string& path, std::string& error);
    // Returns to the folder that was current before; the files the plug-in created or changed are
    // copied into the named folder, and those it removed are removed there too. The scratch folder
    // is removed with its files. False with a reason when the named folder could not be updated.
    bool mLeave(std::string& error);

    // Lays a file into the run folder before the plug-in runs (its folders made as needed), and
    // into the named folder too, where a file of the run stays: the name relative to the folder,
    // '\\' or '/' between folders; a name that leaves the folder is refused. A file laid so counts
    // as written only when the plug-in changes it. False with a reason.
    bool mLayFile(const std::string& name, const std::string& contents, std::string& error);

    // Files created or changed since mEnter, by name: exactly the plug-in's, whatever else happens
    // in the named folder meanwhile.
    std::vector<tWrittenFile> mWrittenFiles() const;

private:
    struct tStamp {
        std::uintmax_t fSize = 0;
        std::uint64_t fHash = 0;
    };
    std::map<std::string, tStamp> mSnapshot() const;
    bool mCopyIn(std::string& error);

    std::string fPath;  // the scratch folder, absolute
    std::string fKept;  // the named folder, absolute; empty when none
    std::string fPrevious;
    bool fEntered = false;
    std::map<std::string, tStamp> fBefore;
};

}  // namespace nHost
