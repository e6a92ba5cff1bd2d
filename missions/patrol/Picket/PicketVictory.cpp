// The patrol victory conditions and states: records and orders after every loss, the side check,
// the end reasons of all six teams, and the level, prestige and bonus of each team's result.
#include "PicketVictory.h"

#include "BattleRecords.h"
#include "CodeTables.h"
#include "PicketClasses.h"
#include "ThisVariant.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

#include <vector>

using namespace nPicket;

namespace {

constexpr float kCheckDelay = 3.0f;

// Store kinds queried when a side is empty: spare parts, marines, small mines.
constexpr std::int32_t kStoreKinds[] = {kStoreSpareParts, kStoreMarines, kStoreSmallMines};

// The end reasons a patrol team's state rates, with their level. Besides the framework's won and
// lost the table holds reasons other missions and the framework set; any other reason, 0 and the
// negative ones too, rates kOtherEndReasonLevel.
struct tEndReasonLevel {
    std::int32_t fEndReason;
    std::int32_t fLevel;
};
constexpr tEndReasonLevel kEndReasonLevels[] = {
    {1, 0},        {2, 0},       {4, 1},       {kEndWon, 1}, {15, 1},      {256, 3},
    {kEndLost, 3}, {0x10000, 3}, {0x71f00, 3}, {0x20000, 4}, {0x40000, 4},
};
constexpr std::int32_t kOtherEndReasonLevel = 2;

// The prestige of result level 0 or 1 for team t in this deliverable.
std::int32_t mTopPrestige(std::int32_t team, std::int32_t level)
{
    const nPicketVariant::tVariant& variant = mThisVariant();
    return team == kPlayerAlly2Team ? variant.fTeam2Prestige[level] : variant.fPrestige[level];
}

}  // namespace

template <class tOwner, std::int32_t kTeam>
tBattleScoped<bool> tPicketVictoryState<tOwner, kTeam>::fScoreAdded{false};

template <class tOwner, std::int32_t kTeam>
tPicketVictoryState<tOwner, kTeam>::tPicketVictoryState()
    : tChildActorVictoryState<tOwner>(mTopPrestige(kTeam, 0), mTopPrestige(kTeam, 1), 0, -150, -250, 0)
{
}

template <class tOwner, std::int32_t kTeam>
void tPicketVictoryState<tOwner, kTeam>::mAfterLoss()
{
    gBattleRecords.mIssueOrders();
    this->mRequestTimer(kTimerKindDefault, kSideCheckTimer, kCheckDelay);
}

template <class tOwner, std::int32_t kTeam>
void tPicketVictoryState<tOwner, kTeam>::mOnShipDestroyed(tShipInfo* ship)
{
    if (ship) {
        gBattleRecords.mRecordDestroyed(ship);
        mAfterLoss();
    }
}

template <class tOwner, std::int32_t kTeam>
void tPicketVictoryState<tOwner, kTeam>::mOnShipCaptured(tShipInfo* ship)
{
    if (ship) {
        gBattleRecords.mRecordCaptured(ship);
        mAfterLoss();
    }
}

template <class tOwner, std::int32_t kTeam>
void tPicketVictoryState<tOwner, kTeam>::mOnShipDisengaged(tShipInfo* ship)
{
    if (ship) {
        gBattleRecords.mRecordDisengaged(ship);
        mAfterLoss();
    }
}

template <class tOwner, std::int32_t kTeam>
void tPicketVictoryState<tOwner, kTeam>::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/,
                                                        std::int32_t /*kind*/)
{
    if (kTeam == kPlayerAlly2Team && ship) {
        gBattleRecords.mRecordDamage(ship);
    }
}

template <class tOwner, std::int32_t kTeam>
void tPicketVictoryState<tOwner, kTeam>::mOnTeamLeft(std::int32_t /*a0*/, std::int32_t /*a1*/)
{
    this->mRequestTimer(kTimerKindDefault, kSideCheckTimer, kCheckDelay);
}

template <class tOwner, std::int32_t kTeam>
void tPicketVictoryState<tOwner, kTeam>::mCheckSides()
{
    const tTeamInfo* team = this->fRoster ? this->fRoster->mGetTeam(kTeam) : nullptr;
    if (!team || !gBattleRecords.mCountSides()) {
        return;
    }
    const std::vector<tShipInfo*> ships = team->mGetShipList();
    for (tShipInfo* ship : ships) {
        for (std::int32_t kind : kStoreKinds) {
            ship->mQueryStores(kind);
        }
    }
    this->mRequestTimer(kTimerKindDefault, kResultsTimer, kCheckDelay);
}

template <class tOwner, std::int32_t kTeam>
void tPicketVictoryState<tOwner, kTeam>::mOnTimer(std::int32_t timerID)
{
    if (timerID == kSideCheckTimer) {
        mCheckSides();
    } else if (timerID == kResultsTimer) {
        gBattleRecords.mAssignResults();
    }
}

template <class tOwner, std::int32_t kTeam>
std::int32_t tPicketVictoryState<tOwner, kTeam>::mGetResult(std::int32_t team)
{
    const tTeamInfo* rated = this->fRoster ? this->fRoster->mGetTeam(team) : nullptr;
    if (!*fScoreAdded) {
        this->mAddBonus(gBattleRecords.mScoreTeam(kTeam));
        fScoreAdded = true;
    }
    return mRateEndReason(rated ? rated->mGetResult() : 0);
}

template <class tOwner, std::int32_t kTeam>
std::int32_t tPicketVictoryState<tOwner, kTeam>::mRateEndReason(std::int32_t endReason)
{
    for (const tEndReasonLevel& entry : kEndReasonLevels) {
        if (entry.fEndReason == endReason) {
            return entry.fLevel;
        }
    }
    return kOtherEndReasonLevel;
}

template class tPicketVictoryState<tPlayerTeamVictory, 0>;
template class tPicketVictoryState<tPlayerAlly1TeamVictory, 1>;
template class tPicketVictoryState<tPlayerAlly2TeamVictory, 2>;
template class tPicketVictoryState<tEnemyTeamVictory, 3>;
template class tPicketVictoryState<tEnemyAlly1TeamVictory, 4>;
template class tPicketVictoryState<tEnemyAlly2TeamVictory, 5>;

REGISTER_CLASS_ALLOCATOR(tPlayerTeamVictory);
REGISTER_CLASS_ALLOCATOR(tPlayerAlly1TeamVictory);
REGISTER_CLASS_ALLOCATOR(tPlayerAlly2TeamVictory);
REGISTER_CLASS_ALLOCATOR(tEnemyTeamVictory);
REGISTER_CLASS_ALLOCATOR(tEnemyAlly1TeamVictory);
REGISTER_CLASS_ALLOCATOR(tEnemyAlly2TeamVictory);
