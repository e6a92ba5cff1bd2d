// tSortie03: the convoy raid, two attacking teams against two escorts, four freighters and a
// disguised warship on one of 27 campaign terrains.
#pragma once

#include "Script/Script.h"

#include <cstdint>

class tSortie03 : public tScript {
public:
    // Lets the recorder drop what it keeps of this mission's ships and states.
    ~tSortie03() override;

    std::int32_t mChooseMapVariant(const tMissionSetup& /*setup*/) override { return 1; }
    void mOnShipAdded(tShipInfo* /*ship*/) override {}
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    tLocationMask mGetLocationMask(std::int32_t variant) override;
    void mFillNameIndex() override;
    void mFillStrengths() override;
    // Starts the recorder's battle and the teams, then sets the relations.
    void mStartMission() override;

    // The index of the mission's empty text.
    virtual std::int32_t mGetEmptyTextIndex() const { return 6; }
};
