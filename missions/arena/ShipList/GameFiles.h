// The game's installation as the historical co-operative mission finds it: its directory from the
// registry, and the files under it, whose paths the game writes with backslashes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace nGameFiles {

// The registry value is read into a buffer of this many bytes (directories up to 255 characters).
constexpr std::size_t kDirectoryBuffer = 256;

// The game's directory with a backslash at its end (appended unless the value ends with one):
// selector 1 the value "Directory" of "Software\Morvane\Voidline Corsan Pirates" under
// HKEY_LOCAL_MACHINE, selector 0 the value "Path" of "Software\Morvane\Voidline Prime". False when
// the key or value cannot be read, the value does not fit the buffer, or the selector is another.
bool mGameDirectory(std::int32_t selector, std::string& directory);

// A path with backslashes in the form this system opens: on Windows as it is, elsewhere with '/'
// in their place.
std::string mNativePath(const std::string& path);

// The whole file as bytes; false when it cannot be opened or read, or is larger than `maxSize`.
bool mReadWholeFile(const std::string& path, std::size_t maxSize, std::string& contents);

}  // namespace nGameFiles
