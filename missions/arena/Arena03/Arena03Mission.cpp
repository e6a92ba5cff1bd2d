// The monster intruder's counter object, defending teams, monster, planet, victory and description.
#include "Arena03Mission.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/MissionSetup.h"
#include "Interface/ScriptInterface.h"
#include "Spec/MapCatalogue.h"
#include "Team/TeamRoster.h"

#include <new>
#include <typeinfo>

// Sets up and runs a battle in which four defending teams guard a planet against one monster. The
// teams request their ships, and ship states react to timers, scans, damage and departures. The
// monster's arrival and departure and the planet's loss are recorded in the shared
// gWorldConditions, whose mCheckEnd decides whether the battle stops. The monster must have
// counted itself in at its start before its departure can count. At the end tDefendVictoryState
// turns the same record, with a team's own losses, into a result level, while tArena03 supplies
// the teams, map values, strengths and starting relations.
REGISTER_CLASS_ALLOCATOR(tDefendTeam);
REGISTER_CLASS_ALLOCATOR(tDefendTeam2);
REGISTER_CLASS_ALLOCATOR(tDefendTeam3);
REGISTER_CLASS_ALLOCATOR(tDefendTeam4);
REGISTER_CLASS_ALLOCATOR(tDefendTeamShip);
REGISTER_CLASS_ALLOCATOR(tMonsterTeam);
REGISTER_CLASS_ALLOCATOR(tMonsterTeamShip);
REGISTER_CLASS_ALLOCATOR(tPlanetTeam);
REGISTER_CLASS_ALLOCATOR(tPlanetTeamShip);
REGISTER_CLASS_ALLOCATOR(tDefendVictoryCondition);

tWorldConditions gWorldConditions;

namespace {

constexpr std::int32_t kMonsterRaceMask = 0x20000;
constexpr std::int32_t kMonsterSlot = 13;
constexpr std::int32_t kPlanetSlot = 19;
constexpr std::int32_t kScanTimer = 2;
constexpr std::int32_t kHuntTimer = 1;
constexpr std::int32_t kAttackValue = 10;

// Looked up by race in tDefender::mCreateShips; a race that yields no design there gets a ship
// chosen by value and class instead.
constexpr nDefend::tRaceDesign kDefenderDesigns[] = {{0, "V-CC"}, {1, "T-D7C"}, {2, "J-KE"}, {3, "D-CA+"},
                                                     {4, "E-LC"}, {5, "U-CA+"}, {6, "Q-CL"}, {7, "Z-CC+"}};

// The first ship of a team that is still in play; none for an empty slot.
tShipInfo* mFirstShipInPlay(const tTeamRoster* roster, std::int32_t team)
{
    // A null roster counts as an empty slot, so callers may pass their roster unchecked. The
    // result is the first ship in list order, not the strongest or nearest, and null entries in
    // the list are skipped.
    const tTeamInfo* owner = roster ? roster->mGetTeam(team) : nullptr;
    if (!owner) {
        return nullptr;
    }
    for (tShipInfo* ship : owner->mGetShipList()) {
        if (ship && ship->mIsInPlay()) {
            return ship;
        }
    }
    return nullptr;
}

// The monster's departure, seen by a defending team's state: only the monster that counted
// itself is counted, and only once.
void mCountMonsterOut(tShipInfo* ship, bool killed)
{
    // The cast gives null for a null pointer and for a ship of another class, so the defending
    // states can hand over every report they get without sorting them first.
    if (auto* monster = dynamic_cast<tMonsterTeamShip*>(ship)) {
        monster->mCountOut(killed);
    }
}

}  // namespace

namespace nArena03 {

// The order of the tests decides. Losing one's own ships comes first, so a team without ships gets
// 4 even if the monster was beaten. A beaten monster gives 0, or 1 if the planet was lost. With
// the monster unbeaten, its disengaging gives 4 and anything else 2. Level 3 is not returned.
std::int32_t mIntruderLevel(bool ownShipsLost, bool monsterBeaten, bool planetLost, bool monsterDisengaged)
{
    if (ownShipsLost) {
        return 4;
    }
    if (monsterBeaten) {
        return planetLost ? 1 : 0;
    }
    return monsterDisengaged ? 4 : 2;
}

}  // namespace nArena03

