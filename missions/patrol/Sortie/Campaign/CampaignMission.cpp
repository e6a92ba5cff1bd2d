// tCampaignMission: the mission-spec record, the start of the battle and the end of a campaign
// mission, with the statistics recorder of the mission being built.
#include "CampaignMission.h"

#include "MissionStatistics.h"

#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamRoster.h"

tCampaignMission::~tCampaignMission()
{
    // This runs after the derived mission's own destructor, so the recorder must not rely on
    // anything the derived class held.
    gMissionStatistics.mOnMissionGone();
}

void tCampaignMission::mFillCampaignSpec(tMissionSpec& spec, const tCampaignSpecValues& values,
                                         const tCampaignTeamSpec (&teams)[kMissionTeams])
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
    // The position in the table becomes the team number, so reordering the entries renumbers the
    // teams.
    for (std::int32_t team = 0; team < kMissionTeams; ++team) {
        const tCampaignTeamSpec& entry = teams[team];
        tTeamSpec teamSpec;
        // A title index of 0 or more is looked up in the text table; a negative one takes the
        // entry's own title.
        mMakeTeamSpec(teamSpec, entry.fName, team, 1.0f, true, entry.fCountValue, entry.fExtraValue,
                      entry.fRaceMask, entry.fSideMask, entry.fClass, -1,
                      entry.fTitleText < 0 ? entry.fTitle : tTeamRoster::mMissionText(entry.fTitleText));
        spec.mAddTeamSpec(teamSpec);
    }
}

bool tCampaignMission::mStartCampaign(const char* const (&relations)[kMissionTeams * kMissionTeams])
{
    // A repeated call leaves before the recorder is touched, so the statistics of the running
    // battle are not begun again.
    if (mIsStarted()) {
        return false;
    }
    // The recorder comes first so that whatever the framework's start reports falls into the new
    // battle.
    gMissionStatistics.mBeginBattle();
    tScript::mStartMission();
    const std::int32_t teams[kMissionTeams] = {0, 1, 2, 3, 4, 5};
    // The 36 relations lie row by row, six to a team: index 8 is row 1, column 2.
    fRoster->mLoadRelations(teams, relations, kMissionTeams);
    return true;
}
