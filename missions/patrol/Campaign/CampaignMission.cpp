// tCampaignMission: the mission-spec record and the start of the battle of a campaign mission.
#include "CampaignMission.h"

#include "CampaignReferee.h"

#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamRoster.h"

#include <vector>

// Turns a mission's constant tables into its spec record and starts the battle between the teams
// described there. Both methods loop over the team count given to the constructor, so the team
// table needs at least that many entries and the relation table that count squared. A team's place
// in the table is its index in both.
void tCampaignMission::mFillCampaignSpec(tMissionSpec& spec, const tCampaignSpecValues& values,
                                         const tCampaignTeamSpec* teams)
{
    spec.mFill({.fMissionName = tTeamRoster::mMissionText(0),
                .fBriefing = tTeamRoster::mMissionText(values.fBriefingText),
                .fMissionKind = kMissionKindBattle,
                .fRaceMask = 0xffff,
                .fLocationSpec = {0, values.fLocationMask2, 63},
                .fRaceMask2 = values.fRaceMask2,
                .fNumber1 = 3,
                .fRange2High = 1000,
                .fNumber2 = 3,
                .fSpecFlags = 0x2000,
                .fSpecCode = values.fSpecCode});
    for (std::int32_t team = 0; team < fTeamCount; ++team) {
        const tCampaignTeamSpec& entry = teams[team];
        tTeamSpec teamSpec;
        // Any negative fTitleText selects fTitle; 0 is a valid index and takes text 0 even when
        // fTitle is set.
        mMakeTeamSpec(teamSpec,
                      {.fTeamName = entry.fName,
                       .fTeamIndex = team,
                       .fPlayable = true,
                       .fTeamCountValue = entry.fCountValue,
                       .fTeamExtraValue = entry.fExtraValue,
                       .fTeamRaceMask = entry.fRaceMask,
                       .fSideMask = entry.fSideMask,
                       .fClass = &entry.fClass,
                       .fTitleText = entry.fTitleText < 0 ? entry.fTitle
                                                          : tTeamRoster::mMissionText(entry.fTitleText)});
        spec.mAddTeamSpec(teamSpec);
    }
}

bool tCampaignMission::mStartCampaign(const char* const* relations)
{
    // Tested before anything changes, so a repeated call leaves the relations as they are.
    if (mIsStarted()) {
        return false;
    }
    tScript::mStartMission();
    std::vector<std::int32_t> teams;
    for (std::int32_t team = 0; team < fTeamCount; ++team) {
        teams.push_back(team);
    }
    // The list is 0 to fTeamCount - 1, so rows and columns match team indexes: with 3 teams, the
    // code of team 1 towards team 2 is entry 1 * 3 + 2 = 5.
    fRoster->mLoadRelations(teams.data(), relations, fTeamCount);
    return true;
}
