// Fuzz target: the key/value configuration reader over a file made from outside bytes, in both
// missions' records. The data is copied into an allocation of its own size, so reading past its
// end is an overrun the sanitizer sees; whatever the file, every line is one a 256-byte buffer
// holds, every echo line names a key with its type, and the cost modifier stays within 0..2.
#include "MissionConfig.h"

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

void readAs(const tKitProfile& profile, const char* data, std::size_t size)
{
    tMissionConfig config(profile);
    std::string echo;
    config.mReadConfigText(data, size, echo);
    std::size_t at = 0;
    while (at < echo.size()) {
        const std::size_t end = echo.find('\n', at);
        check(end != std::string::npos);
        const std::string line = echo.substr(at, end - at);
        check(line.compare(0, 6, "int32 ") == 0 || line.compare(0, 6, "float ") == 0);
        check(line.find(' ', 6) != std::string::npos);
        at = end + 1;
    }
    std::int32_t modifier = -1;
    check(config.mIntValue("AIBPVModifier", modifier));
    check(modifier >= 0 && modifier <= 2);
    for (std::int32_t level = 0; level < tMissionConfig::kPvPLevels; ++level) {
        config.mGetPvPBonus(level);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::unique_ptr<char[]> copy(new char[size == 0 ? 1 : size]);
    if (size > 0) {
        std::memcpy(copy.get(), data, size);
    }
    for (const std::string& line : ConfigLines(copy.get(), size)) {
        check(line.size() <= nKitFile::kMaxLine);
        check(line.find('\n') == std::string::npos);
        check(line.find('\0') == std::string::npos);
        ConfigInteger(line.c_str());
        ConfigRealText(ConfigReal(line.c_str()));
    }
    readAs(kStargateProfile, copy.get(), size);
    readAs(kTrainingProfile, copy.get(), size);
    IntegrityCodes(ContentSum(std::string(copy.get(), size)), size % 2 == 0,
                   static_cast<std::int32_t>(size % 366));
    return 0;
}
