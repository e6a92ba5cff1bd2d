// Fuzz target: the private-profile reader over an ini text from outside bytes. The first line
// names the section and the key, tab between them; the rest is the file. A value found is a piece
// of the text (quotes and blanks removed), never longer than the text.
#include "platform/PrivateProfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t firstEnd = input.find('\n');
    const std::string first = input.substr(0, firstEnd);
    const std::size_t tab = first.find('\t');
    const std::string section = first.substr(0, tab);
    const std::string key = tab == std::string::npos ? std::string() : first.substr(tab + 1);
    const std::size_t bodyStart = firstEnd == std::string::npos ? input.size() : firstEnd + 1;
    // The file's text in an allocation of its own, so that a read past its end is seen.
    const std::size_t length = input.size() - bodyStart;
    std::unique_ptr<char[]> body(new char[length]);
    input.copy(body.get(), length, bodyStart);
    const std::string_view text(body.get(), length);

    std::string value = "unchanged";
    if (nPlatform::mFindProfileValue(text, section, key, value)) {
        check(value.size() <= text.size());
        check(value.find('\n') == std::string::npos);
        check(text.find(value) != std::string_view::npos);
    } else {
        check(value == "unchanged");
    }
    return 0;
}