tScript* CreateMissionScript()
{
    // Gives null instead of throwing when memory runs out.
    return new (std::nothrow) tArena03;
}

// ---- The counter object ---------------------------------------------------------------------------

void tWorldConditions::mCheckEnd()
{
    if (fTeams.fAlive != 0 && f->fShips.mInBattle() != 0) {
        return;
    }
    nDefend::mEndTeams(nDefend::kTeamSlots, mMonsterBeaten() ? kEndWon : kEndLost);
}

// ---- The defending teams ----------------------------------------------------------------------------

template <std::int32_t t, class S>
void tDefender<t, S>::mCreateShips()
{
    // The template number t doubles as the start slot, so each defending team starts at a place of
    // its own whichever of the two requests is made.
    const char* design = nDefend::mDesignOfRace(kDefenderDesigns, this->mGetRace());
    if (design) {
        this->mRequestShips({.fClass = &typeid(tDefendTeamShip),
                             .fDesign = design,
                             .fStartSlot = t,
                             .fFlags = kShipFlagWantsGroup | kShipFlagRemoveWhenCaptured});
        return;
    }
    // Without a fixed design the request gives limits instead: a value budget of 140, and the same
    // lowest and highest hull class, which leaves only heavy cruisers.
    this->mRequestShips({.fClass = &typeid(tDefendTeamShip),
                         .fValueBudget = 140,
                         .fMinHullClass = kClassHeavyCruiser,
                         .fMaxHullClass = kClassHeavyCruiser,
                         .fGeneration = 100,
                         .fStartSlot = t,
                         .fCustomID = 0,
                         .fFlags = kShipFlagWantsGroup | kShipFlagRemoveWhenCaptured});
}

template <class tTeam>
void tDefenderState<tTeam>::mOnEnter()
{
    this->mRequestTimer(4, 0, 5.0f);
}

template <class tTeam>
void tDefenderState<tTeam>::mOnTimer(std::int32_t timerID)
{
    // The timer is not requested again, so the opening text appears at most once for each time the
    // state is entered, five seconds in. A race without a text shows nothing.
    if (timerID != 0 || !this->fOwnerT || !this->fRoster) {
        return;
    }
    const std::int32_t text = nDefend::mRaceOpeningText(this->fOwnerT->mGetRace(), nArena03::kFirstOpening);
    if (text != nDefend::kNoText) {
        this->fRoster->mShowText(this->fOwnerT->mGetIndex(), text, kTextReport, nullptr);
    }
}

template <class tTeam>
void tDefenderState<tTeam>::mOnShipDestroyed(tShipInfo* ship)
{
    mCountMonsterOut(ship, true);
}

// A captured monster hunts no more: it is out of the battle as if destroyed, so that the battle
// ends.
template <class tTeam>
void tDefenderState<tTeam>::mOnShipCaptured(tShipInfo* ship)
{
    mCountMonsterOut(ship, true);
}

template <class tTeam>
void tDefenderState<tTeam>::mOnShipDisengaged(tShipInfo* ship)
{
    mCountMonsterOut(ship, false);
}

void tDefendTeamShip::mOnStart()
{
    mSubscribe(kEvShipDamaged);
}

void tDefendTeamShipInitialState::mOnScan(tShipInfo* ship, std::uint8_t flag)
{
    // Holds the flag of the latest scan only, and the timer reads it when it runs out. A scan with
    // a flag at 0 seconds followed by one without at 0.5 leaves the timer at 0.75 with nothing to
    // report.
    fScanReported = flag != 0 ? 1 : 0;
    if (ship) {
        // Subscribes the ship again at each scan report, whatever the flag, so that later scans
        // are still heard.
        ship->mSubscribe(kEvScan);
    }
    mRequestTimer(3, kScanTimer, 0.75f);
}

void tDefendTeamShipInitialState::mOnTimer(std::int32_t timerID)
{
    if (timerID == kScanTimer && fScanReported != 0 && fOwnerT && fRoster) {
        fRoster->mShowText(fOwnerT->mGetOwnerTeam(), nArena03::kScanReport, kTextScanNotice, nullptr);
    }
}

// ---- The monster ------------------------------------------------------------------------------------

