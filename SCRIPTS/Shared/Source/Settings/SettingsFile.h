// Settings files of the game's script folder ("assets\scripts\scripts.ini"): a section header
// line such as "[Arena05]", then the lines of its settings. Reading is safe on any file: a missing,
// empty, unterminated, oversized or binary file only gives no line, never a fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace nSettingsFile {

// The script folder's settings file, relative to the working folder.
extern const char* const kScriptsIni;
// Only this much of a file is read; a section further on counts as missing.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
// A line keeps at most this many characters; the rest of a longer line is ignored.
constexpr std::size_t kMaxLineLength = 255;

// The line right after the first line equal to `header` (lines end with LF, a CR before it is
// dropped, so CRLF files read the same), whatever it holds; false when no line equals the header
// or nothing follows it.
bool mLineAfter(const char* data, std::size_t size, const char* header, std::string& line);

// The same for a file of the working folder, at most kMaxFileBytes of it.
bool mReadLineAfter(const char* relativePath, const char* header, std::string& line);

// The decimal number at the start of the text after the line's first '=' (the whole line when it
// has none), after blanks and with an optional sign. False when no digit stands there; a number
// too large for 32 bits reads as the largest (or, negative, the smallest but one) 32-bit value.
bool mLeadingNumber(const std::string& line, std::int32_t& value);

// The number of the line after `header` in the file, when it lies in low..high; else fallback.
std::int32_t mReadNumber(const char* relativePath, const char* header, std::int32_t low, std::int32_t high,
                         std::int32_t fallback);

}  // namespace nSettingsFile
