// tTeamInfo: initialisation, start, the event filter, ship requests and ship creation, lookups and
// counts, relations, end reasons and the hail menu.
#include "Team/TeamInfo.h"

#include <algorithm>
#include <climits>
#include <new>

#include "Actor/ActorRegistry.h"
#include "ClassRegistry/ClassAllocator.h"
#include "ClassRegistry/DynamicAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionSetup.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Network/NetMsgClass.h"
#include "Ship/ShipInfo.h"
#include "Ship/ShipRequest.h"
#include "Team/TeamRoster.h"
#include "platform/DebugOutput.h"

// Runs one team of a mission: it asks the host for ships, files the script objects that stand for
// them, finds them again, and keeps relations, the result and the hail menu. The request forms all
// end in mSubmitRequest, which completes a request and passes it to mAddShip, where the host's
// answer decides whether an object is made. The team owns the ships in fShipList; mFileShip and
// mDeleteListedShip change that list and fHostIndex together. mInit has to come before requests,
// which take race, team index and script identifiers from it.
REGISTER_CLASS_ALLOCATOR(tTeamInfo);

tTeamInfo::tTeamInfo()
{
    for (float& weight : fWeights) {
        weight = 1.0f;
    }
    // -1 means no level is open: mAnswerHail then ignores the ship, and mSetHailLevel has no old
    // options to withdraw.
    for (std::int32_t& level : fHailLevels) {
        level = -1;
    }
}

tTeamInfo::~tTeamInfo()
{
    mDeleteShips();
}

// Reads the list afresh each round and works from the back. No other pointer has to move, and of
// ships that share a host identifier the first one goes last, so the index can count down without
// being marked stale.
void tTeamInfo::mDeleteShips()
{
    while (!fShipList.empty()) {
        mDeleteListedShip(fShipList.end() - 1);
    }
}

// Takes an iterator that must point at a listed ship. The ship leaves the list and the index
// before it is deleted, because fHostIndex.mRemove still reads its host identifier and its
// destructor should not find it listed.
void tTeamInfo::mDeleteListedShip(std::vector<tShipInfo*>::iterator at)
{
    tShipInfo* ship = *at;
    fShipList.erase(at);
    fHostIndex.mRemove(ship);
    // Cuts the ship's link to the index, so that it cannot mark the index stale from now on.
    ship->mSetListedIn(nullptr);
    // Its destructor frees its registry slot, if it holds one; handles to it read as none from then
    // on, the player ship of any team that had it (a captured ship can be another team's) among them.
    tActor::mDeleteActor(ship);
}

void tTeamInfo::mInit(std::int32_t index, std::int32_t race, bool human, std::int32_t side)
{
    fRace = race;
    fStarted = 0;
    // Each team numbers its ships from its own block: team 0 starts at 1, team 2 at 2 *
    // kShipIDStride + 1. Identifiers of two teams stay apart as long as a team files no more than
    // kShipIDStride ships.
    fNextScriptID = index * kShipIDStride + 1;
    fHuman = human ? 1 : 0;
    fTeamIndex = index;
    fSide = side;
    // Guards the array write; a team with an index out of range simply gets no relation to itself.
    if (mIsTeamIndex(index)) {
        fRelations[index] = kRelationSelf;
    }
}

// Registers the team, then its ships, and only then calls the start hooks, so a hook that runs in
// the second loop can already reach the other ships through the registry.
void tTeamInfo::mStart()
{
    tActorRegistry::mRegister(this);
    // Registration hooks may file further ships: walk by index.
    for (std::size_t i = 0; i < fShipList.size(); ++i) {
        tActorRegistry::mRegister(fShipList[i]);
    }
    // The size is read again each round, so ships filed by the registration hooks or by an earlier
    // mOnStart are started too.
    for (std::size_t i = 0; i < fShipList.size(); ++i) {
        fShipList[i]->mOnStart();
    }
    // Set last: until then mAssignGroup still hands out separate groups, also to ships requested
    // from the hooks above.
    fStarted = 1;
}

