// The six patrol team classes: ships from the host's records (the named ship of a human team, a
// generated mirror ship of a computer team), battle start, debrief texts and result record.
#include "PicketTeam.h"

#include "BattleRecords.h"
#include "PicketClasses.h"
#include "PicketTexts.h"

#include "Actor/ActorRegistry.h"
#include "Codes/Codes.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Ship/ShipRequest.h"
#include "Team/TeamResult.h"
#include "Team/TeamRoster.h"

#include <algorithm>

using namespace nPicket;

namespace {

constexpr std::int32_t kGenerationParameter = 15;
// An event bit the team subscribes at the start although no framework handler takes its event.
constexpr std::int32_t kEvUnhandledBit = 0x2000000;

// Hull-class offset d and highest hull class of the generated ships of teams 1 to 5.
constexpr std::int32_t kClassOffset[kTeamCount] = {0, 1, 2, 0, 1, 2};
constexpr std::int32_t kLowestClass = 3;
// Entry 0 only keeps the index aligned, as team 0 requests no mirror ship. The others are all
// above kLowestClass, as the clamping needs.
constexpr std::int32_t kHighestClass[kTeamCount] = {0, 9, 9, 12, 9, 9};

// Teams 1 to 3 mirror the player team's ships; teams 4 and 5 mirror the ships of teams 1 and 2,
// whose slots their mirror counters start below.
constexpr std::int32_t kMirroredTeam[kTeamCount] = {-1, 0, 0, 0, 1, 2};

// Takes a 64-bit value so that callers can subtract or add before clamping without overflow. The
// result fits 32 bits because both limits do.
std::int32_t mClamp(std::int64_t value, std::int32_t low, std::int32_t high)
{
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::max<std::int64_t>(value, low), high));
}

// Host records may hold null texts; an empty one takes their place, so the ship request never
// carries a null pointer.
const char* mTextOrEmpty(const char* text)
{
    return text ? text : "";
}

}  // namespace

// Starts one below the team's first slot because mAddShipFromRecord increments before use: team 2
// starts at 11 and its first ship gets 12.
template <std::int32_t kTeam, class tShip>
tBattleScoped<std::int32_t> tPicketTeam<kTeam, tShip>::fLastCustomID{kTeam * kShipsPerTeam - 1};

// Also one below the first value used: team 4 begins with ship 6, the first of team 1, team 5 with
// ship 12, the first of team 2, and teams 1 to 3 with ship 0.
template <std::int32_t kTeam, class tShip>
tBattleScoped<std::int32_t> tPicketTeam<kTeam, tShip>::fLastMirrorID{kTeam == 4   ? 5
                                                                     : kTeam == 5 ? 11
                                                                                  : -1};

template <std::int32_t kTeam, class tShip>
void tPicketTeam<kTeam, tShip>::mStart()
{
    tTeamInfo::mStart();
    const std::vector<tShipInfo*> ships = mGetShipList();
    // The first ship in the list becomes the player ship; the empty test must come before front().
    if (!ships.empty() && mIsHuman()) {
        ships.front()->mMakePlayerShip();
    }
    // First subscriptions for the damage, scan and stores handlers of the ship and team states,
    // which renew them after each event.
    for (tShipInfo* ship : ships) {
        ship->mSubscribe(kEvShipDamaged);
        ship->mSubscribe(kEvScan);
        ship->mSubscribe(kEvUnhandledBit);
        ship->mSubscribe(kEvStoresReport);
    }
    if (!mIsHuman()) {
        for (tShipInfo* ship : ships) {
            for (std::int32_t item = 0; item < 7; ++item) {
                ship->mSetSystem(item, 4);
            }
            // Team 0 never gets these order options, even when the computer runs it.
            if (kTeam != kPlayerTeam) {
                for (std::int32_t option = 0; option < 13; ++option) {
                    ship->mSetOrderOption(option, 1);
                }
            }
        }
    }
    // Looks ships up by identifier, not by list position: team 3 records 18, 19 and 20. An
    // identifier without a ship is skipped.
    for (std::int32_t k = 0; k < 3; ++k) {
        if (tShipInfo* ship = mFindShipByCustomID(kTeam * kShipsPerTeam + k)) {
            gBattleRecords.mRecordShip(ship, this);
        }
    }
}

template <std::int32_t kTeam, class tShip>
bool tPicketTeam<kTeam, tShip>::mAddShipFromRecord(const tShipRecord* record)
{
    // A null record uses up no identifier, since it returns before the counters move.
    if (!record) {
        return false;
    }
    const std::int32_t id = ++*fLastCustomID;
    // Advances for human teams too, and even if no ship results, so the nth record of this team
    // stays paired with the nth ship of the mirrored team.
    if (kTeam != kPlayerTeam) {
        ++*fLastMirrorID;
    }
    // Success is judged by growth of the ship list, so the size must be taken before the request.
    const std::size_t shipsBefore = mGetShipList().size();
    // Stays at this value for a computer team 0, which requests no ship but still has its slot
    // written below.
    std::int32_t hullClass = kNoClassType;
    if (mIsHuman()) {
        mRequestShips({.fClass = &typeid(tShip),
                       .fDesign = mTextOrEmpty(record->fDesignName),
                       .fStartSlot = kTeam,
                       .fRecordValue = record->fRecordValue,
                       .fCustomID = id,
                       .fName = mTextOrEmpty(record->fShipName),
                       .fFlags = kShipFlagsPatrolHuman});
        hullClass = record->fHullClass;
    } else if (kTeam != kPlayerTeam) {
        hullClass = mRequestMirrorShip(id);
    }
    // Only identifiers among the team's own six slots have a record.
    if (mIsOwnSlot(kTeam, id)) {
        gBattleRecords.mSetHullClass(id, hullClass);
    }
    return mGetShipList().size() > shipsBefore;
}

