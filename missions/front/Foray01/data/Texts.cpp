// The Foray01 patrol's text table: 27 texts, shown by the foray template's teams, ships and
// victory states by index, and the map names in the order of the map table.
#include "ForayTexts.h"

#include "Interface/MissionData.h"

#include <cstdint>

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Foray01b",
    // 1: title
    FORAY_TITLE,
    // 2: briefing
    FORAY_BRIEFING_ORDERS FORAY_LEGEND_PLAYER
    "Red Ship   >> [TEAM2_RACE] ships\n",
    // 3..10: opening logs of races 0 to 7
    FORAY_OPENING_LOGS_0_TO_6,
    "Dominion Log, Stardate [STARDATE]\n"
    "The Vuldran Dominion sends us into this sector. We hunt on patrol. Any enemy\n"
    "we find we strike down; if they come in far greater numbers, we withdraw and\n"
    "strike again when the odds are ours.\n"
    "Warlord [PLAYER_NAME]\n",
    // 11..21: the last ship lost, debrief words
    FORAY_LOST_AND_DEBRIEFS,
    // 22: forfeit
    "Forfeit.\n\n",
    // 23..26
    FORAY_CLOSING_TEXTS,
};
extern const std::int32_t kMissionTextCount = sizeof kMissionTexts / sizeof kMissionTexts[0];

extern const char* const kMapVariantNames[] = {
    "Foray01Mission Map",
    "Foray01Mission Map -- Sun",
    "Foray01Mission Map -- Asteroids",
    "Foray01Mission Map -- Nebula",
    "Foray01Mission Map -- BlackHole",
};
extern const std::int32_t kMapVariantCount = sizeof kMapVariantNames / sizeof kMapVariantNames[0];