void tMonsterTeam::mCreateShips()
{
    mRequestShips({.fClass = &typeid(tMonsterTeamShip),
                   .fDesign = "M-INT",
                   .fStartSlot = kMonsterSlot,
                   .fFlags = kShipFlagWantsGroup | kShipFlagRemoveWhenCaptured});
}

void tMonsterTeamShip::mOnStart()
{
    mSetDisplayName(nArena03::kMonsterName);
    // Guards against counting the same monster twice if the start runs again. fCounted is also
    // what later allows mCountOut to record the departure.
    if (fCounted == 0) {
        fCounted = 1;
        gWorldConditions.mAddShip();
    }
    const tTeamInfo* team = fRoster ? fRoster->mGetTeam(mGetOwnerTeam()) : nullptr;
    // Only a computer monster is given a move; a human player steers the ship without it.
    if (team && !team->mIsHuman()) {
        mMoveTo(-1, -1);
    }
    mSendValue8000(25);
    mSubscribe(kEvShipDamaged);
}

void tMonsterTeamShip::mCountOut(bool killed)
{
    // Several defending teams may report the same departure, and a capture may be followed by a
    // destruction. The first report sets fOut and the rest stop here, so the first one also
    // settles whether it counts as killed or disengaged.
    if (fCounted == 0 || fOut != 0) {
        return;
    }
    fOut = 1;
    if (killed) {
        gWorldConditions.mCountKilled();
    } else {
        gWorldConditions.mCountDisengaged();
    }
    // Must follow the counting above, since the end check reads those counts to tell a win from a
    // loss.
    gWorldConditions.mCheckEnd();
}

void tMonsterTeamShipInitialState::mOnEnter()
{
    // The first look comes after one second; from then on each look requests the next one a
    // quarter of a second later.
    mRequestTimer(3, kHuntTimer, 1.0f);
}

void tMonsterTeamShipInitialState::mOnShipReachedCell(tShipInfo* ship)
{
    // Reports about other ships are ignored. Once set, the mark stays set, and the hunt timer then
    // gives no further move.
    if (ship && ship == fOwnerT) {
        fReachedCell = 1;
    }
}

bool tMonsterTeamShipInitialState::mHunts() const
{
    // A captured monster can still be in play, so the owner is compared as well. The timer and the
    // damage handler both rely on this before giving orders.
    return fOwnerT && fRoster && fOwnerT->mIsInPlay() && fOwnerT->mGetOwnerTeam() == nArena03::kMonsterTeam;
}

void tMonsterTeamShipInitialState::mOnTimer(std::int32_t timerID)
{
    // A monster destroyed, gone or captured hunts no more, and its timer stops.
    if (timerID != kHuntTimer || !mHunts()) {
        return;
    }
    // The ships are looked up afresh at every look, so no pointer to a ship that has since left
    // play is kept. Each team is represented by its first ship in play, and a team without one
    // stays null and is skipped below.
    tShipInfo* defenders[nArena03::kDefenders] = {};
    for (std::int32_t n = 0; n < nArena03::kDefenders; ++n) {
        defenders[n] = mFirstShipInPlay(fRoster, n);
        fNear[n] = 0;
    }
    tShipInfo* planet = mFirstShipInPlay(fRoster, nArena03::kPlanetTeam);
    std::int32_t near = -1;
    for (std::int32_t n = 0; n < nArena03::kDefenders; ++n) {
        // The search stops at the lowest team number in range, not at the nearest ship. With teams
        // 1 and 3 both in range, near becomes 1 even if team 3 is closer, and fNear[3] stays 0. A
        // ship at exactly fHuntRange is out of range.
        if (defenders[n] && fOwnerT->mQueryDistanceToShip(defenders[n]) < static_cast<float>(fHuntRange)) {
            fNear[n] = 1;
            near = n;
            break;
        }
    }
    if (near >= 0 && fHunting[near] == 0) {
        fOwnerT->mResetOrders();
        fRoster->mSetRelation(nArena03::kMonsterTeam, near, kRelationWar, kStanceD, 1.0f,
                              eRelationWay::kOneWay);
        fOwnerT->mOrderAttack(defenders[near], kAttackValue);
        for (std::int32_t n = 0; n < nArena03::kDefenders; ++n) {
            fHunting[n] = n == near ? 1 : 0;
        }
        fHuntingPlanet = 0;
    } else if (fHuntingPlanet == 0) {
        fOwnerT->mResetOrders();
        for (std::int32_t n = 0; n < nArena03::kDefenders; ++n) {
            fRoster->mSetRelation(nArena03::kMonsterTeam, n, kRelationWar, kStanceI, 1.0f,
                                  eRelationWay::kOneWay);
        }
        fOwnerT->mOrderAttack(planet, kAttackValue);
        fHuntingPlanet = 1;
        const tTeamInfo* team = fRoster->mGetTeam(fOwnerT->mGetOwnerTeam());
        if (fReachedCell == 0 && team && !team->mIsHuman()) {
            fOwnerT->mMoveTo(-1, -1);
        }
    }
    mRequestTimer(3, kHuntTimer, 0.25f);
}

