// The defend-and-ambush template's teams, ships and victory, as the ambush skirmish plays them.
#include "AmbushClasses.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/MissionSetup.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

// Creates the defender's ship and the five dormant enemy ships, both picked by team 0's race, and
// rates the battle that follows. Team 0's first state shows the opening text when its timer runs
// out and hands each ship loss to the shared counting functions. Dormant ships are alerted by
// damage or by a team-0 arrival, then roll on a repeating timer until they wake. The victory state
// turns the score held in gWorldConditions into a level, unless the team has lost all its ships.
REGISTER_CLASS_ALLOCATOR(tDefendTeam);
REGISTER_CLASS_ALLOCATOR(tSuprisedTeam);
REGISTER_CLASS_ALLOCATOR(tSuprisedTeamShip);
REGISTER_CLASS_ALLOCATOR(tDefendVictoryCondition);

namespace {

// Used for the first roll and for each later one. At one chance in four per roll, a ship wakes
// after about 4 x 1.3 = 5.2 seconds on average.
constexpr float kAlertSeconds = 1.3f;

constexpr nDefend::tRaceDesign kDefenderDesigns[] = {{0, "V-CC+"}, {1, "T-D7K"}, {2, "J-K7RB"},
                                                     {3, "D-CC+"}, {4, "E-LM"},  {5, "U-CC+"},
                                                     {6, "Q-CSZ"}, {7, "Z-BC"},  {16, "W-CA2"}};

}  // namespace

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
    // Reached when the race has no row in the table, and also without a team 0, whose race then
    // reads as -1. The ship is then requested by value and hull class instead of by name.
    mRequestShips({.fClass = &typeid(tDefendTeamShip),
                   .fValueBudget = 147,
                   .fMinHullClass = kClassHeavyCruiser,
                   .fMaxHullClass = kClassHeavyCruiser,
                   .fGeneration = 100,
                   .fStartSlot = 0,
                   .fFlags = kShipFlagsFleet});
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
    // The text follows the race's place in the family's order, not its number: race 5 stands
    // fifth, so it gets 4 + 4 = 8.
    const std::int32_t text = nDefend::mRaceOpeningText(fOwnerT->mGetRace(), nAmbushTexts::kFirstOpening);
    if (text != nDefend::kNoText) {
        fRoster->mShowText(fOwnerT->mGetIndex(), text, kTextReport, nullptr);
    }
}

void tDefendTeamInitialState::mOnShipDestroyed(tShipInfo* ship)
{
    nDefend::mCountEnemyDestroyed(fRoster, ship);
}

void tDefendTeamInitialState::mOnShipCaptured(tShipInfo* ship)
{
    nDefend::mCountEnemyCaptured(fRoster, ship);
}

void tDefendTeamInitialState::mOnShipDisengaged(tShipInfo* ship)
{
    nDefend::mCountEnemyDisengaged(ship);
}

// No fallback is needed here, because mFleetDesigns returns a row for any race, even -1.
void tSuprisedTeam::mCreateShips()
{
    nDefend::mRequestFleet(*this, typeid(tSuprisedTeamShip),
                           nDefend::mFleetDesigns(nDefend::mTeam0Race(fRoster)), kShipFlagsFleet);
}

void tSuprisedTeamShipBaseState::mAlert()
{
    // Later hits and arrivals stop here, so a ship requests its first roll only once.
    if (fAlerted != 0) {
        return;
    }
    // This flag is shared by the whole fleet, while fAlerted belongs to one ship. The detection
    // text is therefore shown for the first alerted ship only, yet each ship still starts its own
    // timer.
    if (!gWorldConditions.mGetFlag()) {
        gWorldConditions.mSetFlag();
        if (fRoster) {
            fRoster->mShowText(0, nAmbushTexts::kDetected, kTextScanNotice, nullptr);
        }
    }
    fAlerted = 1;
    mRequestTimer(3, 1, kAlertSeconds);
}

void tSuprisedTeamShipBaseState::mOnShipArrived(tShipInfo* ship)
{
    if (ship && ship->mGetOwnerTeam() == 0) {
        mAlert();
    }
}

void tSuprisedTeamShipBaseState::mOnShipDamaged(tShipInfo* /*ship*/, tShipInfo* /*attacker*/,
                                                std::int32_t /*kind*/)
{
    mAlert();
}

void tSuprisedTeamShipBaseState::mOnTimer(std::int32_t timerID)
{
    // Without a roster the roll is 12, which fails the test below, so the ship stays dormant and
    // keeps asking for the timer.
    const std::int32_t r = fRoster ? fRoster->mRandom(1, 12) : 12;
    if (timerID == 1 && r < 4 && fOwnerT) {
        nDefend::mWakeShip(*fOwnerT, nAmbushTexts::kFirstHullClass);
        // Leaving without a new request ends the rolls of a ship that has woken.
        return;
    }
    mRequestTimer(3, 1, kAlertSeconds);
}

void tDefendVictoryState::mOnShipLost(tShipInfo* ship)
{
    if (ship) {
        mOwnLossRule(*ship, nAmbushTexts::kShipsLost);
    }
}

void tDefendVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (ship) {
        mDisengageRule(*ship, nAmbushTexts::kDisengaged);
    }
}

std::int32_t tDefendVictoryState::mGetResult(std::int32_t /*team*/)
{
    // Tested first, so a team without ships gets 4 however much of the enemy it destroyed.
    if (mOwnShipsLost()) {
        return 4;
    }
    // A missing enemy team counts as value 0, which rates as level 3. With a score of 60 against a
    // value of 100 the share is 0.6, which is level 1.
    const tTeamInfo* enemy = fRoster ? fRoster->mGetTeam(nDefend::kEnemyTeam) : nullptr;
    return nDefend::mShareLevel(gWorldConditions.mGetScore(), enemy ? enemy->mGetTotalBPV() : 0);
}
