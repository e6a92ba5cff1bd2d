// The legendary-captain raid's teams, fleet, victory and description.
#include "Saga08Mission.h"

#include "StoryMissionBase.h"
#include "StoryTables.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/MissionData.h"
#include "Interface/ShipRecord.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"
#include "Team/TeamRoster.h"

#include <new>
#include <typeinfo>

// Runs the raid from set-up to result. Team 0's ships come from host records, and team 1's fleet
// is then sized by difficulty and team 0's value. Timers show the opening texts and wake the fleet
// ship by ship. Losses reach the victory state, which notes them on the victory condition, and the
// level is worked out from those notes when the result is asked for.
REGISTER_CLASS_ALLOCATOR(tDefendTeam);
REGISTER_CLASS_ALLOCATOR(tSuprisedTeam);
REGISTER_CLASS_ALLOCATOR(tSuprisedTeamShip);
REGISTER_CLASS_ALLOCATOR(tDefendVictoryCondition);

namespace {

constexpr std::int32_t kEra = 100;
constexpr std::int32_t kLeaderSlot = 9;
constexpr const char* kLeaderName = "Kel'darrow";

// The campaign's result record: the award at every rated level, none for a team that left.
constexpr nStory::tResultRecord kResultRecord = {true, 300, "Saga07", 1024, 4, false, 0};

// Lets a record without a design or ship name pass as empty text instead of a null pointer.
const char* mOrEmpty(const char* text)
{
    return text ? text : "";
}

}  // namespace

namespace nSaga08 {

// Own loss is tested first and hides any success: with the leader and two escorts gone the level
// is 0, but 4 once the own ships are lost too. The number of escorts does not matter beyond the
// first.
std::int32_t mRaidLevel(bool ownShipsLost, bool leaderGone, std::int32_t escortsGone)
{
    if (ownShipsLost) {
        return 4;
    }
    if (leaderGone) {
        return escortsGone > 0 ? 0 : 1;
    }
    return escortsGone > 0 ? 2 : 3;
}

// Any difficulty other than 1 or 2 gets the smallest fleet. For a team 0 value of 600, difficulty
// 2 gives four escorts of 200 each, and the default two of 150. More than four escorts would run
// past kLastEscortID and go uncounted.
tFleetPlan mFleetPlan(std::int32_t difficulty)
{
    switch (difficulty) {
    case 2: return {300, 12, 4, 3};
    case 1: return {170, 11, 3, 4};
    default: return {150, 8, 2, 4};
    }
}

}  // namespace nSaga08

// Returns null when the allocation fails, as the nothrow form does not throw.
tScript* CreateMissionScript()
{
    return new (std::nothrow) tSaga08;
}

// Succeeds only if the request yields a count above zero; a null record requests nothing.
bool tDefendTeam::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    return mRequestShips({.fClass = &typeid(tDefendTeamShip),
                          .fDesign = mOrEmpty(record->fDesignName),
                          .fStartSlot = fStartSlot,
                          .fRecordValue = record->fRecordValue,
                          .fName = mOrEmpty(record->fShipName),
                          .fFlags = kShipFlagsFlagship}) > 0;
}

void tDefendTeam::mOnFinalReport(tVictoryCondition* victory)
{
    if (victory) {
        nStory::mFillStoryResult(fResult, *victory, fLevel, kResultRecord);
    }
}

void tDefendTeamInitialState::mOnEnter()
{
    mRequestTimer(4, 0, 5.0f);
}

// The timers form a chain: 0 fires after 5 seconds and starts 2, so the power-up notice comes at
// about 5.5 seconds.
void tDefendTeamInitialState::mOnTimer(std::int32_t timerID)
{
    if (!fOwnerT || !fRoster) {
        return;
    }
    if (timerID == 0) {
        const std::int32_t text = nDefend::mRaceOpeningText(fOwnerT->mGetRace(), nSaga08::kFirstOpening);
        if (text != nDefend::kNoText) {
            fRoster->mShowText(fOwnerT->mGetIndex(), text, kTextReport, nullptr);
        }
        // Requested outside the text test, so a race without an opening text still gets the
        // power-up notice.
        mRequestTimer(3, 2, 0.5f);
    } else if (timerID == 2) {
        fRoster->mShowText(fOwnerT->mGetIndex(), nSaga08::kPoweringUp, kTextScanNotice, nullptr);
    }
}

// Reads team 0's total value at the time of the call, so team 0's ships must already count in it;
// without a roster or team 0 the escorts' budget is 0.
void tSuprisedTeam::mCreateShips()
{
    const tTeamInfo* team0 = fRoster ? fRoster->mGetTeam(0) : nullptr;
    const std::int32_t value = team0 ? team0->mGetTotalBPV() : 0;
    const nSaga08::tFleetPlan plan = nSaga08::mFleetPlan(fRoster ? fRoster->mQueryGameInfo() : 0);
    // Equal hull class limits fix the leader's class, and the budget comes from the plan alone,
    // not from team 0's value.
    mRequestShips({.fClass = &typeid(tSuprisedTeamShip),
                   .fValueBudget = plan.fLeaderBudget,
                   .fMinHullClass = plan.fLeaderHullClass,
                   .fMaxHullClass = plan.fLeaderHullClass,
                   .fGeneration = kEra,
                   .fStartSlot = kLeaderSlot,
                   .fCustomID = nSaga08::kLeaderID,
                   .fName = kLeaderName,
                   .fFlags = kShipFlagsFleet});
    // Starts at 1 because id 0 is the leader's. k is both custom id and slot offset, so four
    // escorts take ids 1 to 4 and slots 10 to 13.
    for (std::int32_t k = 1; k <= plan.fEscorts; ++k) {
        mRequestShips({.fClass = &typeid(tSuprisedTeamShip),
                       .fValueBudget = value / plan.fDivisor,
                       .fMinHullClass = kClassFrigate,
                       .fMaxHullClass = kClassDreadnought,
                       .fGeneration = kEra,
                       .fStartSlot = kLeaderSlot + k,
                       .fCustomID = k,
                       .fFlags = kShipFlagsFleet});
    }
}

