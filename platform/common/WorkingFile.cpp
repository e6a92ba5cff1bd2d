// Relative paths of the working folder: the checks and the reading both builds share. Each build's
// own file gives the separator.
#include "platform/WorkingFile.h"

#include "WorkingPath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace nPlatform {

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
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("\\/", start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string step = path.substr(start, end - start);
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
        return false;
    }
    std::error_code error;
    const std::uintmax_t before = std::filesystem::file_size(path, error);
    const bool existed = !error;
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    if (written && flushed && closed) {
        return true;
    }
    if (existed) {
        std::filesystem::resize_file(path, before, error);
    } else {
        std::filesystem::remove(path, error);
    }
    return false;
}

}  // namespace nPlatform