void tTeamInfo::mOnEvent(tShipInfo* ship, tScriptEvent& event)
{
    // Once a result is stored the team takes no more events, hail choices and timers included.
    if (fEndReason != 0) {
        return;
    }
    // A hail option chosen for one of this team's ships is answered from the menu of the team
    // whose player chose it; the state sees the event afterwards.
    if (event.fCode == kEvHailChosen && mFindShipByHostID(event.fA[1])) {
        // fA[1] is the ship's host identifier, fA[3] the team that chose and fA[0] the option. The
        // chooser can be a different team from the one that lists the ship.
        if (tTeamInfo* chooser = fRoster ? fRoster->mGetTeam(event.fA[3]) : nullptr) {
            chooser->mAnswerHail(event.fA[1], event.fA[0]);
        }
    }
    // A timer carries in fA[1] the index of the state it was meant for. One set for state 3 is
    // dropped while state 2 is current; -1 passes in any state, and so does any timer while there
    // is no current state.
    if (event.fCode == kEvTimer && event.fA[1] != -1 && fCurrentState &&
        fCurrentState->mGetIndex() != event.fA[1]) {
        nPlatform::mDebugOutput(
            "A event meant for a particular state went off, but we are not in that state\n");
        return;
    }
    tActor::mOnEvent(ship, event);
}

namespace {

// Requests of one call to mRequestShips; at most kMaxGroupRequests - 1 are submitted.
constexpr std::int32_t kMaxGroupRequests = 12;
// The last start slot of a map (slot 20 means none).
constexpr std::int32_t kLastStartSlot = kNoStartSlot - 1;
// Groups a slot's later ships take in turn once its first ship holds 0x90.
constexpr std::int32_t kGroupOrder[] = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x00};
// Given to the first ship of a slot, and again when no other group is free.
constexpr std::int32_t kFirstGroup = 0x90;

// The walk that places the ships of one call around the first one's cell:
// (0, 0), (0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (-1, -2), (0, -2), ...
class tPlacementSpiral {
public:
    // Moves the cell to the next ship's place.
    void mStep(std::int32_t& column, std::int32_t& row, std::int32_t& secondColumn, std::int32_t& secondRow)
    {
        // A new side of the ring begins: pick its direction and set how many steps it has.
        if (fCount == 0) {
            // Four sides close a ring, and the next ring's sides are two cells longer: 2 steps,
            // then 4.
            if (fDirection > 3) {
                fDirection = 0;
                fLeg += 2;
            }
            static constexpr std::int32_t kTurns[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {0, -1}};
            fStep[0] = kTurns[fDirection][0];
            fStep[1] = kTurns[fDirection][1];
            fCount = fLeg;
        }
        // Both cells move by the same step, so the second keeps its distance from the first.
        column += fStep[0];
        row += fStep[1];
        secondColumn += fStep[0];
        secondRow += fStep[1];
        // True only on the first step of a side. The first side of a ring starts with one step
        // outward and then turns along the ring: (0, 0) goes to (0, -1), and the next step of (1,
        // 0) leads to (1, -1).
        if (fCount == fLeg) {
            if (fDirection == 0) {
                fStep[0] = 1;
                fStep[1] = 0;
            }
            ++fDirection;
        }
        --fCount;
    }

private:
    std::int32_t fLeg = 2;
    std::int32_t fCount = 0;
    std::int32_t fDirection = 0;
    std::int32_t fStep[2] = {0, 0};
};

// Whether the script object of a request's class can be created: -2 a plain ship, any other
// identifier a ship class the class registry knows. Answered without creating an object.
bool mCanCreateShipObject(std::int32_t classID)
{
    return classID == kPlainShipClassID ||
           tDynamicAllocator::mInstance()->mKindOfClassID(classID) == tShipInfo::kAllocatedKind;
}

// The script object for a request's class (see mCanCreateShipObject); none when it cannot be made.
tShipInfo* mCreateShipObject(std::int32_t classID)
{
    if (classID == kPlainShipClassID) {
        // A failed allocation gives null instead of an exception, which mAddShip turns into a
        // refused request.
        return new (std::nothrow) tShipInfo;
    }
    tAllocatedClass* created = tDynamicAllocator::mInstance()->mCreateByID(classID);
    tShipInfo* ship = dynamic_cast<tShipInfo*>(created);
    // An object that is not a ship would have no owner after the cast fails, so it is freed here.
    if (created && !ship) {
        delete created;
    }
    return ship;
}

}  // namespace

static_assert(tRequestedShip::kOwnRace == kTeamRace, "a description's own race is the requests' own race");

