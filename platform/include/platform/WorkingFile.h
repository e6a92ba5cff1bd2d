// Files relative to the plug-in's working folder. Missions write such paths as the game does,
// with '\' between the folders ("assets\scripts\scripts.ini"); each build spells them its own way
// ('\' on Windows, '/' elsewhere). Only paths inside the working folder open: an absolute path, a
// drive letter or a ".." step is refused.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace nPlatform {

// The relative path as this system spells it; "" when it is empty, absolute or leaves the folder.
std::string mWorkingPath(const char* relativePath);

// Opens the file with a C mode ("rb", "wb", ...); null when the path is refused or the file cannot
// be opened. The caller closes it.
std::FILE* mOpenWorkingFile(const char* relativePath, const char* mode);

// Reads at most maxBytes of the file into contents (anything past them is left unread); false,
// with contents empty, when the file cannot be opened or read.
bool mReadWorkingFile(const char* relativePath, std::size_t maxBytes, std::string& contents);

// Appends the text to the file (created when missing) in one write, as text (so with the
// system's line ends), and closes it again. Whole or not at all: when the write or the close
// fails, the file is cut back to the length it had, and the result is false; false as well when
// the path is refused or the file cannot be opened.
bool mAppendWorkingFile(const char* relativePath, const std::string& text);

// Writes the file anew with the text, as text, whole or not at all: the text goes to a temporary
// file in the same folder, which is checked after the last write and after it is closed, then
// renamed over the file. On any failure the temporary file is removed, the file keeps what it
// held and the result is false (as for a refused path).
bool mReplaceWorkingFile(const char* relativePath, const std::string& text);
// The same for a path as this system spells it (absolute, or relative to the current folder).
bool mReplaceFile(const std::string& path, const std::string& text);

// Every failure of the two writes above is made known to the host: when this environment
// variable names a file, a line with the path the caller gave is appended to it.
constexpr const char* kUnwrittenListVariable = "MISSION_UNWRITTEN_LIST";

// The host's side of that list. While it lives, the variable names `listPath` (any list left
// there is removed first), so that it collects the failures of every plug-in in this process;
// at the end the list is removed and the variable cleared.
class tUnwrittenFiles {
public:
    explicit tUnwrittenFiles(const std::string& listPath);
    ~tUnwrittenFiles();
    tUnwrittenFiles(const tUnwrittenFiles&) = delete;
    tUnwrittenFiles& operator=(const tUnwrittenFiles&) = delete;

    // The files listed so far, each once, in the order they first failed.
    std::vector<std::string> mNames() const;

private:
    std::string fListPath;
};

}  // namespace nPlatform