// Sizes a generated ship after the ship that fLastMirrorID points to, with a random share of 85 to
// 115 percent. The mirrored team's ship must already exist; otherwise the fixed fallback values
// apply.
template <std::int32_t kTeam, class tShip>
std::int32_t tPicketTeam<kTeam, tShip>::mRequestMirrorShip(std::int32_t customID)
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    const std::int32_t percent = roster ? roster->mRandom(85, 115) : 100;
    const float share = static_cast<float>(percent) * 0.01f;
    tTeamInfo* mirrored = roster ? roster->mGetTeam(kMirroredTeam[kTeam]) : nullptr;
    const tShipInfo* model = mirrored ? mirrored->mFindShipByCustomID(*fLastMirrorID) : nullptr;
    std::int32_t budget;
    std::int64_t hullClass;
    if (model) {
        // The budget comes from the mirrored team's total and the hull class from the one model
        // ship. A total of 125 at 110 percent gives 137. Class 6 mirrored by team 2 gives 6 - 2 =
        // 4 and a window of 3 to 5.
        budget = mTruncate(static_cast<double>(mirrored->mGetTotalBPV()) * static_cast<double>(share));
        hullClass = static_cast<std::int64_t>(model->mGetHullClass()) - kClassOffset[kTeam];
    } else {
        // Fallback without a model: the budget lies between 72 and 97. The class comes to 2 or 3,
        // which the clamp raises to 3, so the window is 3 to 4.
        budget = mTruncate(85.0 * static_cast<double>(share));
        hullClass = mTruncate(3.0 * static_cast<double>(share));
    }
    const std::int32_t top = kHighestClass[kTeam];
    // The centre is clamped first and each edge again, so the window stays within the limits. For
    // team 1, a model of class 12 gives 11, clamped to 9, and a window of 8 to 9.
    const std::int32_t centre = mClamp(hullClass, kLowestClass, top);
    mRequestShips({.fClass = &typeid(tShip),
                   .fValueBudget = budget,
                   .fMinHullClass = mClamp(centre - 1, kLowestClass, top),
                   .fMaxHullClass = mClamp(centre + 1, kLowestClass, top),
                   .fGeneration = kGenerationParameter,
                   .fStartSlot = kTeam,
                   .fCustomID = customID,
                   .fFlags = kShipFlagsPatrolGenerated});
    // This is the class aimed at, not that of the ship received, which may lie one to either side.
    return centre;
}

template <std::int32_t kTeam, class tShip>
void tPicketTeam<kTeam, tShip>::mOnDebrief(std::int32_t level)
{
    using namespace nPicketTexts;
    tTeamRoster* roster = mGetRoster();
    if (!roster) {
        return;
    }
    const tTeamInfo* team = roster->mGetTeam(kTeam);
    // -1 stands for a team missing from the roster. The race indexes the order tables below, so
    // mHasRaceTexts has to be asked first.
    const std::int32_t race = team ? team->mGetRace() : -1;
    const std::int32_t own = mGetIndex();
    const std::int32_t medals = gBattleRecords.mGetMedals(kTeam);
    std::int32_t medalClass = 0;
    // Matches single medals only. A combination leaves medalClass at 0, and since medals is then
    // not 0 either, no medal text is set.
    switch (medals) {
    case kMedalInternal: medalClass = 1; break;
    case kMedalDisengaged: medalClass = 2; break;
    case kMedalDestroyed: medalClass = 3; break;
    case kMedalCaptured: medalClass = 4; break;
    default: break;
    }
    if (medals == 0) {
        roster->mSetTeamText(own, kNoMedal);
    } else if (medalClass != 0) {
        // Each race has four consecutive medal texts in the order of medalClass: kMedalDestroyed
        // is class 3 and so takes offset 2. Races without their own texts use the general set, in
        // the same order.
        roster->mSetTeamText(own, mHasRaceTexts(race)
                                      ? kRaceMedals + 4 * kBriefingOrder[race] + medalClass - 1
                                      : kClassMedal + medalClass - 1);
    }
    if (level >= 0 && level <= 4) {
        // Nine texts per level, the header first and the race texts after it: level 2 starts at
        // offset 18. A race without its own text gets the header a second time. Levels outside -1
        // to 4 set no outcome text.
        const std::int32_t header = kOutcomeHeaders + 9 * level;
        roster->mSetTeamText(own, header);
        roster->mSetTeamText(own, mHasRaceTexts(race) ? header + 1 + kOutcomeOrder[race] : header);
    } else if (level == -1) {
        roster->mSetTeamText(own, kDisconnect);
    }
}

template <std::int32_t kTeam, class tShip>
void tPicketTeam<kTeam, tShip>::mOnFinalReport(tVictoryCondition* victory)
{
    // Without a victory condition the result record is left untouched.
    if (!victory) {
        return;
    }
    FillRatedResult(*mGetResultRecord(), *victory, mGetIndex(), gBattleRecords.mGetMedals(kTeam));
}

template class tPicketTeam<0, tPlayerShip>;
template class tPicketTeam<1, tPlayerAlly1Ship>;
template class tPicketTeam<2, tPlayerAlly2Ship>;
template class tPicketTeam<3, tEnemyShip>;
template class tPicketTeam<4, tEnemyAlly1Ship>;
template class tPicketTeam<5, tEnemyAlly2Ship>;

REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerAlly1Team);
REGISTER_CLASS_ALLOCATOR(tPlayerAlly2Team);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyAlly1Team);
REGISTER_CLASS_ALLOCATOR(tEnemyAlly2Team);
