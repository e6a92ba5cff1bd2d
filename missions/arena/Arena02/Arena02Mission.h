// tArena02: the puck game's mission class: teams by side, the relations of the sides, the
// starbases and the puck, and its description.
#pragma once

#include "Arena02Teams.h"

class tArena02 : public nAssault::tAssaultMission<&mAddPuckGameTeam> {
public:
    tArena02() : tAssaultMission(kArena02Debrief) {}
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;

protected:
    nArena::tSideRelations mSideRelations() const override;
};
