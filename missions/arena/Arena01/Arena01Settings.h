// tArena01Settings: which of the eight scenarios run, how strong the enemy fleets are, their era
// and the level name of the briefing, read from the game installation's ini files through the
// game's directory in the registry. One global object, gArena01Settings, kept for the plug-in's
// load and read again before each use, so that the players can change the files between battles;
// a read that cannot find the directory keeps what was read before, in this battle or an earlier one.
#pragma once

#include "Script/BattleScope.h"

#include <cstdint>
#include <string>

class tArena01Settings {
public:
    // Defaults of a key that is missing or empty.
    static constexpr float kDefaultMultiplier = 1.1f;
    static constexpr std::int32_t kDefaultEra = 2;
    // Each key is read up to this many characters.
    static constexpr std::size_t kMaxValueChars = 63;

    // Reads every value again: "multiplier", "era" and "mission" from section "Arena01" of
    // "Assets\Scripts\scripts.ini" under the game's directory, "UIType" from section "UI" of
    // "zrt.ini" in it. False, keeping what was read so far, when the directory cannot be found.
    bool mReload();
    // Bit n of the scenario mask, for n 1 to 8 (false for any other n).
    bool mIsScenarioOn(std::int32_t scenario) const;

    float mGetMultiplier() const { return fMultiplier; }
    std::int32_t mGetEra() const { return fEra; }
    std::int32_t mGetLevel() const { return fLevel; }
    std::int32_t mGetScenarioMask() const { return fScenarioMask; }

    // The game's directory with a backslash at its end; false when the registry value is missing.
    static bool mGetGameDirectory(std::string& path);

    // All zero, as when the plug-in is loaded.
    void mClear() { *this = tArena01Settings(); }

private:
    float fMultiplier = 0.0f;
    std::int32_t fLevel = 0;
    std::int32_t fEra = 0;
    std::int32_t fScenarioMask = 0;
};

extern tLoadScoped<tArena01Settings> gArena01Settings;

// "Early", "Middle", "Late", "Advanced" for eras 0 to 3; "Captain", "Commodore", "Admiral" for
// levels 0 to 2; "Unknown Value" for any other.
const char* EraName(std::int32_t era);
const char* LevelName(std::int32_t level);
