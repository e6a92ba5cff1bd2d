// tArena09: the monster hunt's mission class: its description, a human team for each record on
// side A, B or C and the monster's team for one on side D, and at the start the relations of the
// humans' three sides and the monster's.
#pragma once

#include "TwoTeam.h"

class tArena09 : public nArena::tTwoTeamMission<2> {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    // Sides 0, 1 and 2 make a human team (indexes 0..5), side 3 the monster's team; any other
    // record makes none.
    void mAddTeam(const tTeamRecord& record) override;

protected:
    nArena::tSideRelations mSideRelations() const override;
};