void tMonsterTeamShipInitialState::mOnShipDamaged(tShipInfo* /*ship*/, tShipInfo* /*attacker*/,
                                                  std::int32_t /*kind*/)
{
    if (!fOwnerT) {
        return;
    }
    // A hit changes the monster's orders only once the planet is lost; before that the hunt
    // timer's orders stand.
    if (gWorldConditions.mGetFlag() && mHunts()) {
        fOwnerT->mResetOrders();
        fOwnerT->mOrder2(1, 10);
    }
    // Renewed whether or not the orders changed, as otherwise hits taken before the planet's loss
    // would use up the subscription.
    fOwnerT->mSubscribe(kEvShipDamaged);
}

// ---- The planet -------------------------------------------------------------------------------------

void tPlanetTeam::mCreateShips()
{
    mRequestShips({.fClass = &typeid(tPlanetTeamShip),
                   .fDesign = "PL1",
                   .fStartSlot = kPlanetSlot,
                   .fFlags = kShipFlagWantsGroup});
}

void tPlanetTeamShip::mOnStart()
{
    mSubscribe(kEvShipDamaged);
}

void tPlanetTeamShipInitialState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/,
                                                 std::int32_t /*kind*/)
{
    // Reports about ships that did not start in the planet's team are dropped before they can
    // touch the subscription or the flag.
    if (!ship || !fOwnerT || ship->mGetStartTeam() != fOwnerT->mGetOwnerTeam()) {
        return;
    }
    // A damage report ends the subscription: the planet asks for the next one after every report
    // of its own damage, so that a light first hit does not leave it unable to be lost.
    fOwnerT->mSubscribe(kEvShipDamaged);
    // Damage of exactly 50 does not lose the planet, while 50.5 does. The flag test makes the loss
    // happen once: later reports renew the subscription above and stop here, so the texts are not
    // repeated.
    if (ship->mQueryDamage() <= 50.0f || gWorldConditions.mGetFlag()) {
        return;
    }
    // Set before the end check so that the check sees the planet as lost. The check's own stopping
    // test looks at the teams and ships left, not directly at this flag.
    gWorldConditions.mSetFlag();
    gWorldConditions.mCheckEnd();
    if (fRoster) {
        for (std::int32_t team = 0; team < nArena03::kDefenders; ++team) {
            fRoster->mShowText(team, nArena03::kPlanetLost, kTextScanNotice, nullptr);
        }
    }
}

// ---- The victory ----------------------------------------------------------------------------------

void tDefendVictoryState::mOnShipLost(tShipInfo* ship)
{
    if (ship) {
        mOwnLossRule(*ship, nArena03::kShipsLost);
    }
}

void tDefendVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    // The monster's departure is counted by the defending teams' first states.
    if (ship) {
        mDisengageRule(*ship, nArena03::kDisengaged);
    }
}

std::int32_t tDefendVictoryState::mGetResult(std::int32_t /*team*/)
{
    // The team number is not used: the first argument comes from this condition's own losses, the
    // other three from the record shared by all teams.
    return nArena03::mIntruderLevel(mOwnShipsLost(), gWorldConditions.mMonsterBeaten(),
                                    gWorldConditions.mGetFlag(), gWorldConditions.mGetDisengaged() > 0);
}

// ---- The mission --------------------------------------------------------------------------------------

