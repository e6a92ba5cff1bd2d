// tArena11: the starbase battle's mission class: the free-for-all template's operations by side
// with the battle's own record and teams, and its description.
#pragma once

#include "Arena11Teams.h"
#include "BySideMission.h"

class tArena11 : public nArena::tBySideMission<tTeam1, tStarbaseBattleRecord, &gStarbaseBattleRecord> {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
};
