// The list lines' tab-separated fields.
#include "LineTokenizer.h"

#include "TextNumbers.h"

// Cuts a line into fields at its tabs, moving one read position forward only. The number readers
// and the skip all go through the text step, so fields must be asked for in column order.
std::string_view tLineTokenizer::mNextText()
{
    if (fPosition >= fLine.size()) {
        fPosition = fLine.size() + 1;  // past the end: every further field is empty as well
        return std::string_view();
    }
    const std::size_t tab = fLine.find('\t', fPosition);
    const std::size_t end = tab == std::string_view::npos ? fLine.size() : tab;
    const std::string_view field = fLine.substr(fPosition, end - fPosition);
    // For "7\t\tK" the position runs 0, 2, 3, 5.
    fPosition = end + 1;
    return field;
}

std::int32_t tLineTokenizer::mNextInt()
{
    return nTextNumbers::mToInt32(mNextText());
}

float tLineTokenizer::mNextFloat()
{
    return nTextNumbers::mToFloat(mNextText());
}

void tLineTokenizer::mSkip(int count)
{
    for (int i = 0; i < count; ++i) {
        mNextText();
    }
}
