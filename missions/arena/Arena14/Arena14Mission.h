// tArena14: the team assault's mission class: teams by side, the relations of the two sides, and
// its description.
#pragma once

#include "Arena14Teams.h"

class tArena14 : public nAssault::tAssaultMission<&mAddTeamAssaultTeam> {
public:
    tArena14() : tAssaultMission(kArena14Debrief) {}
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
};
