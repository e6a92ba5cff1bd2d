// tArena10: the lone-ship battle's mission class: its description, the first team on side A as
// the lone ship's team and every other as a fleet team, and at the start the relations by side
// and the record's end check (a battle without a lone ship's team ends at once).
#pragma once

#include "LoneShip.h"

// A computer-controlled lone ship gets its first order at its start.
class tArena10 : public nArena::tLoneShipMission {
public:
    tArena10() : tLoneShipMission(nArena::eLoneShipStart::kOrdered) {}
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    // Team indexes 0..5 only.
    void mAddTeam(const tTeamRecord& record) override;

protected:
    nArena::tSideRelations mSideRelations() const override;
    void mCheckEndAtStart() override;
};
