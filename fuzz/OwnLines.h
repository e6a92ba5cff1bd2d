// The lines of a fuzz input, each handed over in an allocation of its own (without its '\n'), so
// that a parser reading past its line's end is an overrun the sanitizer sees.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

template <class tVisit>
void mForEachOwnLine(const std::string& text, tVisit visit)
{
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::size_t length = end - begin;
        std::unique_ptr<char[]> line(new char[length]);
        text.copy(line.get(), length, begin);
        visit(std::string_view(line.get(), length));
        begin = end + 1;
    }
}
