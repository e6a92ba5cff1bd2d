// The lone-defender skirmish's counter object, teams, ships, victory and description.
#include "Duel02Mission.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamRoster.h"

#include <new>
#include <typeinfo>

// Runs a battle of one defending ship against three enemy teams, from the ship requests to the
// final level. Each team picks its ships by the race of team 0, whose state shows an opening text
// five seconds in. The victory state receives the ship events and adds enemy losses to the shared
// gWorldConditions, which decides the end and supplies the total for the level. A loss has to be
// counted before mOnShipLost runs, because that method reads the total.
REGISTER_CLASS_ALLOCATOR(tDefendTeam);
REGISTER_CLASS_ALLOCATOR(tDefendTeamShip);
REGISTER_CLASS_ALLOCATOR(tTrevaskTeam1);
REGISTER_CLASS_ALLOCATOR(tTrevaskTeam2);
REGISTER_CLASS_ALLOCATOR(tTrevaskTeam3);
REGISTER_CLASS_ALLOCATOR(tTrevaskShip);
REGISTER_CLASS_ALLOCATOR(tDefendVictoryCondition);

tWorldConditions gWorldConditions;

namespace {

// Each row carries its race number because the numbers have a gap: 16 follows 7, so a row's
// position cannot stand for the race.
constexpr nDefend::tRaceDesign kDefenderDesigns[] = {{0, "V-CAR"}, {1, "T-D7K"}, {2, "J-K7RB"},
                                                     {3, "D-CC+"}, {4, "E-LM"},  {5, "U-CC+"},
                                                     {6, "Q-CS"},  {7, "Z-BC"},  {16, "W-CA2"}};

// The lone enemy ship of each squadron against a race-0 defender: design, start slot, flags (a
// fleet's ship of formation group 7, 1 or 2).
struct tSquadronShip {
    const char* fDesign;
    std::int32_t fSlot;
    std::int32_t fFlags;
};
constexpr tSquadronShip kSquadronShips[3] = {{"T-D7B", 9, kShipFlagsFleet | mShipFlagGroup(7)},
                                             {"T-D6B", 10, kShipFlagsFleet | mShipFlagGroup(1)},
                                             {"T-D6B", 11, kShipFlagsFleet | mShipFlagGroup(2)}};

bool mIsEnemy(std::int32_t team)
{
    return team >= 1 && team <= 3;
}

}  // namespace

namespace nDuel02 {

// Level 0 is the best. With one enemy loss, a defender that escaped gets 1 and one that did not
// gets 4; with two losses the levels are 0 and 3.
std::int32_t mLoneDefenderLevel(std::int32_t losses, bool escaped)
{
    if (losses >= kEnemyLossesToEnd) {
        return 0;
    }
    if (escaped) {
        return losses >= 2 ? 0 : losses == 1 ? 1 : 2;
    }
    return losses == 2 ? 3 : 4;
}

std::int32_t mLoneDefenderResult(std::int32_t losses)
{
    return losses < 2 ? kEndLost : kEndWon;
}

}  // namespace nDuel02

tScript* CreateMissionScript()
{
    // A failed allocation gives the caller a null pointer instead of an exception.
    return new (std::nothrow) tDuel02;
}

void tWorldConditions::mCheckEnd()
{
    const std::int32_t losses = mGetLosses();
    // Three or more: a loss counted while another is being handled still ends the battle.
    if (fTeams.fAlive != 0 && losses < nDuel02::kEnemyLossesToEnd) {
        return;
    }
    // The outcome follows the losses alone: a defender that is out after two enemy losses still
    // ends with kEndWon, after one with kEndLost.
    nDefend::mEndTeams(3, nDuel02::mLoneDefenderResult(losses));
}

void tDefendTeam::mCreateShips()
{
    const char* design = nDefend::mDesignOfRace(kDefenderDesigns, nDefend::mTeam0Race(fRoster));
    if (design) {
        mRequestShips({.fClass = &typeid(tDefendTeamShip),
                       .fDesign = design,
                       .fStartSlot = 0,
                       .fFlags = kShipFlagsFleet});
        return;
    }
}

void tDefendTeamInitialState::mOnEnter()
{
    mRequestTimer(4, 0, 5.0f);
}

