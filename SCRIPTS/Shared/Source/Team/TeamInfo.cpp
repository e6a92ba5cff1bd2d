// tTeamInfo: initialisation, start, the event filter, ship lookups and counts, end reasons.
#include "Team/TeamInfo.h"

#include "Actor/ActorRegistry.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamRoster.h"
#include "platform/DebugOutput.h"

REGISTER_CLASS_ALLOCATOR(tTeamInfo);

tTeamInfo::tTeamInfo()
{
    for (float& weight : fWeights) {
        weight = 1.0f;
    }
}

tTeamInfo::~tTeamInfo()
{
    while (!fShipList.empty()) {
        tShipInfo* ship = fShipList.back();
        fShipList.pop_back();
        delete ship;
    }
}

void tTeamInfo::mInit(std::int32_t index, std::int32_t race, bool human, std::int32_t side)
{
    fRace = race;
    fStarted = 0;
    fNextScriptID = index * kShipIDStride + 1;
    fHuman = human ? 1 : 0;
    fTeamIndex = index;
    fSide = side;
    if (mIsTeamIndex(index)) {
        fRelations[index] = 1;   // a team stands to itself as the code letter '-'
    }
}

void tTeamInfo::mStart()
{
    tActorRegistry::mRegister(this);
    // Registration hooks may file further ships: walk by index.
    for (std::size_t i = 0; i < fShipList.size(); ++i) {
        tActorRegistry::mRegister(fShipList[i]);
    }
    for (std::size_t i = 0; i < fShipList.size(); ++i) {
        fShipList[i]->mOnStart();
    }
    fStarted = 1;
}

void tTeamInfo::mOnEvent(tShipInfo* ship, tScriptEvent& event)
{
    if (fEndReason != 0) {
        return;
    }
    // A chosen hail option is matched against the team's hail menu by the hail-menu code before
    // the state sees it; teams without that code pass it straight on.
    if (event.fCode == kEvTimer && event.fA[1] != -1 && fCurrentState &&
        fCurrentState->mGetIndex() != event.fA[1]) {
        nPlatform::mDebugOutput("A event meant for a particular state went off, but we are not in that state\n");
        return;
    }
    tActor::mOnEvent(ship, event);
}

bool tTeamInfo::mAddShipFromRecord(const tShipRecord* /*record*/)
{
    return false;
}

void tTeamInfo::mSetResult(std::int32_t endReason)
{
    fEndReason = endReason;
    if (fRoster) {
        fRoster->mSetResultEntry(fTeamIndex, endReason);
    }
    if (endReason != 0 && fVictory && fRoster) {
        const bool authority = gScriptInterface.mHasAuthority();
        fRoster->mFinalReport(fTeamIndex, false, authority);
        if (authority) {
            fReported = 1;
        }
    }
}

tShipInfo* tTeamInfo::mFindShipByScriptID(std::int32_t scriptID) const
{
    for (tShipInfo* ship : fShipList) {
        if (ship->mGetScriptID() == scriptID) {
            return ship;
        }
    }
    return nullptr;
}

tShipInfo* tTeamInfo::mFindShipByHostID(std::int32_t hostID) const
{
    for (tShipInfo* ship : fShipList) {
        if (ship->mGetHostID() == hostID) {
            return ship;
        }
    }
    return nullptr;
}

tShipInfo* tTeamInfo::mFindShipByCustomID(std::int32_t customID) const
{
    for (tShipInfo* ship : fShipList) {
        if (ship->mGetCustomID() == customID) {
            return ship;
        }
    }
    return nullptr;
}

void tTeamInfo::mFileShip(tShipInfo* ship)
{
    if (ship) {
        fShipList.push_back(ship);
    }
}

bool tTeamInfo::mAddExistingShip(std::int32_t /*scriptID*/, std::int32_t /*hostID*/, std::int32_t /*classID*/)
{
    return false;
}

void tTeamInfo::mRemoveShip(tShipInfo* ship)
{
    for (auto at = fShipList.begin(); at != fShipList.end(); ++at) {
        if (*at == ship) {
            fShipList.erase(at);
            // Compared by the object itself: a ship that never got a slot is deleted on its own
            // and can never take another actor's slot with it.
            if (!tActorRegistry::mUnregisterActor(ship)) {
                delete ship;
            }
            return;
        }
    }
}

std::int32_t tTeamInfo::mCountShipsInPlay() const
{
    std::int32_t count = 0;
    for (const tShipInfo* ship : fShipList) {
        count += ship->mIsInPlay() ? 1 : 0;
    }
    return count;
}

std::int32_t tTeamInfo::mCountOwnedShipsInPlay() const
{
    if (!fRoster) {
        return 0;
    }
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < kMaxTeams; ++i) {
        if (const tTeamInfo* team = fRoster->mGetTeam(i)) {
            for (const tShipInfo* ship : team->fShipList) {
                count += ship->mGetOwnerTeam() == fTeamIndex && ship->mIsInPlay() ? 1 : 0;
            }
        }
    }
    return count;
}

bool tTeamInfo::mAllShipsConfirmed() const
{
    for (const tShipInfo* ship : fShipList) {
        if (!ship->mHasStatus(kShipCreated)) {
            return false;
        }
    }
    return true;
}

std::int32_t tTeamInfo::mGetRelation(std::int32_t other) const
{
    return mIsTeamIndex(other) ? fRelations[other] : 0;
}

void tTeamInfo::mMarkLeft()
{
    fLeft = 1;
    if (fEndReason == 0) {
        mSetResult(kEndLeftLost);
    }
}