// Returns how many ships were really made: 0 or 1 for a named ship, otherwise anything up to
// fCount.
std::int32_t tTeamInfo::mRequestShips(const tRequestedShip& ship)
{
    const std::type_info& shipClass = ship.fClass ? *ship.fClass : typeid(tShipInfo);
    // A design decides the form. With one set, the count, value budget, hull-class window,
    // generation and race of the description are not used.
    if (ship.fDesign) {
        return mRequestShip(shipClass, ship.fDesign, ship.fStartSlot, ship.fRecordValue, ship.fCustomID,
                            ship.fColumn, ship.fRow, ship.fSecondColumn, ship.fSecondRow, ship.fName,
                            ship.fFlags)
                   ? 1
                   : 0;
    }
    const std::size_t before = fShipList.size();
    mRequestShips(shipClass, ship.fCount, ship.fValueBudget, ship.fMinHullClass, ship.fMaxHullClass,
                  ship.fGeneration, ship.fStartSlot, ship.fCustomID, ship.fColumn, ship.fRow,
                  ship.fSecondColumn, ship.fSecondRow, ship.fName, ship.fFlags, ship.fRace);
    // The call above returns nothing, so the growth of the list tells how many requests the host
    // accepted.
    return static_cast<std::int32_t>(fShipList.size() - before);
}

bool tTeamInfo::mRequestShip(const std::type_info& classType, const char* designName, std::int32_t startSlot,
                             std::int32_t recordValue, std::int32_t customID, std::int32_t column,
                             std::int32_t row, std::int32_t secondColumn, std::int32_t secondRow,
                             const char* shipName, std::int32_t flags)
{
    tShipRequest request;
    request.mInit();
    request.fDesignName = designName;
    request.fShipName = shipName;
    request.fFlags = flags;
    request.fRecordValue = recordValue;
    request.fMaxHullClass = kNoClassType;
    return mSubmitRequest(classType, request, startSlot, customID, column, row, secondColumn, secondRow,
                          kTeamRace);
}

// A group of one, always of the team's own race; mRequestShipOfClass is the form that takes a
// race.
void tTeamInfo::mRequestGeneratedShip(const std::type_info& classType, std::int32_t valueBudget,
                                      std::int32_t minHullClass, std::int32_t maxHullClass,
                                      std::int32_t generation, std::int32_t startSlot, std::int32_t customID,
                                      std::int32_t column, std::int32_t row, std::int32_t secondColumn,
                                      std::int32_t secondRow, const char* shipName, std::int32_t flags)
{
    mRequestShips(classType, 1, valueBudget, minHullClass, maxHullClass, generation, startSlot, customID,
                  column, row, secondColumn, secondRow, shipName, flags, kTeamRace);
}

void tTeamInfo::mRequestShips(const std::type_info& classType, std::int32_t count, std::int32_t valueBudget,
                              std::int32_t minHullClass, std::int32_t maxHullClass, std::int32_t generation,
                              std::int32_t startSlot, std::int32_t customID, std::int32_t column,
                              std::int32_t row, std::int32_t secondColumn, std::int32_t secondRow,
                              const char* shipName, std::int32_t flags, std::int32_t race)
{
    // Too large a group is refused whole and not cut down: 11 asks for eleven ships, 12 for none.
    // Zero or less gets past this check, fills no request and is stopped in mSubmitRequests.
    if (count >= kMaxGroupRequests) {
        return;
    }
    tShipRequest requests[kMaxGroupRequests];
    for (std::int32_t i = 0; i < kMaxGroupRequests; ++i) {
        requests[i].mInit();
    }
    for (std::int32_t i = 0; i < count; ++i) {
        requests[i].fValueBudget = valueBudget;
        requests[i].fMinHullClass = minHullClass;
        requests[i].fMaxHullClass = maxHullClass;
        requests[i].fGenerationParameter = generation;
        requests[i].fShipName = shipName;
        requests[i].fFlags = flags;
        requests[i].fRecordValue = 0;
    }
    mSubmitRequests(classType, count, requests, startSlot, customID, column, row, secondColumn, secondRow,
                    race);
}

