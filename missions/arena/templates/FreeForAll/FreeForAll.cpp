// The free-for-all template's teams, victory condition and mission operations.
#include "FreeForAll.h"

#include "Actor/ActorRegistry.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Team/TeamRoster.h"

using namespace nArena;

REGISTER_CLASS_ALLOCATOR(tCommonTeam);
REGISTER_CLASS_ALLOCATOR(tCommonBaseVictory);

tFreeForAllRecord gFreeForAllRecord;

namespace {

constexpr std::int32_t kFirstCustomID = 200;
constexpr std::int32_t kLastCountedID = 202;
constexpr std::int32_t kEliminatedText = 5;
constexpr std::int32_t kCardParameter = 4;
constexpr std::int32_t kShipFlags = 0x1001;

bool mCounted(const tShipInfo& ship)
{
    return ship.mGetCustomID() >= kFirstCustomID && ship.mGetCustomID() <= kLastCountedID;
}

}  // namespace

void tFreeForAllRecord::mCheckLastSideStanding() const
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (roster && !mSidesRemainIn(*roster, *this)) {
        mEndAliveTeams(*roster, *this);
    }
}

tCommonTeam::tCommonTeam()
{
    ++gFreeForAllRecord.fTeamCount;
    fStartPosition = gFreeForAllRecord.mTakeStartPosition(fRoster);
}

void tCommonTeam::mOnRegistered()
{
    mAddNewState<tCommonTeamBaseState>();
    mChangeState<tCommonTeamBaseState>();
}

void tCommonTeam::mCreateVictory()
{
    if (fVictory) {
        return;
    }
    fVictory = new tCommonBaseVictory(this);
    tActorRegistry::mRegister(fVictory);
}

void tCommonTeam::mStart()
{
    tTeamInfo::mStart();
    mStartFreeForAllTeam(*this);
}

bool tCommonTeam::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    const bool created = mRequestShip(typeid(tCommonShip1), record->fDesignName ? record->fDesignName : "",
                                      fStartPosition, record->fRecordValue, fNextCustomID, 0, 0, -1, -1,
                                      record->fShipName ? record->fShipName : "", kShipFlags);
    ++fNextCustomID;
    ++fShipsAdded;
    return created;
}

void tCommonTeam::mOnDebrief(std::int32_t level)
{
    const std::int32_t text = mDebriefText(kFreeForAllDebrief, level);
    if (text >= 0 && fRoster) {
        fRoster->mSetTeamText(mGetIndex(), text);
    }
}

void tCommonBaseVictory::mOnRegistered()
{
    auto* state = new tCommonBaseVictoryState;
    if (!mAddVictoryState(state)) {
        delete state;
        return;
    }
    mChangeState<tCommonBaseVictoryState>();
}

void tCommonBaseVictoryState::mChargeLoss(const tShipInfo& ship, std::int32_t charged)
{
    const auto* team = fRoster ? dynamic_cast<const tCommonTeam*>(fRoster->mGetTeam(charged)) : nullptr;
    if (!team || !mCounted(ship) || !fTeam || charged != fTeam->mGetIndex()) {
        return;
    }
    gFreeForAllRecord.mAddLoss(charged);
    if (team->mGetShipsAdded() != gFreeForAllRecord.mGetLosses(charged)) {
        return;
    }
    fRoster->mShowText(charged, kEliminatedText, kCardParameter, nullptr);
    gScriptInterface.mSetTeamResult(charged, kResultLost);
    gFreeForAllRecord.mSetAlive(charged, false);
    gFreeForAllRecord.mCheckLastSideStanding();
}

void tCommonBaseVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    // A ship captured earlier and then destroyed is charged to nobody.
    if (ship && ship->mGetOwnerTeam() == ship->mGetStartTeam()) {
        mChargeLoss(*ship, ship->mGetOwnerTeam());
    }
}

void tCommonBaseVictoryState::mOnShipCaptured(tShipInfo* ship)
{
    if (ship) {
        mChargeLoss(*ship, ship->mGetStartTeam());
    }
}

void tCommonBaseVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (ship) {
        mChargeLoss(*ship, ship->mGetOwnerTeam());
    }
}

void tCommonBaseVictoryState::mOnTeamLeft(std::int32_t /*a0*/, std::int32_t leavingTeam)
{
    if (fTeam && leavingTeam == fTeam->mGetIndex()) {
        gFreeForAllRecord.mSetAlive(leavingTeam, false);
        gFreeForAllRecord.mCheckLastSideStanding();
    }
}

std::int32_t tCommonBaseVictoryState::mGetResult(std::int32_t team)
{
    const auto* common = fRoster ? dynamic_cast<const tCommonTeam*>(fRoster->mGetTeam(team)) : nullptr;
    if (!common) {
        return 2;
    }
    return common->mGetShipsAdded() == gFreeForAllRecord.mGetLosses(team) ? 3 : 1;
}

namespace nArena {

std::int32_t tFreeForAllMission::mChooseMapVariant(const tMissionSetup& /*setup*/)
{
    return 1;
}

void tFreeForAllMission::mAddTeam(const tTeamRecord& record)
{
    if (fRoster) {
        mAddTeamBySide(*fRoster, record, typeid(tCommonTeam), &gFreeForAllRecord);
    }
}

void tFreeForAllMission::mStartMission()
{
    const bool alreadyStarted = mIsStarted();
    tScript::mStartMission();
    if (alreadyStarted || !fRoster) {
        return;
    }
    mLoadSideRelations(*fRoster);
    gFreeForAllRecord.mCheckLastSideStanding();
}

}  // namespace nArena
