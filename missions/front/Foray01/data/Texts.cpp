// The Foray01 patrol's text table: 27 texts, shown by the foray template's teams, ships and
// victory states by index, and the map names in the order of the map table. Its name, the second
// legend line of its briefing, race 7's opening log and its forfeit text are its own.
#include "ForayTexts.h"

#include "Interface/MissionData.h"
#include "MissionDataScope.h"

#include <cstdint>

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    "Foray01b",
    FORAY_PATROL_TEXTS(
        FORAY_BRIEFING "Red Ship   >> [TEAM2_RACE] ships\n",
        "Captain's Log, Stardate [STARDATE]\n"
        "Vuldran command sends us into this sector. We hunt on patrol. Any enemy\n"
        "we find we strike down; if they come in far greater numbers, we withdraw and\n"
        "strike again when the odds are ours.\n"
        "Warlord [PLAYER_NAME]\n",
        "Forfeit.\n\n"),
};
extern const std::int32_t kMissionTextCount = sizeof kMissionTexts / sizeof kMissionTexts[0];
static_assert(sizeof kMissionTexts / sizeof kMissionTexts[0] == 27, "a foray patrol has 27 texts");

extern const char* const kMapVariantNames[] = {FORAY_MAP_NAMES("Foray01")};
extern const std::int32_t kMapVariantCount = sizeof kMapVariantNames / sizeof kMapVariantNames[0];

MISSION_DATA_END