// The array belongs to the caller and must hold at least count initialised requests;
// mSubmitRequest writes into them.
void tTeamInfo::mSubmitRequests(const std::type_info& classType, std::int32_t count, tShipRequest* requests,
                                std::int32_t startSlot, std::int32_t customID, std::int32_t column,
                                std::int32_t row, std::int32_t secondColumn, std::int32_t secondRow,
                                std::int32_t race)
{
    if (!requests || count <= 0) {
        return;
    }
    // With a start slot the cells come from two letters on the map, replacing those passed in:
    // slot 0 looks for 'G' and 'g', slot 3 for 'J' and 'j', slot 19 for 'Z' and 'z'.
    if (startSlot != kNoStartSlot) {
        gScriptInterface.mFindMapChar(static_cast<char>('G' + startSlot), column, row);
        gScriptInterface.mFindMapChar(static_cast<char>('g' + startSlot), secondColumn, secondRow);
    }
    tPlacementSpiral spiral;
    for (std::int32_t i = 0; i < count; ++i) {
        // A refused ship does not stop the group: the next one still moves on, and the refused
        // ship's place stays empty.
        mSubmitRequest(classType, requests[i], startSlot, customID, column, row, secondColumn, secondRow,
                       race);
        // Without a slot the ships spread out by cell, otherwise by slot: four ships from slot 17
        // take 17, 18, 19 and 19.
        if (startSlot == kNoStartSlot) {
            // The walk continues from the cell as it was passed in, since mSubmitRequest corrects
            // only its own copies. A second cell of -1 rises to 0 at most within eleven ships, so
            // it goes on standing for the start cell.
            spiral.mStep(column, row, secondColumn, secondRow);
        } else if (startSlot < kLastStartSlot) {
            // A group never runs past the last slot: slot 20 would mean "no slot" for the rest.
            ++startSlot;
        }
    }
}

bool tTeamInfo::mSubmitRequest(const std::type_info& classType, tShipRequest& request, std::int32_t startSlot,
                               std::int32_t customID, std::int32_t column, std::int32_t row,
                               std::int32_t secondColumn, std::int32_t secondRow, std::int32_t race)
{
    // The start cell is corrected first because the second falls back on it. Column 0, row 5 and a
    // second cell of (-1, -1) become (1, 5) and (1, 5), sent below as (0, 4) for both, since the
    // request counts cells from 0.
    if (startSlot == kNoStartSlot) {
        column = column < 1 ? 1 : column;
        row = row < 1 ? 1 : row;
        secondColumn = secondColumn < 1 ? column : secondColumn;
        secondRow = secondRow < 1 ? row : secondRow;
    }
    // kTeamRace is a placeholder that becomes the team's race here; any other value goes to the
    // host as it is.
    request.fRace = race == kTeamRace ? fRace : race;
    request.fTeam = fTeamIndex;
    request.fStartSlot = startSlot;
    request.fStartColumn = column - 1;
    request.fStartRow = row - 1;
    request.fSecondColumn = secondColumn - 1;
    request.fSecondRow = secondRow - 1;
    request.fScriptID = fNextScriptID;
    request.fExistingShip = 0;
    request.fCustomID = customID;
    request.fClassID = tDynamicAllocator::mInstance()->mFindClassID(classType);
    request.fHuman = fHuman;
    if (startSlot != kNoStartSlot) {
        // Has to happen before mAddShip, which hands the flags to the host and to the script
        // object.
        mAssignGroup(request.fFlags, startSlot);
    }
    if (!mAddShip(request)) {
        return false;
    }
    // Counted up only on success, so a refused request leaves its script identifier to the next
    // ship.
    ++fNextScriptID;
    return true;
}

void tTeamInfo::mAssignGroup(std::int32_t& flags, std::int32_t startSlot) const
{
    // Separate groups are for ships that ask for one and are requested before the team has
    // started; the rest share the first group.
    if ((flags & kShipFlagWantsGroup) == 0 || fStarted) {
        flags |= kFirstGroup;
        return;
    }
    // A group the mission chose itself is kept.
    if ((flags & kShipFlagGroupMask) != 0) {
        return;
    }
    // Judges by the ships already filed in the same slot. This works for ships requested one after
    // another because each is filed, with its final flags, before the next one picks a group.
    auto taken = [this, startSlot](std::int32_t group) {
        for (const tShipInfo* ship : fShipList) {
            if (ship->mGetStartSlot() == startSlot && (ship->mGetFlags() & kShipFlagGroupMask) == group) {
                return true;
            }
        }
        return false;
    };
    if (!taken(kFirstGroup)) {
        flags |= kFirstGroup;
        return;
    }
    // With 0x90 and 0x10 taken the next ship gets 0x20. The ninth ship of a slot gets 0x00, that
    // is no group bits at all, and a tenth falls through to 0x90 again.
    for (std::int32_t group : kGroupOrder) {
        if (!taken(group)) {
            // The group bits are known to be clear at this point, so adding the new ones cannot
            // mix two groups.
            flags |= group;
            return;
        }
    }
    flags |= kFirstGroup;
}

