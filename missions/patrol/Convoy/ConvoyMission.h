// tSortie03: the convoy raid, two attacking teams against two escorts, four freighters and a
// disguised warship on one of 27 campaign terrains.
#pragma once

#include "CampaignMission.h"
#include "FamilyClasses.h"

#include <cstdint>

class tSortie03 : public tFirstMapVariant<tCampaignMission> {
public:
    tSortie03();
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    tLocationMask mGetLocationMask(std::int32_t variant) override;
    void mFillNameIndex() override;
    void mFillStrengths() override;
    // Starts the recorder's battle and the teams, then sets the relations.
    void mStartMission() override;

    std::int32_t mGetEmptyTextIndex() const override { return 6; }
};
