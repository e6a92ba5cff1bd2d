// The fighting teams' shared start, debrief and result record.
#include "SideTeam.h"

#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryCondition.h"

namespace {

constexpr std::int32_t kLevels = 5;

}  // namespace

void tSideTeam::mStart()
{
    // The framework's start comes first, and the ship list is looked at only after it. An empty
    // list leaves the team without a player ship.
    tTeamInfo::mStart();
    if (mIsHuman() && !fShipList.empty()) {
        fShipList.front()->mMakePlayerShip();
    }
}

void tSideTeam::mOnFinalReport(tVictoryCondition* victory)
{
    FillFrontResult(*this, victory);
}

void tSideTeam::mShowDebrief(std::int32_t level, std::int32_t first, std::int32_t forfeit) const
{
    if (tTeamRoster* roster = gScriptInterface.mGetRoster()) {
        // With first 40, level 2 shows text 42, while levels -1 and 5 show the forfeit text.
        roster->mSetTeamText(mGetIndex(), level >= 0 && level < kLevels ? first + level : forfeit);
    }
}

void FillFrontResult(tTeamInfo& team, tVictoryCondition* victory)
{
    if (!victory) {
        return;
    }
    tTeamResult& result = *team.mGetResultRecord();
    // The level is stored first because the level value is looked up from it.
    result.fResultLevel = victory->mGetResult(team.mGetIndex());
    result.fLevelValue = victory->mGetLevelValue(result.fResultLevel);
    result.fBonus = victory->mGetBonus();
    // Reward and next mission are reset so that nothing from an earlier fill remains.
    result.fReward = 0;
    result.fNextMission.clear();
}
