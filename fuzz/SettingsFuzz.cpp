// Fuzz target: the settings reader over a file made from outside bytes. The data is copied into an
// allocation of its own size, so reading past its end is an overrun the sanitizer sees; whatever
// the file, the line found is a line of the file, no longer than a line may be, and its number
// (when it has one) comes back without a fault.
#include "Settings/SettingsFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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
    std::unique_ptr<char[]> copy(new char[size == 0 ? 1 : size]);
    if (size > 0) {
        std::memcpy(copy.get(), data, size);
    }
    std::string line;
    const bool found = nSettingsFile::mLineAfter(copy.get(), size, "[Arena05]", line);
    check(found || line.empty());
    check(line.size() <= nSettingsFile::kMaxLineLength);
    check(line.find('\n') == std::string::npos);
    check(line.empty() || std::string(copy.get(), size).find(line) != std::string::npos);
    std::int32_t value = 0;
    nSettingsFile::mLeadingNumber(line, value);
    nSettingsFile::mLeadingNumber(std::string(copy.get(), size), value);
    return 0;
}
