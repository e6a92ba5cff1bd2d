// The shipyard deliverables' relations, name index and fighting teams' strengths.
#include "ShipyardMission.h"

// Builds the tables that set up a shipyard battle: who is hostile to whom, which briefing each
// team and race reads, and what strength each fighting team may bring. The relation matrix is 7 by
// 7 and symmetric, so a changed cell needs its mirror changed too.
std::vector<const char*> ShipyardRelations()
{
    return {
        "AI", "AI", "AI", "WD", "WD", "WD", "WD",  //
        "AI", "AI", "AI", "WD", "WD", "WD", "WD",  //
        "AI", "AI", "AI", "WD", "WD", "WD", "WD",  //
        "WD", "WD", "WD", "AI", "AI", "AI", "AI",  //
        "WD", "WD", "WD", "AI", "AI", "AI", "AI",  //
        "WD", "WD", "WD", "AI", "AI", "AI", "AI",  //
        "WD", "WD", "WD", "AI", "AI", "AI", "AI",  //
    };
}

void tShipyardMission::mFillBriefings(std::int32_t teams)
{
    for (std::int32_t team = 0; team < teams; ++team) {
        for (std::int32_t race = 0; race < kBriefedRaces; ++race) {
            fRaceTextIndex[team][race] = IsShipyardAttackSlot(team) ? kAttackBriefing : kDefendBriefing;
        }
    }
}

void tShipyardMission::mAddFightingStrengths(const tStrengthWindows& windows)
{
    for (std::int32_t entry = 0; entry < kStrengthEntries; ++entry) {
        mAddStrength(0, 3, 12, 0, kMaxStrengthValue);
    }
    for (std::int32_t team = 1; team < kShipyardFightingTeams; ++team) {
        // The windows hold no row for team 0, so team t reads row t - 1: team 5 takes windows[4].
        for (const auto& window : windows[team - 1]) {
            mAddStrength(team, 3, 12, window[0], window[1]);
        }
    }
}