bool tTeamInfo::mAddShip(tShipRequest& request)
{
    // A request whose class cannot be created is refused before the host creates a ship that no
    // script object would ever stand for. The script object is made only once the host has
    // accepted, so that a refused request leaves nothing behind: a ship class that counts its
    // ships in its constructor counts only the ships that exist.
    if (!mCanCreateShipObject(request.fClassID)) {
        return false;
    }
    gScriptInterface.mCreateShip(request);
    // The host answers in the request itself. kNoClassType as hull class means that it made no
    // ship; the name, cells and value are read only after this check.
    if (request.fHullClass == kNoClassType) {
        return false;
    }
    tShipInfo* ship = mCreateShipObject(request.fClassID);
    if (!ship) {
        return false;
    }
    ship->mInit(fTeamIndex, fRace, request.fScriptID, request.fStartSlot, request.fCustomID, request.fName,
                request.fStartColumn, request.fStartRow, request.fSecondColumn, request.fSecondRow,
                request.fFlags);
    // Filed after mInit, because mAssignGroup reads the start slot and flags of the listed ships.
    // From here on the team owns the object.
    mFileShip(ship);
    ship->mSetHullClass(request.fHullClass);
    ship->mSetBPV(request.fValue);
    mAddBPV(request.fValue);
    return true;
}

void tTeamInfo::mAddBPV(std::int32_t value)
{
    // Added in 64 bits and then held within the 32-bit range: INT32_MAX plus 5 stays INT32_MAX,
    // where a plain 32-bit addition would overflow.
    const std::int64_t sum = static_cast<std::int64_t>(fTotalBPV) + value;
    fTotalBPV = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

bool tTeamInfo::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    // A missing design becomes an empty name and not null, since null would make mRequestShips
    // generate a ship instead. The record's team index serves as the start slot.
    return mRequestShips({.fDesign = record->fDesignName ? record->fDesignName : "",
                          .fStartSlot = record->fTeamIndex,
                          .fRecordValue = record->fRecordValue,
                          .fName = record->fShipName ? record->fShipName : "",
                          .fFlags = kShipFlagsFleet}) == 1;
}

// Only stores the result, here and in the roster's table; mSetResult is the form that can also set
// off the final report.
void tTeamInfo::mStoreResult(std::int32_t endReason)
{
    fEndReason = endReason;
    if (fRoster) {
        fRoster->mSetResultEntry(fTeamIndex, endReason);
    }
}

void tTeamInfo::mSetResult(std::int32_t endReason)
{
    mStoreResult(endReason);
    // Needs a real end reason, a victory object and a roster. The report is made with or without
    // authority, but only the side with authority notes that the team has been reported.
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
    // May rebuild the index first, although this method is const.
    return fHostIndex.mFind(hostID, fShipList);
}

// Ships of one group request share their custom identifier, so this finds the one filed first.
// Searching for -1 finds the first ship that has none.
tShipInfo* tTeamInfo::mFindShipByCustomID(std::int32_t customID) const
{
    for (tShipInfo* ship : fShipList) {
        if (ship->mGetCustomID() == customID) {
            return ship;
        }
    }
    return nullptr;
}

void tTeamInfo::mSetPlayerShip(tShipInfo* ship)
{
    fPlayerShip = ship;
}

// Hands the ship over to the team, which deletes it later; null is ignored. The order of filing
// matters, as lookups return the first match.
void tTeamInfo::mFileShip(tShipInfo* ship)
{
    if (ship) {
        fShipList.push_back(ship);
        fHostIndex.mAdd(ship);
        // Gives the ship the index to mark as stale when its host identifier changes while it is
        // listed.
        ship->mSetListedIn(&fHostIndex);
    }
}

