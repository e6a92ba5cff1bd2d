// tCampaignMission: what the mission classes of the campaign-map patrol and of the convoy raid do
// alike: the fields of the mission-spec record both fill with their own values, the six team
// specs from a table, the start of the battle with the relations of the six teams, and letting
// the mission's statistics recorder know when the mission goes.
#pragma once

#include "Script/Script.h"

#include <cstdint>
#include <typeinfo>

// The values of a mission-spec record that tell the missions apart.
struct tCampaignSpecValues {
    std::int32_t fBriefingText;
    std::uint32_t fLocationMask2;
    std::int32_t fRaceMask2;
    std::int32_t fSpecCode;
};

// The values of one team spec.
struct tCampaignTeamSpec {
    const char* fName;
    const std::type_info& fClass;
    std::int32_t fCountValue;
    float fExtraValue;
    std::int32_t fRaceMask;
    std::int32_t fSideMask;
    std::int32_t fTitleText;  // an index of the text table, or -1 for fTitle
    const char* fTitle;
};

class tCampaignMission : public tScript {
public:
    static constexpr std::int32_t kMissionTeams = 6;

    // Lets the recorder drop what it keeps of this mission's ships and states.
    ~tCampaignMission() override;

    void mOnShipAdded(tShipInfo* /*ship*/) override {}

    // The index of the mission's empty text.
    virtual std::int32_t mGetEmptyTextIndex() const = 0;

protected:
    // Fills the spec: the mission name (text 0), the briefing, the fields both missions give the
    // same values, those of `values`, then the six team specs in the order of `teams`.
    void mFillCampaignSpec(tMissionSpec& spec, const tCampaignSpecValues& values,
                           const tCampaignTeamSpec (&teams)[kMissionTeams]);

    // Starts the battle: the recorder's new battle, the framework's start (the mission and every
    // team), then the relations of the six teams, row by row. False when it had started already.
    bool mStartCampaign(const char* const (&relations)[kMissionTeams * kMissionTeams]);
};
