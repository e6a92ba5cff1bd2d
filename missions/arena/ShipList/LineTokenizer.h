// tLineTokenizer: the fields of one list line, separated by the tab character alone. Two tabs in
// a row give an empty field, and every field asked for after the end of the line is empty. The
// readers ask for some 150 fields a line: the field steps are inline.
#pragma once

#include "TextNumbers.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class tLineTokenizer {
public:
    explicit tLineTokenizer(std::string_view line) : fNext(line.data()), fEnd(line.data() + line.size()) {}

    // The characters up to the next tab or the end of the line; the read position moves past the
    // tab.
    std::string_view mNextText()
    {
        if (!fNext) {
            return std::string_view();  // past the end: every further field is empty as well
        }
        const char* begin = fNext;
        const char* stop = begin;
        while (stop != fEnd && *stop != '\t') {
            ++stop;
        }
        fNext = stop == fEnd ? nullptr : stop + 1;
        return std::string_view(begin, static_cast<std::size_t>(stop - begin));
    }
    // The next field as the C library's text-to-integer or text-to-real conversion reads it
    // (nTextNumbers).
    std::int32_t mNextInt()
    {
        // Most fields are a few plain digits: read them while the field is scanned.
        if (fNext) {
            const char* at = fNext;
            std::int32_t value = 0;
            int digits = 0;
            while (at != fEnd && *at >= '0' && *at <= '9' && digits < 9) {
                value = value * 10 + (*at - '0');
                ++at;
                ++digits;
            }
            if (digits > 0 && (at == fEnd || *at == '\t')) {
                fNext = at == fEnd ? nullptr : at + 1;
                return value;
            }
        }
        return nTextNumbers::mToInt32(mNextText());
    }
    float mNextFloat() { return nTextNumbers::mToFloat(mNextText()); }
    // Moves past `count` fields.
    void mSkip(int count)
    {
        for (int i = 0; i < count; ++i) {
            mNextText();
        }
    }

private:
    const char* fNext;  // the next field's start; null once the line is used up
    const char* fEnd;
};