void tDefendTeamInitialState::mOnTimer(std::int32_t timerID)
{
    if (timerID != 0 || !fOwnerT || !fRoster) {
        return;
    }
    const std::int32_t text = nDefend::mRaceOpeningText(fOwnerT->mGetRace(), nDuel02::kFirstOpening);
    if (text != nDefend::kNoText) {
        fRoster->mShowText(fOwnerT->mGetIndex(), text, kTextReport, nullptr);
    }
}

void tDefendTeamShip::mOnStart()
{
    mSubscribe(kEvShipDamaged);
    mSendCode8000(5);
    mSendGameRequest100(5);
}

template <std::int32_t t>
void tTrevaskTeam<t>::mCreateShips()
{
    const std::int32_t race = nDefend::mTeam0Race(fRoster);
    // Against race 0 the squadrons bring three ships in all, so three losses mean every one of
    // them; against fleets of five, three of fifteen are enough.
    if (race == 0) {
        // Teams count from 1 and rows from 0: team 2 takes row 1, the T-D6B on slot 10. A t
        // outside 1 to 3 would read past the table.
        const tSquadronShip& ship = kSquadronShips[t - 1];
        mRequestShips({.fClass = &typeid(tTrevaskShip),
                       .fDesign = ship.fDesign,
                       .fStartSlot = ship.fSlot,
                       .fFlags = ship.fFlags});
        return;
    }
    // Against any other race a five-ship fleet each; against race 1 the last row of the fleet table.
    nDefend::mRequestFleet(*this, typeid(tShipInfo), nDefend::mFleetDesigns(race == 1 ? -1 : race),
                           kShipFlagsFleet);
}

void tTrevaskShip::mOnStart()
{
    mSubscribe(kEvShipDamaged);
    mSendGameRequest100(20);
}

void tDefendVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    // Destruction goes by the present owner, capture by the starting team. An enemy ship taken by
    // team 0 was counted at its capture, so losing it later under team 0 adds nothing.
    if (ship && mIsEnemy(ship->mGetOwnerTeam())) {
        gWorldConditions.mCountKilled();
    }
    mOnShipLost(ship);
}

void tDefendVictoryState::mOnShipCaptured(tShipInfo* ship)
{
    // A captured enemy is out of the battle.
    if (ship && mIsEnemy(ship->mGetStartTeam())) {
        gWorldConditions.mCountDisengaged();
    }
    mOnShipLost(ship);
}

void tDefendVictoryState::mOnShipLost(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    mOwnLossRule(*ship, nDefend::kNoText);
    if (gWorldConditions.mGetLosses() > 2) {
        gWorldConditions.mCheckEnd();
    }
}

void tDefendVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    // Enemy ships that disengage are not counted.
    if (ship) {
        mDisengageRule(*ship, nDefend::kNoText);
    }
}

std::int32_t tDefendVictoryState::mGetResult(std::int32_t /*team*/)
{
    return nDuel02::mLoneDefenderLevel(gWorldConditions.mGetLosses(), fEscaped != 0);
}

void tDuel02::mFillMissionSpec(tMissionSpec& spec)
{
    const nDefend::tDefendTeamSpec teams[4] = {
        nDefend::mDefendersSpec(typeid(tDefendTeam), nDuel02::kNameText),
        nDefend::mComputerTeamSpec("Trevask Team1", 1, typeid(tTrevaskTeam1)),
        nDefend::mComputerTeamSpec("Trevask Team2", 2, typeid(tTrevaskTeam2)),
        nDefend::mComputerTeamSpec("Trevask Team3", 3, typeid(tTrevaskTeam3))};
    nDefend::mFillDefendSpec(*this, spec, nDefend::mSkirmishSpec(nDuel02::kNameText, 1), teams, 4);
}

void tDuel02::mStartRelations()
{
    // Four rows of four, one row for each team, at row * 4 + column. Entry 4, WD, is team 1
    // towards team 0; entry 6, AI, is team 1 towards team 2.
    static const char* const kCodes[] = {"--", "WD", "WD", "WD", "WD", "--", "AI", "AI",
                                         "WD", "AI", "--", "AI", "WD", "AI", "AI", "--"};
    mLoadTeamRelations(kCodes, 4);
}
