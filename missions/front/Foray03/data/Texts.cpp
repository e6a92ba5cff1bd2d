// The Foray03 patrol's text table: 27 texts, shown by the foray template's teams, ships and
// victory states by index, and the map names in the order of the map table.
#include "ForayTexts.h"

#include "Interface/MissionData.h"

#include <cstdint>

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Foray03",
    // 1: title
    FORAY_TITLE,
    // 2: briefing
    FORAY_BRIEFING_ORDERS FORAY_LEGEND_PLAYER,
    // 3..10: opening logs of races 0 to 7
    FORAY_OPENING_LOGS_0_TO_6,
    FORAY_OPENING_LOG_7,
    // 11..21: the last ship lost, debrief words
    FORAY_LOST_AND_DEBRIEFS,
    // 22: forfeit
    FORAY_FORFEIT,
    // 23..26
    FORAY_CLOSING_TEXTS,
};
extern const std::int32_t kMissionTextCount = sizeof kMissionTexts / sizeof kMissionTexts[0];

extern const char* const kMapVariantNames[] = {
    "Foray03Mission Map",
    "Foray03Mission Map -- Sun",
    "Foray03Mission Map -- Asteroids",
    "Foray03Mission Map -- Nebula",
    "Foray03Mission Map -- BlackHole",
};
extern const std::int32_t kMapVariantCount = sizeof kMapVariantNames / sizeof kMapVariantNames[0];
