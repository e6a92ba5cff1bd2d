// The historical co-operative mission's settings from the game's ini files.
#include "Arena01Settings.h"

#include "GameFiles.h"
#include "ScenarioTables.h"
#include "TextNumbers.h"

#include "platform/PrivateProfile.h"

// Reads the mission's multiplier, era and scenario mask from scripts.ini and its level from
// zrt.ini, and answers queries about them. Values stay as last loaded until mReload runs again, so
// a caller wanting current files reloads first. The name lookups accept numbers outside their
// tables.
tLoadScoped<tArena01Settings> gArena01Settings;

namespace {

// The key's text, "" when it is missing or empty.
std::string readKey(const std::string& file, const char* section, const char* key)
{
    return nPlatform::mGetProfileString(nGameFiles::mNativePath(file), section, key, "",
                                        tArena01Settings::kMaxValueChars);
}

}  // namespace

bool tArena01Settings::mGetGameDirectory(std::string& path)
{
    return nGameFiles::mGameDirectory(1, path);
}

bool tArena01Settings::mReload()
{
    std::string directory;
    // Failing here leaves every setting untouched.
    if (!mGetGameDirectory(directory)) {
        return false;
    }
    // The directory is joined without a separator, so it must already end with one.
    const std::string scripts = directory + "Assets\\Scripts\\" + "scripts.ini";
    const std::string multiplier = readKey(scripts, "Arena01", "multiplier");
    fMultiplier = multiplier.empty() ? kDefaultMultiplier : nTextNumbers::mToFloat(multiplier);
    const std::string era = readKey(scripts, "Arena01", "era");
    fEra = era.empty() ? kDefaultEra : nTextNumbers::mToInt32(era);
    const std::string mission = readKey(scripts, "Arena01", "mission");
    fScenarioMask = mission.empty() ? 0 : nTextNumbers::mToInt32(mission);

    // A failure at this point returns false with the three settings above already replaced and
    // only fLevel unchanged.
    if (!mGetGameDirectory(directory)) {
        return false;
    }
    const std::string level = readKey(directory + "zrt.ini", "UI", "UIType");
    fLevel = level.empty() ? 0 : nTextNumbers::mTruncateToInt32(nTextNumbers::mToDouble(level));
    return true;
}

bool tArena01Settings::mIsScenarioOn(std::int32_t scenario) const
{
    if (scenario < 1 || scenario > nArena01::kScenarioCount) {
        return false;
    }
    // Bit n stands for scenario n, so a mask of 6 turns on 1 and 2, and bit 0 is never consulted.
    // The unsigned cast keeps a negative mask from shifting in sign bits.
    return (static_cast<std::uint32_t>(fScenarioMask) >> scenario) & 1u;
}

const char* EraName(std::int32_t era)
{
    // The era comes from a file without a range check, so the bounds are tested before indexing.
    return era >= 0 && era < nArena01::kEraCount ? nArena01::kEraNames[era] : nArena01::kUnknownName;
}

const char* LevelName(std::int32_t level)
{
    return level >= 0 && level < nArena01::kLevelCount ? nArena01::kLevelNames[level]
                                                       : nArena01::kUnknownName;
}
