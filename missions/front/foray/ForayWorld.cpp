// The foray world conditions: counts, damage grades by serial and the recount that ends the battle.
#include "ForayWorld.h"

#include "Interface/ScriptInterface.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

namespace {

bool mIsSerial(std::int32_t serial)
{
    return serial >= 1 && serial <= tWorldConditions::kMaxSerial;
}

bool mHasShipsInPlay(const tTeamRoster& roster, std::int32_t team)
{
    const tTeamInfo* info = team >= 0 ? roster.mGetTeam(team) : nullptr;
    return info && info->mCountOwnedShipsInPlay() != 0;
}

}  // namespace

tWorldConditions::tWorldConditions(const tFrontLayout& layout, std::int32_t pirateTeam)
    : fLayout(layout), fPirateTeam(pirateTeam), fTeamSlots(layout.fTeamSlots)
{
}

void tWorldConditions::mAddAttackTeam()
{
    ++fAttackTeamsAlive;
    ++fAttackTeamsCreated;
}

void tWorldConditions::mAddDefendTeam()
{
    ++fDefendTeamsAlive;
    ++fDefendTeamsCreated;
}

void tWorldConditions::mRemoveAttackTeam()
{
    --fAttackTeamsAlive;
}

void tWorldConditions::mRemoveDefendTeam()
{
    --fDefendTeamsAlive;
}

void tWorldConditions::mAddAttackShip()
{
    ++fAttackShipsCreated;
    ++fAttackShipsAlive;
}

void tWorldConditions::mRemoveAttackShip()
{
    --fAttackShipsAlive;
}

void tWorldConditions::mAddDefendShip()
{
    ++fDefendShipsCreated;
    ++fDefendShipsAlive;
}

void tWorldConditions::mRemoveDefendShip()
{
    --fDefendShipsAlive;
}

void tWorldConditions::mSetAttackShipDamage(std::int32_t serial, std::int32_t grade)
{
    if (mIsSerial(serial)) {
        fAttackShipDamage[serial] = grade;
    }
}

std::int32_t tWorldConditions::mGetAttackShipDamage(std::int32_t serial) const
{
    return mIsSerial(serial) ? fAttackShipDamage[serial] : 0;
}

void tWorldConditions::mSetDefendShipDamage(std::int32_t serial, std::int32_t grade)
{
    if (mIsSerial(serial)) {
        fDefendShipDamage[serial] = grade;
    }
}

std::int32_t tWorldConditions::mGetDefendShipDamage(std::int32_t serial) const
{
    return mIsSerial(serial) ? fDefendShipDamage[serial] : 0;
}

void tWorldConditions::mSetShipDamage(bool attackSide, std::int32_t serial, std::int32_t grade)
{
    if (attackSide) {
        mSetAttackShipDamage(serial, grade);
    } else {
        mSetDefendShipDamage(serial, grade);
    }
}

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

void tWorldConditions::mBeginBattle()
{
    fAttackShipsCreated = 0;
    fAttackShipsAlive = 0;
    fDefendShipsCreated = 0;
    fDefendShipsAlive = 0;
    for (std::int32_t serial = 0; serial <= kMaxSerial; ++serial) {
        fAttackShipDamage[serial] = 0;
        fDefendShipDamage[serial] = 0;
    }
    fPirateActive = false;
}

std::int32_t tWorldConditions::mRecountReason(std::int32_t team) const
{
    const bool defender = fLayout.mIsDefendSide(team);
    if (fAttackTeamsAlive == 0 && !fPirateActive) {
        return defender ? kEndWon : kEndLost;
    }
    if (fDefendTeamsAlive == 0 && !fPirateActive) {
        return defender ? kEndLost : kEndWon;
    }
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
    fAttackTeamsAlive = 0;
    fDefendTeamsAlive = 0;
    fPirateActive = false;
    for (std::int32_t i = 0; i < tFrontLayout::kSideTeams; ++i) {
        fDefendTeamsAlive += mHasShipsInPlay(*roster, fLayout.fDefendTeams[i]) ? 1 : 0;
        fAttackTeamsAlive += mHasShipsInPlay(*roster, fLayout.fAttackTeams[i]) ? 1 : 0;
    }
    if (mHasShipsInPlay(*roster, fPirateTeam)) {
        fPirateActive = true;
    }
    for (std::int32_t i = 0; i < fTeamSlots; ++i) {
        const tTeamInfo* team = roster->mGetTeam(i);
        if (!team || i == fPirateTeam || team->mGetResult() != 0) {
            continue;
        }
        if (const std::int32_t reason = mRecountReason(i)) {
            gScriptInterface.mSetTeamResult(i, reason);
        }
    }
}
