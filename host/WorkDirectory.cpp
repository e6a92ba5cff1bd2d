// The run folder and the files written in it.
#include "WorkDirectory.h"

#include "platform/WorkingFile.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace nHost {

namespace fs = std::filesystem;

bool tWorkDirectory::mEnter(const std::string& path, std::string& error)
{
    std::error_code code;
    fPrevious = fs::current_path(code).string();
    if (code) {
        error = "cannot read the current folder: " + code.message();
        return false;
    }
    if (path.empty()) {
        const fs::path base = fs::temp_directory_path(code);
        if (code) {
            error = "no folder for temporary files: " + code.message();
            return false;
        }
        const auto stamp =
            static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
        for (unsigned attempt = 0; attempt < 100 && fPath.empty(); ++attempt) {
            const fs::path candidate = base / ("mission-host-" + std::to_string(stamp % 1000000007ULL) + "-" +
                                               std::to_string(attempt));
            if (fs::create_directory(candidate, code)) {
                fPath = candidate.string();
            }
        }
        if (fPath.empty()) {
            error = "cannot make a scratch folder in " + base.string();
            return false;
        }
        fScratch = true;
    } else {
        fs::create_directories(path, code);
        if (!fs::is_directory(path, code)) {
            error = "cannot make the folder " + path;
            return false;
        }
        fPath = path;
    }
    fs::current_path(fPath, code);
    if (code) {
        error = "cannot enter " + fPath + ": " + code.message();
        if (fScratch) {
            fs::remove_all(fPath, code);
        }
        fPath.clear();
        return false;
    }
    fEntered = true;
    fBefore = mSnapshot();
    return true;
}

bool tWorkDirectory::mLayFile(const std::string& name, const std::string& contents, std::string& error)
{
    const std::string relative = nPlatform::mWorkingPath(name.c_str());
    if (!fEntered || relative.empty()) {
        error = "cannot lay the file \"" + name + "\" into the working folder";
        return false;
    }
    const fs::path path = fs::path(fPath) / fs::path(relative);
    std::error_code code;
    fs::create_directories(path.parent_path(), code);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    fBefore = mSnapshot();
    return true;
}

void tWorkDirectory::mLeave()
{
    if (!fEntered) {
        return;
    }
    fEntered = false;
    std::error_code code;
    fs::current_path(fPrevious, code);
    if (fScratch) {
        fs::remove_all(fPath, code);
    }
}

std::map<std::string, tWorkDirectory::tStamp> tWorkDirectory::mSnapshot() const
{
    std::map<std::string, tStamp> files;
    std::error_code code;
    for (fs::recursive_directory_iterator it(fPath, code), end; !code && it != end; it.increment(code)) {
        std::error_code fileCode;
        if (!it->is_regular_file(fileCode)) {
            continue;
        }
        tStamp stamp;
        stamp.fSize = it->file_size(fileCode);
        stamp.fTime = static_cast<std::int64_t>(it->last_write_time(fileCode).time_since_epoch().count());
        files[fs::relative(it->path(), fPath, fileCode).generic_string()] = stamp;
    }
    return files;
}

std::vector<tWrittenFile> tWorkDirectory::mWrittenFiles() const
{
    std::vector<tWrittenFile> written;
    if (!fEntered) {
        return written;
    }
    for (const auto& [name, stamp] : mSnapshot()) {
        const auto before = fBefore.find(name);
        if (before != fBefore.end() && before->second.fSize == stamp.fSize &&
            before->second.fTime == stamp.fTime) {
            continue;
        }
        tWrittenFile file;
        file.fName = name;
        // Read as a text file, so that a file written in text mode reads the same on every platform
        // (line ends are two bytes on disk under Windows); its size is that of the text.
        std::ifstream in(fs::path(fPath) / name);
        std::ostringstream text;
        text << in.rdbuf();
        file.fSize = text.str().size();
        if (file.fSize <= kMaxReportedFileSize) {
            file.fText = text.str();
            file.fComplete = true;
        }
        written.push_back(std::move(file));
    }
    return written;
}

}  // namespace nHost