tShipIterator tTeamInfo::mGetShips() const
{
    tShipIterator ships;
    // Covers the ships listed at this moment; one filed later is not part of the walk.
    ships.mInit(fShipList.begin(), fShipList.end());
    return ships;
}

// Deletes the ship as well, so the caller's pointer is dead afterwards. A pointer that is not in
// the list, null included, does nothing.
void tTeamInfo::mRemoveShip(tShipInfo* ship)
{
    const auto at = std::find(fShipList.begin(), fShipList.end(), ship);
    if (at != fShipList.end()) {
        mDeleteListedShip(at);
    }
}

std::vector<tShipHostIndex::tEntry>::iterator tShipHostIndex::mLowerBound(std::int32_t hostID)
{
    // The entries are kept sorted by identifier, so the place found is either the entry itself or
    // where a new one belongs.
    return std::lower_bound(fEntries.begin(), fEntries.end(), hostID,
                            [](const tEntry& entry, std::int32_t id) { return entry.fHostID < id; });
}

tShipInfo* tShipHostIndex::mFind(std::int32_t hostID, const std::vector<tShipInfo*>& list)
{
    // Rebuilds by adding the whole list again. The count must be zero first because mAdd raises
    // it, and the stale mark must be cleared first because mAdd files nothing while it is set.
    if (fStale || fListed != list.size()) {
        fEntries.clear();
        fListed = 0;
        fStale = false;
        for (tShipInfo* ship : list) {
            mAdd(ship);
        }
    }
    const auto at = mLowerBound(hostID);
    return at != fEntries.end() && at->fHostID == hostID ? at->fFirst : nullptr;
}

void tShipHostIndex::mAdd(tShipInfo* ship)
{
    // Counted even while stale, so that fListed keeps following the length of the list.
    ++fListed;
    if (fStale) {
        return;  // the next lookup reads the whole list
    }
    const std::int32_t hostID = ship->mGetHostID();
    const auto at = mLowerBound(hostID);
    if (at != fEntries.end() && at->fHostID == hostID) {
        ++at->fCount;  // a later ship with the same identifier: the first one stays
    } else {
        fEntries.insert(at, tEntry{hostID, 1, ship});
    }
}

// Reads the ship's identifier, so the ship must still exist. With identifiers 7, 7 and 9 listed,
// removing the second 7 lowers the count to 1, removing 9 erases its entry, and removing the first
// 7 while the other remains marks the index stale.
void tShipHostIndex::mRemove(const tShipInfo* ship)
{
    --fListed;
    if (fStale) {
        return;
    }
    const std::int32_t hostID = ship->mGetHostID();
    const auto at = mLowerBound(hostID);
    if (at == fEntries.end() || at->fHostID != hostID) {
        fStale = true;  // not as the index has it: read the list again
    } else if (at->fFirst != ship) {
        --at->fCount;
    } else if (at->fCount == 1) {
        fEntries.erase(at);
    } else {
        fStale = true;  // the next ship with that identifier is found in the list
    }
}

std::int32_t tTeamInfo::mCountShipsInPlay() const
{
    const tShipInPlayEval inPlay;
    tShipIterator ships = mGetShips();
    // The filter is passed by address, so it is declared before the iterator and outlives the
    // walk.
    ships.mAddFilter(&inPlay);
    std::int32_t count = 0;
    for (; ships.mCurrent(); ships.mAdvance()) {
        ++count;
    }
    return count;
}

// Counts by owner and not by list: a captured ship can stand in another team's list, so the lists
// of all teams are walked. Without a roster the answer is 0.
std::int32_t tTeamInfo::mCountOwnedShipsInPlay() const
{
    if (!fRoster) {
        return 0;
    }
    const tShipInPlayEval inPlay;
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < kMaxTeams; ++i) {
        if (const tTeamInfo* team = fRoster->mGetTeam(i)) {
            tShipIterator ships = team->mGetShips();
            ships.mAddFilter(&inPlay);
            for (; ships.mCurrent(); ships.mAdvance()) {
                count += ships.mCurrent()->mGetOwnerTeam() == fTeamIndex ? 1 : 0;
            }
        }
    }
    return count;
}

