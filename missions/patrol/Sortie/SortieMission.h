// tSortie01 and tSortie02: the campaign-map patrol mission, three attacking against three
// defending teams on one of 27 campaign terrains. The two deliverables differ only in the values
// of their mission-spec record.
#pragma once

#include "CampaignMission.h"
#include "FamilyClasses.h"

#include <cstdint>

class tSortie01 : public tFirstMapVariant<tCampaignMission> {
public:
    tSortie01();

    // Records the campaign information; the mission's own choice is the first variant.
    std::int32_t mChooseMapVariant(const tMissionSetup& setup) override;
    // The variant actually played is the terrain the report names.
    void mSetMapVariant(std::int32_t variant1Based) override;
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    tLocationMask mGetLocationMask(std::int32_t variant) override;
    void mFillNameIndex() override;
    void mFillStrengths() override;
    // Starts the teams, sets the relations, starts the recorder and ends a battle that has at most
    // one side in play.
    void mStartMission() override;

    std::int32_t mGetEmptyTextIndex() const override { return 4; }

protected:
    explicit tSortie01(const tCampaignSpecValues& specValues);

private:
    const tCampaignSpecValues& fSpecValues;  // what tells Sortie01 and Sortie02 apart
};

class tSortie02 : public tSortie01 {
public:
    tSortie02();
};
