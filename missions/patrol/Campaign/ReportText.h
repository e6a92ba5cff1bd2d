// Pieces of the statistics reports' text layout (names by code, runs of blanks and padded pieces)
// and the writing of a report file.
#pragma once

#include "platform/WorkingFile.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

namespace nReportText {

// The name of a code in a table indexed from 0, or `otherwise` outside it.
template <std::size_t N>
const char* mNameOf(const char* const (&names)[N], std::int32_t code, const char* otherwise)
{
    return code >= 0 && static_cast<std::size_t>(code) < N ? names[code] : otherwise;
}

inline std::ostream& mBlanks(std::ostream& out, std::size_t count)
{
    return out << std::string(count, ' ');
}

// The piece followed by blanks up to `width` characters.
inline std::ostream& mPadded(std::ostream& out, const std::string& piece, std::size_t width)
{
    out << piece;
    return piece.size() < width ? mBlanks(out, width - piece.size()) : out;
}

// Writes a report with `write` anew into the file `name` of the working folder, as text, whole or
// not at all (the platform's replacement): a report that cannot be written leaves the earlier
// file as it was, and the mission goes on.
template <class tWrite>
void mWriteFile(const char* name, tWrite write)
{
    std::ostringstream out;
    write(out);
    nPlatform::mReplaceWorkingFile(name, out.str());
}

}  // namespace nReportText
