// tArena07Mission: the ship ladder's mission class: the template's operations by side with its
// own record and teams, and its description.
#pragma once

#include "Arena07Teams.h"
#include "BySideMission.h"

class tArena07Mission : public nArena::tBySideMission<tCommonTeam, tLadderRecord, &gLadderRecord> {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
};
