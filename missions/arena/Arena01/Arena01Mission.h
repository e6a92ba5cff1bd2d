// tArena01: the historical co-operative mission class. Up to six human teams on one side against
// four enemy blocks, with an allied team and a prop team; it describes the mission (spec record,
// twelve team specs, four maps), marks the start letters and loads the four sides' relations.
#pragma once

#include "Script/Script.h"

class tArena01 : public tScript {
public:
    std::int32_t mChooseMapVariant(const tMissionSetup& /*setup*/) override { return 1; }
    void mOnShipAdded(tShipInfo* /*ship*/) override {}
    // Reloads the settings: scenario 2 decides the spec's set-up value.
    void mFillMissionSpec(tMissionSpec& spec) override;
    // G to L, the six human start positions, 16; M, the enemy fleets' slot, 14.
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    // The framework's start, then the relations of the four sides.
    void mStartMission() override;
    std::int32_t mGetScriptValue() const override { return 2; }
};
