// The patrols' rules on the foray template: the host's ships and the damage rating.
#include "PatrolMission.h"

#include "ForayClasses.h"
#include "ForayTeams.h"
#include "ForayVictory.h"

#include "Interface/ShipRecord.h"
#include "Team/RequestedShip.h"

namespace {

const char* mTextOrEmpty(const char* text)
{
    return text ? text : "";
}

}  // namespace

// Without a record nothing is requested and the result is false. It is true only if mRequestShips
// returns more than zero.
bool tPatrolRules::mAddTeamShip(tForayTeam& team, const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    const eFrontRole role = team.mGetRole();
    // The ship class follows the team's side but the flags follow its role: only kRoleAttack takes
    // the patrol's own flags, and every other role gets kShipFlagsFlagship.
    return team.mRequestShips(
               {.fClass = team.mIsAttackSide() ? &typeid(tAttackTeamShip) : &typeid(tDefendTeamShip),
                .fDesign = mTextOrEmpty(record->fDesignName),
                .fStartSlot = ForayStartSlot(role),
                .fRecordValue = record->fRecordValue,
                .fName = mTextOrEmpty(record->fShipName),
                .fFlags = role == kRoleAttack ? fData.fAttackTeamFlags : kShipFlagsFlagship}) > 0;
}

std::int32_t tPatrolRules::mLevelOf(const tForayVictoryState& state, std::int32_t /*team*/) const
{
    // The team index is not needed, as the state rates its own team.
    return state.mDamageRating();
}
