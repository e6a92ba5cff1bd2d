// tCampaignMission: the mission-spec record and the start of the battle of a campaign mission.
#include "CampaignMission.h"

#include "CampaignReferee.h"

#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamRoster.h"

#include <vector>

void tCampaignMission::mFillCampaignSpec(tMissionSpec& spec, const tCampaignSpecValues& values,
                                         const tCampaignTeamSpec* teams)
{
    spec.fMissionName = tTeamRoster::mMissionText(0);
    spec.fBriefing = tTeamRoster::mMissionText(values.fBriefingText);
    spec.fMissionKind = 0;
    spec.fRaceMask = 0xffff;
    spec.fLocationSpec = tMetaLocationSpec(0, values.fLocationMask2, 63);
    spec.fRaceMask2 = values.fRaceMask2;
    spec.fNumber1 = 3;
    spec.fRange2Low = 0;
    spec.fRange2High = 1000;
    spec.fNumber2 = 3;
    spec.fSpecFlags = 0x2000;
    spec.fSpecCode = values.fSpecCode;
    for (std::int32_t team = 0; team < fTeamCount; ++team) {
        const tCampaignTeamSpec& entry = teams[team];
        tTeamSpec teamSpec;
        mMakeTeamSpec(teamSpec, entry.fName, team, 1.0f, true, entry.fCountValue, entry.fExtraValue,
                      entry.fRaceMask, entry.fSideMask, entry.fClass, -1,
                      entry.fTitleText < 0 ? entry.fTitle : tTeamRoster::mMissionText(entry.fTitleText));
        spec.mAddTeamSpec(teamSpec);
    }
}

bool tCampaignMission::mStartCampaign(const char* const* relations)
{
    if (mIsStarted()) {
        return false;
    }
    fReferee.mBeginBattle();
    tScript::mStartMission();
    std::vector<std::int32_t> teams;
    for (std::int32_t team = 0; team < fTeamCount; ++team) {
        teams.push_back(team);
    }
    fRoster->mLoadRelations(teams.data(), relations, fTeamCount);
    return true;
}
