// The run folder and the files written in it.
#include "WorkDirectory.h"

#include "platform/WorkingFile.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace nHost {

namespace fs = std::filesystem;

namespace {

// The file's bytes; false when it cannot be read.
bool mReadBytes(const fs::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
    return !in.bad();
}

std::uint64_t mHash(const std::string& bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
    for (unsigned char c : bytes) {
        hash = (hash ^ c) * 1099511628211ULL;
    }
    return hash;
}

// Every regular file under the folder (links are not followed), by its '/' name relative to it.
std::vector<std::string> mFilesUnder(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code code;
    for (fs::recursive_directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        std::error_code fileCode;
        if (it->is_symlink(fileCode) || !it->is_regular_file(fileCode)) {
            continue;
        }
        names.push_back(fs::relative(it->path(), folder, fileCode).generic_string());
    }
    return names;
}

// Copies a file over whatever the target is (the target is removed first: some runtimes refuse to
// overwrite a file), making the target's folder when missing.
bool mCopyFile(const fs::path& from, const fs::path& to, std::error_code& code)
{
    fs::create_directories(to.parent_path(), code);
    fs::remove(to, code);
    return fs::copy_file(from, to, code);
}

}  // namespace

tWorkDirectory::~tWorkDirectory()
{
    std::string ignored;
    mLeave(ignored);
}

bool tWorkDirectory::mEnter(const std::string& path, std::string& error)
{
    std::error_code code;
    fPrevious = fs::current_path(code).string();
    if (code) {
        error = "cannot read the current folder: " + code.message();
        return false;
    }
    if (!path.empty()) {
        const fs::path kept = fs::absolute(path, code);
        fs::create_directories(kept, code);
        if (!fs::is_directory(kept, code)) {
            error = "cannot make the folder " + path;
            return false;
        }
        fKept = kept.lexically_normal().string();
    }
    const fs::path base = fs::temp_directory_path(code);
    if (code) {
        error = "no folder for temporary files: " + code.message();
        return false;
    }
    const auto stamp =
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (unsigned attempt = 0; attempt < 100 && fPath.empty(); ++attempt) {
        const fs::path candidate =
            base / ("mission-host-" + std::to_string(stamp % 1000000007ULL) + "-" + std::to_string(attempt));
        if (fs::create_directory(candidate, code)) {
            fPath = fs::absolute(candidate, code).string();
        }
    }
    if (fPath.empty()) {
        error = "cannot make a scratch folder in " + base.string();
        return false;
    }
    if (!fKept.empty() && !mCopyIn(error)) {
        fs::remove_all(fPath, code);
        fPath.clear();
        return false;
    }
    fs::current_path(fPath, code);
    if (code) {
        error = "cannot enter " + fPath + ": " + code.message();
        fs::remove_all(fPath, code);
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
    // The run folder gets it, and a named folder too, so that it stays there as the run's input.
    for (const std::string& folder : {fPath, fKept}) {
        if (folder.empty()) {
            continue;
        }
        const fs::path path = fs::path(folder) / fs::path(relative);
        std::error_code code;
        fs::create_directories(path.parent_path(), code);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        out.close();
        if (!out) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    fBefore = mSnapshot();
    return true;
}

bool tWorkDirectory::mCopyIn(std::string& error)
{
    const std::vector<std::string> names = mFilesUnder(fKept);
    if (names.size() > kMaxKeptFiles) {
        error = "the folder " + fKept + " holds more than " + std::to_string(kMaxKeptFiles) +
                " files; name an empty or small folder";
        return false;
    }
    std::uintmax_t total = 0;
    for (const std::string& name : names) {
        std::error_code code;
        total += fs::file_size(fs::path(fKept) / name, code);
        if (total > kMaxKeptBytes) {
            error = "the folder " + fKept + " holds more than " + std::to_string(kMaxKeptBytes >> 20) +
                    " MiB; name an empty or small folder";
            return false;
        }
        if (!mCopyFile(fs::path(fKept) / name, fs::path(fPath) / name, code)) {
            error = "cannot copy " + (fs::path(fKept) / name).string() +
                    " into the run folder: " + code.message();
            return false;
        }
    }
    return true;
}

bool tWorkDirectory::mLeave(std::string& error)
{
    if (!fEntered) {
        return true;
    }
    fEntered = false;
    std::error_code code;
    fs::current_path(fPrevious, code);
    bool kept = true;
    if (!fKept.empty()) {
        const std::map<std::string, tStamp> after = mSnapshot();
        for (const auto& [name, stamp] : after) {
            const auto before = fBefore.find(name);
            if (before != fBefore.end() && before->second.fSize == stamp.fSize &&
                before->second.fHash == stamp.fHash) {
                continue;
            }
            const fs::path target = fs::path(fKept) / name;
            if (!mCopyFile(fs::path(fPath) / name, target, code)) {
                error = "cannot write " + target.string() + ": " + code.message();
                kept = false;
            }
        }
        for (const auto& [name, stamp] : fBefore) {
            if (!after.count(name)) {
                fs::remove(fs::path(fKept) / name, code);
            }
        }
    }
    fs::remove_all(fPath, code);
    fPath.clear();
    return kept;
}

std::map<std::string, tWorkDirectory::tStamp> tWorkDirectory::mSnapshot() const
{
    std::map<std::string, tStamp> files;
    for (const std::string& name : mFilesUnder(fPath)) {
        std::string bytes;
        tStamp stamp;
        if (mReadBytes(fs::path(fPath) / name, bytes)) {
            stamp.fSize = bytes.size();
            stamp.fHash = mHash(bytes);
        }
        files[name] = stamp;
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
            before->second.fHash == stamp.fHash) {
            continue;
        }
        tWrittenFile file;
        file.fName = name;
        file.fExisted = before != fBefore.end();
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
