// tArena04: the communication-posts arena's mission class: the framework's teams by class key,
// relations of four players and the posts, and its description.
#pragma once

#include "FamilyClasses.h"

#include "Script/Script.h"

class tArena04 : public tFirstMapVariant<tScript> {
public:
    void mOnShipAdded(tShipInfo* /*ship*/) override {}
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    tLocationMask mGetLocationMask(std::int32_t variant) override;
    void mStartMission() override;
    std::int32_t mGetScriptValue() const override { return 2; }
};
