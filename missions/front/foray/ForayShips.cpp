// The foray ships: counting and serials, the damage subscription, and their states' damage grades
// and scan notice.
#include "ForayShips.h"

#include "ForayClasses.h"
#include "ForayData.h"
#include "ForayMission.h"
#include "ForayRules.h"
#include "ForayWorld.h"
#include "ScanReport.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamRoster.h"

REGISTER_CLASS_ALLOCATOR(tAttackTeamShip);
REGISTER_CLASS_ALLOCATOR(tDefendTeamShip);

namespace {

constexpr std::int32_t kNoHostID = -1;

// The ship counted with its side in the battle's world object: its serial (0 outside a battle).
std::int32_t mCountShip(bool attackShip)
{
    tForayMission* battle = ForayBattle();
    return battle ? battle->mWorld().mAddShip(attackShip) : 0;
}

}  // namespace

std::int32_t DamageGrade(float damage)
{
    if (damage == 100.0f) {
        return kGradeLost;
    }
    return damage > 75.0f ? 3 : damage > 50.0f ? 2 : damage > 25.0f ? 1 : 0;
}

tForayShip::tForayShip(bool attackShip) : fAttackShip(attackShip), fSerial(mCountShip(attackShip))
{
}

void tForayShip::mOnStart()
{
    mSubscribe(kEvShipDamaged);
}

void tForayShipState::mOnEnter()
{
    tForayMission* battle = ForayBattle();
    if (fOwnerT && battle) {
        battle->mRules().mOnShipStateEnter(*fOwnerT);
    }
}

void tForayShipState::mOnAuthorityGranted()
{
    tForayMission* battle = ForayBattle();
    if (fOwnerT && battle) {
        battle->mRules().mOnShipAuthorityGranted(*fOwnerT);
    }
}

void tForayShipState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/)
{
    if (!fOwnerT) {
        return;
    }
    fOwnerT->mSubscribe(kEvShipDamaged);
    fSerial = fOwnerT->mGetSerial();
    // Before the host confirms it, the own ship has no identifier that could tell its reports.
    if (!ship || fOwnerT->mGetHostID() == kNoHostID || ship->mGetHostID() != fOwnerT->mGetHostID()) {
        return;
    }
    const std::int32_t grade = DamageGrade(ship->mQueryDamage());
    tForayMission* battle = ForayBattle();
    if (grade > 0 && battle) {
        battle->mWorld().mSetShipDamage(fOwnerT->mIsAttackShip(), fSerial, grade);
    }
}

void tForayShipState::mOnScan(tShipInfo* ship, std::uint8_t scanFlag)
{
    fScanning = TakeScanReport(*this, ship, scanFlag, kScanTimer);
}

void tForayShipState::mOnTimer(std::int32_t timerID)
{
    if (timerID != kScanTimer || !fScanning || !fOwnerT) {
        return;
    }
    if (tTeamRoster* roster = gScriptInterface.mGetRoster()) {
        roster->mShowText(fOwnerT->mGetOwnerTeam(), nForayText::kScan, kTextScanNotice, nullptr);
    }
}
