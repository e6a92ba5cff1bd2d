// The folder a plug-in runs in: a scratch folder made current for the time of one run (or a
// folder the user names), and the files the plug-in wrote there.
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
};

constexpr std::uintmax_t kMaxReportedFileSize = 65536;

class tWorkDirectory {
public:
    tWorkDirectory() = default;
    tWorkDirectory(const tWorkDirectory&) = delete;
    tWorkDirectory& operator=(const tWorkDirectory&) = delete;
    ~tWorkDirectory() { mLeave(); }

    // Makes a new scratch folder (path empty) or the named folder (created when missing) the
    // current folder, noting the files it already holds. False with a reason on failure.
    bool mEnter(const std::string& path, std::string& error);
    // Returns to the folder that was current before; a scratch folder is removed with its files.
    void mLeave();

    // Lays a file into the folder before the plug-in runs (its folders made as needed): the name
    // relative to the folder, '\\' or '/' between folders; a name that leaves the folder is refused.
    // A file laid so counts as written only when the plug-in changes it. False with a reason.
    bool mLayFile(const std::string& name, const std::string& contents, std::string& error);

    // Files created or changed since mEnter, by name.
    std::vector<tWrittenFile> mWrittenFiles() const;

private:
    struct tStamp {
        std::uintmax_t fSize = 0;
        std::int64_t fTime = 0;
    };
    std::map<std::string, tStamp> mSnapshot() const;

    std::string fPath;
    std::string fPrevious;
    bool fScratch = false;
    bool fEntered = false;
    std::map<std::string, tStamp> fBefore;
};

}  // namespace nHost
