// Files relative to the plug-in's working folder. Missions write such paths as the game does,
// with '\' between the folders ("assets\scripts\scripts.ini"); each build spells them its own way
// ('\' on Windows, '/' elsewhere). Only paths inside the working folder open: an absolute path, a
// drive letter or a ".." step is refused.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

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

}  // namespace nPlatform
