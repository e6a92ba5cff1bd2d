// tCampaignMission: what the mission classes of the campaign-map patrol and of the convoy raid do
// alike: the fields of the mission-spec record both fill with their own values, the team specs
// from a table, and the start of the battle with the relations of the teams and a new battle for
// the mission's referee. The referee and the number of teams are the mission's.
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

class tCampaignReferee;

class tCampaignMission : public tScript {
public:
    void mOnShipAdded(tShipInfo* /*ship*/) override {}

    // The index of the mission's empty text.
    virtual std::int32_t mGetEmptyTextIndex() const = 0;

protected:
    // The mission's referee, and its teams 0 to teamCount - 1.
    tCampaignMission(tCampaignReferee& referee, std::int32_t teamCount)
        : fReferee(referee), fTeamCount(teamCount)
    {
    }

    // Fills the spec: the mission name (text 0), the briefing, the fields both missions give the
    // same values, those of `values`, then one team spec per team in the order of `teams`.
    void mFillCampaignSpec(tMissionSpec& spec, const tCampaignSpecValues& values,
                           const tCampaignTeamSpec* teams);

    // Starts the battle: the framework's start (the mission and every team), then the relations of
    // the teams from `relations`, one code per ordered pair, row by row (teamCount x teamCount).
    // False when it had started already.
    bool mStartCampaign(const char* const* relations);

    tCampaignReferee& mReferee() const { return fReferee; }

private:
    tCampaignReferee& fReferee;
    std::int32_t fTeamCount;
};
