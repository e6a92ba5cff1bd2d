// tCampaignTeam: the debrief texts, the result record and the host's named ships of a campaign
// mission's team.
#include "CampaignTeam.h"

#include "CampaignReferee.h"
#include "FamilyClasses.h"

#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Team/TeamResult.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryCondition.h"

// Turns the referee's verdicts into debrief lines and a result record, and the host's ship records
// into ship requests. The debrief sends the outcome first, then the two objective lines, which are
// judged by the team's side, while the outcome follows the level passed in. Filling the result and
// requesting a ship are helpers for the derived mission teams.
void tCampaignTeam::mOnDebrief(std::int32_t level)
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    const tDebriefTexts& texts = fDebriefTexts;
    if (level >= 0 && level <= 4) {
        roster->mSetTeamText(fTeamIndex, texts.fOutcome[level]);
    } else if (level == -1) {
        roster->mSetTeamText(fTeamIndex, texts.fLeft);
    }
    const std::int32_t side = fReferee.mGetTeamSide(fTeamIndex);
    roster->mSetTeamText(fTeamIndex,
                         fReferee.mIsPrimaryComplete(side) ? texts.fPrimaryComplete : texts.fPrimaryFailed);
    roster->mSetTeamText(fTeamIndex, fReferee.mIsSecondaryComplete(side) ? texts.fSecondaryComplete
                                                                         : texts.fSecondaryFailed);
}

void tCampaignTeam::mFillResultRecord(tVictoryCondition* victory)
{
    // Without a victory condition fResult stays as it was.
    if (!victory) {
        return;
    }
    FillRatedResult(fResult, *victory, fTeamIndex, fReferee.mGetMedal(fTeamIndex));
}

bool tCampaignTeam::mRequestRecordShip(const std::type_info& shipClass, const tShipRecord& record,
                                       std::int32_t startSlot, std::int32_t customID, std::int32_t flags)
{
    // A null design or ship name is replaced by "" before the request, and the answer is compared
    // with 1 because one record stands for one ship.
    return mRequestShips({.fClass = &shipClass,
                          .fDesign = record.fDesignName ? record.fDesignName : "",
                          .fStartSlot = startSlot,
                          .fRecordValue = record.fRecordValue,
                          .fCustomID = customID,
                          .fName = record.fShipName ? record.fShipName : "",
                          .fFlags = flags}) == 1;
}
