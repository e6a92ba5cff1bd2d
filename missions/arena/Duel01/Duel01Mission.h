// tDuel01: the lone-ship skirmish's mission class: its description (spec numbers, six team specs,
// start letters, briefings by race, strengths), the framework's teams by class key, and the
// relations by side at the start.
#pragma once

#include "LoneShip.h"

// The lone ship takes no order at its start.
class tDuel01 : public nArena::tLoneShipMission {
public:
    tDuel01() : tLoneShipMission(nArena::eLoneShipStart::kWaits) {}
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    void mFillNameIndex() override;
    void mFillStrengths() override;
    // The framework's, for the team indexes 0..5 of the team specs.
    void mAddTeam(const tTeamRecord& record) override;

protected:
    nArena::tSideRelations mSideRelations() const override;
};
