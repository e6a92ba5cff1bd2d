// The private-profile (ini file) lookup: one value of one section of a settings file. On Windows
// this is the system's lookup; the posix stand-in reads the file itself with the same rules:
// "[section]" lines open sections, "key=value" lines give values, names compare without letter
// case and without the blanks around them, blanks around a value are dropped and so is one pair of
// matching quotes around it, a line beginning with ';' is a comment, LF and CRLF line ends read
// alike. Only the first section of a name is searched, and in it the first line of the key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nPlatform {

// The value of `key` in `section` of the file at `path` (a relative path from the current folder),
// or `fallback` when the file, the section or the key is missing; either cut to at most `maxChars`
// characters.
std::string mGetProfileString(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& fallback, std::size_t maxChars);

// The stand-in's reader over a whole file's text: true and the value when the key is found.
bool mFindProfileValue(std::string_view text, std::string_view section, std::string_view key,
                       std::string& value);

}  // namespace nPlatform
