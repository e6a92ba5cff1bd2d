// The campaign-map patrol's ships: their records, subscriptions and boosts at the start, and what
// their base states file in the recorder.
#include "SortieShips.h"

#include "CodeTables.h"
#include "MissionStatistics.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

REGISTER_CLASS_ALLOCATOR(tAttacker1Ship);
REGISTER_CLASS_ALLOCATOR(tAttacker2Ship);
REGISTER_CLASS_ALLOCATOR(tAttacker3Ship);
REGISTER_CLASS_ALLOCATOR(tDefender1Ship);
REGISTER_CLASS_ALLOCATOR(tDefender2Ship);
REGISTER_CLASS_ALLOCATOR(tDefender3Ship);

namespace {

// The attackers' value is far above the 15 that mShowStartNotice sends later to ships whose query
// still exceeds that limit.
constexpr std::int32_t kAttackerBoost = 500;
constexpr std::int32_t kDefenderBoost = 15;
constexpr std::int32_t kDefenderCrewLevel = 2;

}  // namespace

bool tSortieShip::mWantsState() const
{
    const tTeamInfo* team = mFindClassTeam();
    return team && (team->mIsHuman() || gScriptInterface.mHasAuthority());
}

void tSortieShip::mOnStart()
{
    // The record comes before the subscriptions because mOnStoresReport drops the values of a ship
    // that has no record yet.
    gMissionStatistics.mAddShip(this);
    // Side 0 is the attackers. Only they subscribe to the timer event, and only the defenders get
    // a fixed crew level.
    if (gMissionStatistics.mGetTeamSide(mGetClassTeam()) == 0) {
        mSubscribe(kEvShipDamaged);
        mSubscribe(kEvTimer);
        mSubscribe(kEvCode200);
        mSubscribe(kEvStoresReport);
        mSendGameRequest100(kAttackerBoost);
    } else {
        mSubscribe(kEvShipDamaged);
        mSubscribe(kEvCode200);
        mSetCrewLevel(kDefenderCrewLevel);
        mSubscribe(kEvStoresReport);
        mSendGameRequest100(kDefenderBoost);
    }
}

void tSortieShipBaseState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/)
{
    if (!ship) {
        return;
    }
    // The subscription is renewed only while the ship lacks this status. Once internal damage has
    // been filed, the handler does not subscribe again.
    if (ship->mHasStatus(kShipInternalTaken)) {
        gMissionStatistics.mRecordStatus(ship, tShipStatistics::kInternalDamage);
    } else {
        ship->mSubscribe(kEvShipDamaged);
    }
}

void tSortieShipBaseState::mOnStoresReport(tShipInfo* ship, std::int32_t reportKind, std::int32_t storeKind,
                                           std::int32_t subtype, std::int32_t value)
{
    if (!ship) {
        return;
    }
    // Renewed before the record lookup, so a ship without a record still goes on listening.
    ship->mSubscribe(kEvStoresReport);
    if (tShipStatistics* record = gMissionStatistics.mFindShip(ship)) {
        // The value is filed under the stage the recorder is in when the report arrives, not the
        // one in which it was asked for. The subtype is converted first because the record expects
        // a bit.
        record->mSetStoresValue(gMissionStatistics.mGetStage(), reportKind, storeKind,
                                StoresSubtypeBit(subtype), value);
    }
}
