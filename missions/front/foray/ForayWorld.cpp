// The foray world conditions: counts, damage grades by serial and the recount that ends the battle.
#include "ForayWorld.h"

#include "Interface/ScriptInterface.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

tWorldConditions::tWorldConditions(const tFrontLayout& layout, std::int32_t pirateTeam)
    : tSideCounts(layout), fPirateTeam(pirateTeam)
{
}

void tWorldConditions::mSetAttackShipDamage(std::int32_t serial, std::int32_t grade)
{
    fAttackShipDamage.mSet(serial, grade);
}

std::int32_t tWorldConditions::mGetAttackShipDamage(std::int32_t serial) const
{
    return fAttackShipDamage.mGet(serial);
}

void tWorldConditions::mSetDefendShipDamage(std::int32_t serial, std::int32_t grade)
{
    fDefendShipDamage.mSet(serial, grade);
}

std::int32_t tWorldConditions::mGetDefendShipDamage(std::int32_t serial) const
{
    return fDefendShipDamage.mGet(serial);
}

void tWorldConditions::mSetShipDamage(bool attackSide, std::int32_t serial, std::int32_t grade)
{
    if (attackSide) {
        mSetAttackShipDamage(serial, grade);
    } else {
        mSetDefendShipDamage(serial, grade);
    }
}

// The capped count keeps the loop on serials the tables hold and is also the divisor. With 25
// ships created, serials 1 to 20 are summed and divided by 20. Grades 4 and 0 on two ships give
// 2.0.
float tWorldConditions::mMeanDamage(bool attackSide) const
{
    const std::int32_t created = attackSide ? mGetAttackShipsCreated() : mGetDefendShipsCreated();
    const std::int32_t ships = created < kMaxSerial ? created : kMaxSerial;
    if (ships <= 0) {
        return 0.0f;
    }
    std::int32_t sum = 0;
    for (std::int32_t serial = 1; serial <= ships; ++serial) {
        sum += attackSide ? mGetAttackShipDamage(serial) : mGetDefendShipDamage(serial);
    }
    return static_cast<float>(sum) / static_cast<float>(ships);
}

std::int32_t tWorldConditions::mRecountReason(std::int32_t team) const
{
    const bool defender = fLayout.mIsDefendSide(team);
    // The attack side is tested first, so with both sides out and no pirates the defend teams win
    // and the attack teams lose. Swapping the two tests would turn that result round.
    if (fAttackTeamsAlive == 0 && !fPirateActive) {
        return defender ? kEndWon : kEndLost;
    }
    if (fDefendTeamsAlive == 0 && !fPirateActive) {
        return defender ? kEndLost : kEndWon;
    }
    // Both sides out gets this far only while pirates are active, since either test above has
    // returned otherwise.
    if (fAttackTeamsAlive == 0 && fDefendTeamsAlive == 0) {
        return kEndLost;
    }
    return 0;
}

void tWorldConditions::mRecount()
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    // The counts and the pirate flag must be fresh before mEndTeams, because mRecountReason
    // decides from them alone. A missing pirate team counts as inactive.
    mCountSides(*roster);
    const tTeamInfo* pirates = roster->mGetTeam(fPirateTeam);
    fPirateActive = pirates && pirates->mCountOwnedShipsInPlay() != 0;
    mEndTeams(*roster);
}