void tArena03::mFillMissionSpec(tMissionSpec& spec)
{
    using nArena03::kDefendersTitle;
    // Team 1 of two players and three further defending teams of one, not playable; the monster's
    // and the planet's teams of the monster race.
    nDefend::tDefendTeamSpec teams[] = {
        nDefend::mDefendersSpec(typeid(tDefendTeam), kDefendersTitle),
        nDefend::mDefendersSpec(typeid(tDefendTeam2), kDefendersTitle),
        nDefend::mDefendersSpec(typeid(tDefendTeam3), kDefendersTitle),
        nDefend::mDefendersSpec(typeid(tDefendTeam4), kDefendersTitle),
        nDefend::mComputerTeamSpec("Monster Team", 4, typeid(tMonsterTeam)),
        nDefend::mComputerTeamSpec("Planet Team", 5, typeid(tPlanetTeam)),
    };
    const char* const kDefenderNames[] = {"Defend Team2", "Defend Team3", "Defend Team4"};
    // Starts at 1, so the first team keeps the values mDefendersSpec gave it. Names are shifted by
    // one: team 1 takes entry 0, "Defend Team2".
    for (std::int32_t t = 1; t < nArena03::kDefenders; ++t) {
        teams[t].fSpec.fTeamName = kDefenderNames[t - 1];
        teams[t].fSpec.fTeamIndex = t;
        teams[t].fSpec.fPlayable = false;
        teams[t].fSpec.fTeamCountValue = 1;
    }
    // Indexes the array by team number, so the entries above must stay in team order.
    teams[nArena03::kMonsterTeam].fSpec.fTeamRaceMask = kMonsterRaceMask;
    teams[nArena03::kPlanetTeam].fSpec.fTeamRaceMask = kMonsterRaceMask;
    // Only the kind, texts, race mask and spec flags are set; the other fields keep the record's
    // defaults.
    nDefend::mFillDefendSpec(*this, spec,
                             {.fMissionName = tTeamRoster::mMissionText(0),
                              .fBriefing = tTeamRoster::mMissionText(1),
                              .fMissionKind = kMissionKindMultiplayer,
                              .fRaceMask = nArena::kArenaRaceMask,
                              .fSpecFlags = 1032},
                             teams, 6);
}

void tArena03::mFillCatalogue(tMapCatalogue& catalogue)
{
    for (char letter : {'G', 'H', 'I', 'J', 'T'}) {
        catalogue.fCatalogueValues[letter] = nArena::kStartLetterValue;
    }
    catalogue.fCatalogueValues['Z'] = 8;
}

void tArena03::mFillNameIndex()
{
    for (std::int32_t team = 0; team < 3; ++team) {
        mNameIndexOfTeam(team);
    }
}

void tArena03::mFillStrengths()
{
    struct tStrength {
        std::int32_t fTeam;
        std::int32_t fLow;
        std::int32_t fHigh;
        std::int32_t fHighValue;
    };
    static constexpr tStrength kStrengths[] = {
        {0, 3, 12, 0x7FFF}, {1, 3, 12, 300}, {2, 3, 12, 200}, {4, 17, 17, 0x7FFF}};
    for (const tStrength& row : kStrengths) {
        // Each row is added three times, so the four rows make twelve entries.
        for (std::int32_t k = 0; k < 3; ++k) {
            mAddStrength(row.fTeam, row.fLow, row.fHigh, 0, row.fHighValue);
        }
    }
}

void tArena03::mStartRelations()
{
    // Six rows of six in team order, with "--" where a team meets itself. The table is not
    // symmetric: row 0, column 4 is "WD" but row 4, column 0 is "WI", so swapping rows and columns
    // would change the starting relations. A further team needs a new row, a new column and a
    // larger count in the call below.
    static const char* const kCodes[] = {
        "--", "AI", "AI", "AI", "WD", "AI",  //
        "AI", "--", "AI", "AI", "WD", "AI",  //
        "AI", "AI", "--", "AI", "WD", "AI",  //
        "AI", "AI", "AI", "--", "WD", "AI",  //
        "WI", "WI", "WI", "WI", "--", "WD",  //
        "AI", "AI", "AI", "AI", "WD", "--",  //
    };
    mLoadTeamRelations(kCodes, 6);
}
