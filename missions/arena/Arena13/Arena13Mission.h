// tArena13: the monster battle's mission class: its description, the framework's teams by class key
// at the indexes 0..5 of its team specs, and at the start the free-for-all relations by side and
// the record's end check (a battle of one team ends at once).
#pragma once

#include "TwoTeam.h"

class tArena13 : public nArena::tTwoTeamMission<2> {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    void mAddTeam(const tTeamRecord& record) override;

protected:
    nArena::tSideRelations mSideRelations() const override { return nArena::mFreeForAllRelations(); }
    void mCheckEndAtStart() override;
};
