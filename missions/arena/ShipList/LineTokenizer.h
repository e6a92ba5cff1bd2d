// tLineTokenizer: the fields of one list line, separated by the tab character alone. Two tabs in
// a row give an empty field, and every field asked for after the end of the line is empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

class tLineTokenizer {
public:
    explicit tLineTokenizer(std::string_view line) : fLine(line) {}

    // The characters up to the next tab or the end of the line; the read position moves past the
    // tab.
    std::string_view mNextText();
    // The next field as the C library's text-to-integer or text-to-real conversion reads it
    // (nTextNumbers).
    std::int32_t mNextInt();
    float mNextFloat();
    // Moves past `count` fields.
    void mSkip(int count);

private:
    std::string_view fLine;
    std::size_t fPosition = 0;
};
