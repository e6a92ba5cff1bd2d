// Relative paths of the working folder: the checks, the reading and the whole writes both builds
// share, and the list of failed writes the host reads. Each build's own file gives the separator.
#include "platform/WorkingFile.h"

#include "Environment.h"
#include "WorkingPath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace nPlatform {

namespace {

// Makes a failed write known to the host, when it listens: a line naming the file.
void mReportUnwritten(const std::string& name)
{
    std::string list;
    // Without the variable nobody collects failures, and the name is dropped.
    if (!mGetEnvironment(kUnwrittenListVariable, list) || list.empty()) {
        return;
    }
    // Appending keeps the names reported earlier.
    if (std::FILE* file = std::fopen(list.c_str(), "a")) {
        const std::string line = name + "\n";
        std::fwrite(line.data(), 1, line.size(), file);
        std::fclose(file);
    }
}

// Writes the text and closes the file; true only when every byte went out and the close held.
bool mWriteAndClose(std::FILE* file, const std::string& text)
{
    // Buffered bytes may fail only at the flush or the close, so each step is checked. All three
    // run whatever the earlier ones gave, so the file is closed in every case.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool flushed = std::fflush(file) == 0 && std::ferror(file) == 0;
    const bool closed = std::fclose(file) == 0;
    return written && flushed && closed;
}

// The replacement itself; `name` is what a failure is reported as.
bool mReplace(const std::string& path, const std::string& text, const std::string& name)
{
    bool done = false;
    if (!path.empty()) {
        // The temporary file lies beside its target, so the rename stays within one folder. The
        // process number keeps two processes from writing to the same temporary file.
        const std::string temporary = path + "." + std::to_string(mProcessNumber()) + ".tmp";
        if (std::FILE* file = std::fopen(temporary.c_str(), "w")) {
            done = mWriteAndClose(file, text);
            std::error_code error;
            // The target is touched only once the new text is completely written; after a failed
            // write it still holds the old text.
            if (done) {
                std::filesystem::rename(temporary, path, error);
                done = !error;
            }
            if (!done) {
                std::filesystem::remove(temporary, error);
            }
        }
    }
    // An empty path, which mWorkingPath returns for a refused one, also ends here and is reported.
    if (!done) {
        mReportUnwritten(name);
    }
    return done;
}

}  // namespace

// Rebuilds the path step by step with the build's separator, taking both slashes as input and
// dropping empty and "." steps: "a/./b\c" becomes a, b and c joined. An empty result means the
// path was refused or names no file.
std::string mWorkingPath(const char* relativePath)
{
    if (relativePath == nullptr || *relativePath == '\0') {
        return "";
    }
    const std::string path(relativePath);
    if (path[0] == '\\' || path[0] == '/' || (path.size() > 1 && path[1] == ':')) {
        return "";  // absolute, or on a drive of its own
    }
    std::string spelled;
    std::size_t start = 0;
    // The test includes the size itself, so a path ending in a slash yields one last empty step,
    // which is skipped. After the last step start is size + 1 and the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("\\/", start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string step = path.substr(start, end - start);
        // Refused wherever it stands, even in "a/../b", which would stay inside the folder.
        if (step == "..") {
            return "";
        }
        if (!step.empty() && step != ".") {
            if (!spelled.empty()) {
                spelled += kWorkingPathSeparator;
            }
            spelled += step;
        }
        start = end + 1;
    }
    return spelled;
}

std::FILE* mOpenWorkingFile(const char* relativePath, const char* mode)
{
    const std::string path = mWorkingPath(relativePath);
    if (path.empty() || mode == nullptr) {
        return nullptr;
    }
    return std::fopen(path.c_str(), mode);
}

// Reads at most maxBytes; a longer file is cut there and still returns true.
bool mReadWorkingFile(const char* relativePath, std::size_t maxBytes, std::string& contents)
{
    contents.clear();
    std::FILE* file = mOpenWorkingFile(relativePath, "rb");
    if (file == nullptr) {
        return false;
    }
    std::vector<char> buffer(4096);
    bool ok = true;
    while (contents.size() < maxBytes) {
        const std::size_t want = std::min(buffer.size(), maxBytes - contents.size());
        const std::size_t got = std::fread(buffer.data(), 1, want, file);
        contents.append(buffer.data(), got);
        // A short read is the end of the file or an error. After an error the part already read is
        // discarded below.
        if (got < want) {
            ok = std::ferror(file) == 0;
            break;
        }
    }
    std::fclose(file);
    if (!ok) {
        contents.clear();
    }
    return ok;
}

bool mAppendWorkingFile(const char* relativePath, const std::string& text)
{
    const std::string path = mWorkingPath(relativePath);
    if (path.empty()) {
        mReportUnwritten(relativePath ? relativePath : "");
        return false;
    }
    std::error_code error;
    // Taken before the open, because mode "a" creates a missing file and would hide that it was
    // new.
    const std::uintmax_t before = std::filesystem::file_size(path, error);
    const bool existed = !error;
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file != nullptr && mWriteAndClose(file, text)) {
        return true;
    }
    // Undoes a partial append: if 30 of 50 bytes reached a file of 100, it is cut back to 100. A
    // file that this call created is removed instead.
    if (file != nullptr && existed) {
        std::filesystem::resize_file(path, before, error);
    } else if (file != nullptr) {
        std::filesystem::remove(path, error);
    }
    mReportUnwritten(relativePath);
    return false;
}

bool mReplaceWorkingFile(const char* relativePath, const std::string& text)
{
    return mReplace(mWorkingPath(relativePath), text, relativePath ? relativePath : "");
}

bool mReplaceFile(const std::string& path, const std::string& text)
{
    // Takes the path as given, without the working-folder checks, so an absolute path works here.
    return mReplace(path, text, path);
}

tUnwrittenFiles::tUnwrittenFiles(const std::string& listPath) : fListPath(listPath)
{
    // Removes a list left from before, so mNames starts out empty.
    std::remove(fListPath.c_str());
    mSetEnvironment(kUnwrittenListVariable, fListPath);
}

tUnwrittenFiles::~tUnwrittenFiles()
{
    // Cleared before the list is deleted, so a later failure does not create it again.
    mSetEnvironment(kUnwrittenListVariable, "");
    std::remove(fListPath.c_str());
}

std::vector<std::string> tUnwrittenFiles::mNames() const
{
    std::vector<std::string> names;
    std::string text;
    std::FILE* file = std::fopen(fListPath.c_str(), "rb");
    if (file == nullptr) {
        return names;
    }
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, got);
    }
    std::fclose(file);
    std::size_t start = 0;
    // Only lines ended by a newline count; an unfinished last line is left out.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string name = text.substr(start, end - start);
        // The list is written in text mode but read as binary, so on Windows a carriage return
        // precedes each newline.
        if (!name.empty() && name.back() == '\r') {
            name.pop_back();
        }
        // A file that failed several times is named once, at the place of its first failure.
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace nPlatform