// Also true for a team without ships.
bool tTeamInfo::mAllShipsConfirmed() const
{
    for (const tShipInfo* ship : fShipList) {
        if (!ship->mHasStatus(kShipCreated)) {
            return false;
        }
    }
    return true;
}

// Sets this team's view of the other one only, and tells the host. An index out of range changes
// nothing and sends nothing.
void tTeamInfo::mSetRelation(std::int32_t other, eRelation relation, eStance stance, float weight)
{
    if (!mIsTeamIndex(other)) {
        return;
    }
    fRelations[other] = relation;
    fStances[other] = stance;
    fWeights[other] = weight;
    tShipSystemsInfo message(kCmdSetRelation);
    message.fA[0] = relation;
    message.fA[1] = fTeamIndex;
    message.fA[2] = other;
    message.fA[3] = stance;
    message.mSetBFloat(0, weight);
    gScriptInterface.mSendMsg(message);
}

std::int32_t tTeamInfo::mGetRelation(std::int32_t other) const
{
    return mIsTeamIndex(other) ? fRelations[other] : 0;
}

std::int32_t tTeamInfo::mGetStance(std::int32_t other) const
{
    return mIsTeamIndex(other) ? fStances[other] : 0;
}

float tTeamInfo::mGetWeight(std::int32_t other) const
{
    // 0 stands for an index out of range; a valid team that was never set has the constructor's
    // 1.0.
    return mIsTeamIndex(other) ? fWeights[other] : 0.0f;
}

void tTeamInfo::mResetOrders()
{
    for (tShipInfo* ship : fShipList) {
        ship->mResetOrders();
    }
}

// A result the team already has is kept. fLeft is set first, so whatever mSetResult reports
// already finds the team marked as gone.
void tTeamInfo::mMarkLeft()
{
    fLeft = 1;
    if (fEndReason == 0) {
        mSetResult(kEndLeftLost);
    }
}

// Slots fill from the front and 0 marks a free one, so the first 0 ends the search; a ship's
// identifier must therefore not be 0. Returns -1 when the ship is unknown and add is false, or
// when the slots are full.
std::int32_t tTeamInfo::mHailShipSlot(std::int32_t ship, bool add)
{
    for (std::int32_t slot = 0; slot < kHailSlots; ++slot) {
        if (fHailShips[slot] == ship) {
            return slot;
        }
        if (fHailShips[slot] == 0) {
            if (!add) {
                return -1;
            }
            fHailShips[slot] = ship;
            return slot;
        }
    }
    return -1;
}

std::vector<tHailEntry>* tTeamInfo::mHailEntries(std::int32_t level, std::int32_t slot)
{
    // One number stands for level and slot together. It is unique because a slot is below
    // kHailSlots.
    const auto found = fHailMenu.find(level * kHailSlots + slot);
    return found == fHailMenu.end() ? nullptr : &found->second;
}

void tTeamInfo::mAddHailEntry(std::int32_t level, std::int32_t nextLevel, std::int32_t ship,
                              std::int32_t option, std::int32_t reply, std::int32_t secondReply,
                              std::int32_t displayParameter)
{
    // Tested before a slot is claimed, so an entry with a bad level uses none up.
    if (level < 0 || level >= kHailLevels) {
        return;
    }
    const std::int32_t slot = mHailShipSlot(ship, true);
    if (slot < 0) {
        return;
    }
    tHailEntry entry;
    entry.mInit(nextLevel, fTeamIndex, ship, option, reply, secondReply, displayParameter);
    // The entry is only stored here. Players see its option once mSetHailLevel opens that level.
    fHailMenu[level * kHailSlots + slot].push_back(entry);
}

// Gives -1 both for a ship without a slot and for one whose menu has no open level.
std::int32_t tTeamInfo::mGetHailLevel(std::int32_t ship) const
{
    for (std::int32_t slot = 0; slot < kHailSlots && fHailShips[slot] != 0; ++slot) {
        if (fHailShips[slot] == ship) {
            return fHailLevels[slot];
        }
    }
    return -1;
}