// Each ship draws its own delay in half-second steps, so the fleet need not wake all at once;
// without a roster it is 7.0 seconds.
void tSuprisedTeamShipBaseState::mOnEnter()
{
    const std::int32_t r = fRoster ? fRoster->mRandom(0, 3) : 0;
    mRequestTimer(3, 1, 7.0f + 0.5f * static_cast<float>(r));
}

void tSuprisedTeamShipBaseState::mOnTimer(std::int32_t timerID)
{
    if (timerID == 1 && fOwnerT) {
        nDefend::mWakeShip(*fOwnerT, nSaga08::kFirstHullClass);
    }
}

void tDefendVictoryCondition::mOnRegistered()
{
    tEntersBaseState::mOnRegistered();
    fLeaderGone = 0;
    fEscortsGone = 0;
}

// The cast gives null for an owner of another class, which is why counting and rating both test
// fCondition.
void tDefendVictoryState::mInit(tActor* owner, std::int32_t index)
{
    tDefendStateBase::mInit(owner, index);
    fCondition = dynamic_cast<tDefendVictoryCondition*>(owner);
}

// Goes by the starting team, so a fleet ship still counts after changing hands. The escort figure
// counts events, not ships: one captured and later destroyed would add two, which leaves the level
// alone because it only asks for more than zero.
void tDefendVictoryState::mCountFleetLoss(const tShipInfo& ship)
{
    if (!fCondition || ship.mGetStartTeam() != nDefend::kEnemyTeam) {
        return;
    }
    const std::int32_t id = ship.mGetCustomID();
    if (id == nSaga08::kLeaderID) {
        fCondition->fLeaderGone = 1;
    } else if (id >= 1 && id <= nSaga08::kLastEscortID) {
        ++fCondition->fEscortsGone;
    }
}

// The loss is noted and the own-loss rule applied before the end check, so a battle ending on this
// event is rated with it included.
void tDefendVictoryState::mOnShipLost(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    mCountFleetLoss(*ship);
    mOwnLossRule(*ship, nSaga08::kShipsLost);
    gWorldConditions.mCheckEnd();
}

void tDefendVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    // A ship that leaves counts as gone; a defending ship that leaves is not lost, so the level of
    // a team that escapes follows the fleet's losses.
    mCountFleetLoss(*ship);
    mDisengageRule(*ship, nSaga08::kDisengaged);
    gWorldConditions.mCheckEnd();
}

// Without a condition the fleet is taken as untouched, which rates 3, or 4 when the own ships are
// lost.
std::int32_t tDefendVictoryState::mGetResult(std::int32_t /*team*/)
{
    return nSaga08::mRaidLevel(mOwnShipsLost(), fCondition && fCondition->fLeaderGone != 0,
                               fCondition ? fCondition->fEscortsGone : 0);
}

void tSaga08::mFillMissionSpec(tMissionSpec& spec)
{
    // The story form of the spec record: location spec (1, 2, 63), closing code 1.
    static const nStory::tTeamRow kTeams[] = {
        // name, count, second weight, race mask, flags, title text
        {"Defend Team1", 2, 0.0f, 0xFF00, 0x60000, nSaga08::kTeamTitle},
        {"Suprised Team", 0, 1.0f, 0xFF00, 0x70000, nStory::kNoText},
    };
    // Runs parallel to kTeams: entry k is the class for row k, so both lists and fTeamCount must
    // change together.
    static const std::type_info* const kTeamClasses[] = {&typeid(tDefendTeam), &typeid(tSuprisedTeam)};
    const nStory::tMissionForm form = {.fForm = nStory::eSpecForm::kStory,
                                       .fLocationMask = 2,
                                       .fLocationLast = 63,
                                       .fSpecCode = 1,
                                       .fTeams = kTeams,
                                       .fTeamCount = 2};
    nStory::mFillStorySpec(*this, spec, form, kTeamClasses);
}

void tSaga08::mFillCatalogue(tMapCatalogue& catalogue)
{
    catalogue.fCatalogueValues['M'] = 16;
    // Both ends are included, so six letters get 14.
    for (char c = 'P'; c <= 'U'; ++c) {
        catalogue.fCatalogueValues[c] = 14;
    }
}

void tSaga08::mFillNameIndex()
{
    for (std::int32_t k = 0; k < 16; ++k) {
        fRaceTextIndex[0][k] = 2;
    }
}

void tSaga08::mFillStrengths()
{
    for (std::int32_t team = 0; team < 2; ++team) {
        for (std::int32_t k = 0; k < 3; ++k) {
            mAddStrength(team, 3, 12, 0, 0x7FFF);
        }
    }
}