// Moves a ship's menu in a fixed order: withdraw the old options, announce the close, store the
// new level, make the new offers, announce the opening. Negative levels are refused, so a menu
// cannot be closed this way; naming the current level withdraws its options and offers them again.
void tTeamInfo::mSetHailLevel(std::int32_t ship, std::int32_t level, std::int32_t value)
{
    if (level < 0 || level >= kHailLevels) {
        return;
    }
    const std::int32_t slot = mHailShipSlot(ship, false);
    if (slot < 0) {
        return;
    }
    // Entries are copied out before any message goes: the posted events may reach mission code
    // that adds entries to the same menu.
    auto entriesAt = [this, slot](std::int32_t at) {
        const std::vector<tHailEntry>* entries = mHailEntries(at, slot);
        return entries ? *entries : std::vector<tHailEntry>();
    };
    tScriptEvent notice;
    notice.fCode = kEvCode200000;
    notice.fA[0] = fTeamIndex;
    notice.fA[3] = value;

    const std::int32_t current = fHailLevels[slot];
    if (current >= 0) {
        for (const tHailEntry& entry : entriesAt(current)) {
            // Searched through the roster because the ship may be in another team's list. An entry
            // whose ship is no longer found is passed over.
            if (tShipInfo* offering = fRoster ? fRoster->mFindShipByHostID(entry.fShip) : nullptr) {
                offering->mWithdrawHailOption(fTeamIndex, entry.fOption);
            }
        }
        notice.fA[1] = current;
        notice.fA[2] = 0;
        // Posted while the old level is still stored, with fA[2] as 0 for closing; the second
        // notice carries 1 for opening.
        tActorRegistry::mPost(notice);
    }
    // Stored before the offers, so an answer or a handler that follows them already works on the
    // new level.
    fHailLevels[slot] = level;
    for (const tHailEntry& entry : entriesAt(level)) {
        if (tShipInfo* offering = fRoster ? fRoster->mFindShipByHostID(entry.fShip) : nullptr) {
            offering->mOfferHailOption(fTeamIndex, entry.fOption, 0, -1);
        }
    }
    notice.fA[1] = level;
    notice.fA[2] = 1;
    tActorRegistry::mPost(notice);
}

void tTeamInfo::mAnswerHail(std::int32_t ship, std::int32_t option)
{
    const std::int32_t slot = mHailShipSlot(ship, false);
    if (slot < 0 || fHailLevels[slot] < 0) {
        return;
    }
    const std::vector<tHailEntry>* found = mHailEntries(fHailLevels[slot], slot);
    // Copied because mShowText and mSetHailLevel below may lead to code that changes this menu
    // while the loop runs.
    const std::vector<tHailEntry> entries = found ? *found : std::vector<tHailEntry>();
    for (const tHailEntry& entry : entries) {
        // One option may have several matching entries. Each shows its reply in turn until one
        // names a next level.
        if (entry.fOption != option || entry.fShip != ship) {
            continue;
        }
        if (entry.fReply != -1 && fRoster) {
            const std::int32_t text =
                entry.fSecondReply != -1 ? fRoster->mRandom(entry.fReply, entry.fSecondReply) : entry.fReply;
            fRoster->mShowText(entry.fTeam, text, entry.fDisplayParameter, nullptr);
        }
        if (entry.fNextLevel >= 0) {
            mSetHailLevel(ship, entry.fNextLevel, option);
            // The remaining entries belong to the level that was just left, so they must not be
            // answered any more.
            return;
        }
    }
}

tShipInfo* tTeamInfo::mGetShipAt(std::int32_t n) const
{
    // Counts from 1: n = 3 is the ship at index 2, while 1, 0 and negative numbers all mean the
    // first. Past the end, or with an empty list, the result is null.
    const std::size_t index = n > 1 ? static_cast<std::size_t>(n) - 1 : 0;
    return index < fShipList.size() ? fShipList[index] : nullptr;
}

void tTeamInfo::mRequestShipOfClass(const std::type_info& classType, std::int32_t valueBudget,
                                    std::int32_t hullClass, std::int32_t generation, std::int32_t startSlot,
                                    std::int32_t customID, std::int32_t column, std::int32_t row,
                                    std::int32_t secondColumn, std::int32_t secondRow, const char* shipName,
                                    std::int32_t flags, std::int32_t race)
{
    // The same class serves as lower and upper bound, which narrows the window to exactly that
    // hull class.
    mRequestShips(classType, 1, valueBudget, hullClass, hullClass, generation, startSlot, customID, column,
                  row, secondColumn, secondRow, shipName, flags, race);
}
