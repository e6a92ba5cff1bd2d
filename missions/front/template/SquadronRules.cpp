// The squadron builds' rules: values, the team states' timers, teams in play, flagships, the
// victory condition and the map team.
#include "SquadronRules.h"

#include "BaseTeam.h"
#include "FrontTeams.h"
#include "SquadronVictory.h"
#include "SquadronWorld.h"

#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/RequestedShip.h"
#include "Team/TeamRoster.h"

#include <string>
#include <typeinfo>

namespace {

constexpr std::int32_t kSmallHullLimit = 12;  // a flagship below this hull class is a host ship

// The map team's letters, start slots and glyphs.
constexpr char kMapLetter = 'Z';
// Tested against a separate roll for each of the three kinds of object.
constexpr std::int32_t kObjectChance = 25;  // percent, for the planets, the asteroids and the glyph on T
constexpr char kPlanetSites[3] = {'U', 'V', 'Z'};
// Runs parallel to kPlanetSites: U goes with slot 14, V with 15 and Z with 19.
constexpr std::int32_t kPlanetSlots[3] = {14, 15, 19};
constexpr char kCloudSites[3] = {'Q', 'R', 'S'};
// With draws from 1 to 100 the three outcomes take 33, 34 and 33 of the values: 1 to 33, 34 to 67
// and 68 to 100.
constexpr std::int32_t kNumberedPlanet = 33;  // a site draw up to this: a numbered planet
constexpr std::int32_t kPlainPlanet = 67;     // up to this: the plain planet; above: the ")" glyph
constexpr std::int32_t kSecondPlanet = 33;
constexpr std::int32_t kHalf = 50;
constexpr char kAsteroidGlyphs[3] = {'A', 'a', '*'};
// The custom id of an asteroid field's request; the planets are requested with -1.
constexpr std::int32_t kFieldID = 100;
constexpr char kNebulaGlyphs[2] = {'~', '$'};

// One asteroid group: a glyph on the first letter, then on the second letter a glyph or the field.
struct tAsteroidGroup {
    char fFirst;
    char fSecond;
    // The start slot for the field, which is placed by slot and not on the cell found for fSecond.
    std::int32_t fFieldSlot;
    char fThird;  // 0: none
};
constexpr tAsteroidGroup kAsteroidGroups[3] = {{'J', 'K', 4, 'L'}, {'M', 'N', 7, 0}, {'O', 'P', 9, 0}};

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

// Gives -1 when there is no roster or no such team, and the cue callers pass that on as it is.
std::int32_t mRaceOf(std::int32_t team)
{
    const tTeamRoster* roster = mRoster();
    const tTeamInfo* info = roster ? roster->mGetTeam(team) : nullptr;
    return info ? info->mGetRace() : -1;
}

// A glyph of the asteroid set, drawn, at a cell.
void mPlaceAsteroidGlyph(tTeamRoster& roster, std::int32_t column, std::int32_t row)
{
    const std::int32_t glyph = roster.mRandom(0, 2);
    if (glyph >= 0 && glyph < 3) {
        roster.mPlaceMapObject(kAsteroidGlyphs[glyph], column, row);
    }
}

// The same on a free cell of the letter.
void mPlaceAsteroidGlyph(tTeamRoster& roster, char letter)
{
    std::int32_t column = 0;
    std::int32_t row = 0;
    // With no free cell the function ends before a glyph is drawn.
    if (roster.mFindFreeCell(letter, column, row)) {
        mPlaceAsteroidGlyph(roster, column, row);
    }
}

// The request holds a bare pointer into key, so the string has to live through the call; a
// temporary built in the argument does.
void mRequestMapShip(tMapTeam& team, const std::string& key, std::int32_t slot, std::int32_t customID)
{
    team.mRequestShips({.fDesign = key.c_str(), .fStartSlot = slot, .fCustomID = customID});
}

// The squadron action's plans.
const std::vector<tFrontShipRequest> kDefendShips = {
    {.fNumerator = 7, .fLowHull = 4, .fHighHull = 9, .fCustomID = 100, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 3, .fLowHull = 4, .fHighHull = 6, .fCustomID = 100, .fFlags = kShipFlagsWing},
    {.fNumerator = 3, .fLowHull = 4, .fHighHull = 6, .fCustomID = 100, .fFlags = kShipFlagsWing},
};
// The extra ships for a human lead team on the defend side, and the only request in these plans
// marked fSecondEra. Its id 101 keeps it apart from the 100 of the standard plan.
const std::vector<tFrontShipRequest> kDefendHumanShips = {
    {.fNumerator = 5,
     .fLowHull = 5,
     .fHighHull = 6,
     .fCustomID = 101,
     .fFlags = kShipFlagsFleet,
     .fSecondEra = true},
};
// Low and high hull are equal, so only class 3 fits. The share is 1 over 4 here, while entries
// without fDenominator use the default.
const std::vector<tFrontShipRequest> kDefend2Ships = {
    {.fNumerator = 1,
     .fDenominator = 4,
     .fLowHull = 3,
     .fHighHull = 3,
     .fCustomID = 100,
     .fFlags = kShipFlagsFleet},
};
const std::vector<tFrontShipRequest> kDefend3Ships = {
    {.fNumerator = 5, .fLowHull = 5, .fHighHull = 6, .fCustomID = 100, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 1,
     .fDenominator = 4,
     .fLowHull = 3,
     .fHighHull = 3,
     .fCustomID = 101,
     .fFlags = kShipFlagsFleet},
};
// The flagship entry and the fleet entry have separate custom ids, 100 and 101, unlike the three
// entries of kDefendShips, which share 100.
const std::vector<tFrontShipRequest> kAttackShips = {
    {.fNumerator = 7, .fLowHull = 7, .fHighHull = 9, .fCustomID = 100, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 5, .fLowHull = 4, .fHighHull = 6, .fCustomID = 101, .fFlags = kShipFlagsFleet},
};
const std::vector<tFrontShipRequest> kAttack2Ships = {
    {.fNumerator = 3, .fLowHull = 4, .fHighHull = 5, .fCustomID = 100, .fFlags = kShipFlagsWing},
    {.fNumerator = 3, .fLowHull = 4, .fHighHull = 5, .fCustomID = 101, .fFlags = kShipFlagsWing},
};
const std::vector<tFrontShipRequest> kAttack3Ships = {
    {.fNumerator = 3, .fLowHull = 3, .fHighHull = 3, .fCustomID = 100, .fFlags = kShipFlagsFleet},
};

}  // namespace

// The plan vectors copied here are built during this file's static initialisation, so callers have
// to run after that. Each call returns a fresh set that a mission can change without affecting
// another.
tFrontValues SquadronActionValues()
{
    tFrontValues values;
    values.fLayout = kSquadronLayout;
    // Flagships from the host at start slots 0, 1, 2 (the defend side) and 18 (the attack side),
    // custom id 100; the defend side's lead team's budgets from the attack side's lead team.
    tFrontTeams& teams = values.fTeams;
    // The standard plan and the human plan are separate lists: the human one starts at slot 1,
    // past the flagship's slot 0.
    teams.fDefend = {.fFlagshipSlot = 0,
                     .fBudgetTeam = kSquadronLayout.fAttackTeams[0],
                     .fIntroDelay = 1.0f,
                     .fShips = {.fSlotHigh = 0, .fRequests = kDefendShips, .fDrawSlot = false},
                     .fHumanShips = {.fSlotLow = 1, .fRequests = kDefendHumanShips}};
    teams.fDefend2 = {
        .fFlagshipSlot = 1, .fRecountIndex = 1, .fShips = {.fSlotLow = 1, .fRequests = kDefend2Ships}};
    teams.fDefend3 = {
        .fFlagshipSlot = 2, .fRecountIndex = 2, .fShips = {.fSlotLow = 1, .fRequests = kDefend3Ships}};
    teams.fAttack = {.fFlagshipSlot = 18,
                     .fRecountIndex = 1,
                     .fIntroDelay = 1.0f,
                     .fShips = {.fSlotOffset = 16, .fRequests = kAttackShips}};
    teams.fAttack2 = {
        .fFlagshipSlot = 18, .fRecountIndex = 4, .fShips = {.fSlotOffset = 16, .fRequests = kAttack2Ships}};
    teams.fAttack3 = {
        .fFlagshipSlot = 18, .fRecountIndex = 5, .fShips = {.fSlotOffset = 16, .fRequests = kAttack3Ships}};
    // mOnTeamStateEnter asks for no wave or dialogue timers and mOnTeamTimer has no branch for
    // them, so using them would need code there as well as values here.
    values.fWaves.fOn = false;
    values.fMercenary.fOn = false;
    values.fDialogue.clear();
    values.fAnnouncement.fOn = false;
    // One value for each result level from 0 to 4, falling from 2800 to -150, so the order
    // matters.
    values.fLevelValues = {2800, 700, 150, 0, -150};
    return values;
}

// Only a reference to the world is kept, so the world must outlive the rules. tSquadronMission
// declares its world before its rules, which builds it first and destroys it last.
tSquadronRules::tSquadronRules(tFrontValues values, tSquadronWorld& world)
    : tFrontRules(std::move(values)), fWorld(world)
{
}

// Requests the plan alone, without the mercenary step that the installation rules put before it.
void tSquadronRules::mCreateTeamShips(tFrontTeam& team)
{
    RequestPlan(fValues, fWorld, team);
}

void tSquadronRules::mOnTeamStart(tFrontTeam& team)
{
    fWorld.mSetTeamInPlay(team.mGetIndex(), true);
}

void tSquadronRules::mOnFlagship(tFrontTeam& team, tShipInfo& flagship)
{
    // Larger flagships leave before the count: class 11 is counted and class 12 is not. The
    // installation rules count flagships of every class.
    if (flagship.mGetHullClass() >= kSmallHullLimit) {
        return;
    }
    if (team.mIsAttackSide()) {
        fWorld.mAddAttackHostShip();
    } else {
        fWorld.mAddDefendHostShip();
    }
}

void tSquadronRules::mCreateVictory(tTeamInfo& team)
{
    // The namespace is written out to pick the squadron version, not the CreateBaseVictory that
    // the installation rules call.
    nSquadron::CreateBaseVictory(team);
}

void tSquadronRules::mOnTeamStateEnter(tFrontTeamState& state)
{
    const eFrontRole role = state.mGetRole();
    state.mRequestTimer(kTimerKindDefault, 0, fValues.fTeams[role].fIntroDelay);
    // Only the two lead roles have opening cues; the other four get the intro timer alone.
    if (role == kRoleAttack || role == kRoleDefend) {
        state.mRequestTimer(kTimerKindDefault, kFirstCueTimer, 20.0f);
        // The attack lead's second cue comes 5 seconds after the first, the defend lead's 10
        // seconds after.
        state.mRequestTimer(kTimerKindDefault, kSecondCueTimer, role == kRoleAttack ? 25.0f : 30.0f);
    }
}

void tSquadronRules::mOnTeamTimer(tFrontTeamState& state, std::int32_t timerID)
{
    const eFrontRole role = state.mGetRole();
    const tFrontTeam* team = state.mGetTeam();
    // Stands before the human test below, so the intro runs for computer teams too.
    if (timerID == 0) {
        RunIntro(fValues, fWorld, state);
        return;
    }
    if (!team || !team->mIsHuman() || (role != kRoleAttack && role != kRoleDefend)) {
        return;
    }
    if (timerID == kFirstCueTimer) {
        // Both sides hear this cue with the race of the attack side's lead team.
        tWorldConditions::mPlayFirstTaskForceCue(mRaceOf(fValues.fLayout.fAttackTeams[0]));
    } else if (timerID == kSecondCueTimer) {
        const tFrontLayout& layout = fValues.fLayout;
        // The second cue uses the race of the listener's own second team, so the two leads may
        // hear different ones.
        const std::int32_t cueTeam = role == kRoleAttack ? layout.fAttackTeams[1] : layout.fDefendTeams[1];
        tWorldConditions::mPlaySecondOpeningCue(mRaceOf(cueTeam));
    }
}

void tSquadronRules::mCreateMapObjects(tMapTeam& team)
{
    tTeamRoster* roster = mRoster();
    std::int32_t column = 0;
    std::int32_t row = 0;
    // Used as a condition for the whole map: without a free Z cell none of the steps below runs.
    // The cell itself is not used, and the search on T overwrites it.
    if (!roster || !roster->mFindFreeCell(kMapLetter, column, row)) {
        return;
    }
    // The three steps roll separately, so a battle may get none of them, some or all.
    if (roster->mRandom(1, 100) <= kObjectChance) {
        mPlacePlanets(team);
    }
    if (roster->mRandom(1, 100) <= kObjectChance) {
        mPlaceAsteroids(team);
    }
    // The search runs only after the roll has passed, and both must succeed before the glyph is
    // drawn.
    if (roster->mRandom(1, 100) <= kObjectChance && roster->mFindFreeCell('T', column, row)) {
        const std::int32_t glyph = roster->mRandom(0, 1);
        if (glyph == 0 || glyph == 1) {
            roster->mPlaceMapObject(kNebulaGlyphs[glyph], column, row);
        }
    }
}

void tSquadronRules::mPlacePlanets(tMapTeam& team) const
{
    // Used without a test because mCreateMapObjects has already checked the roster before coming
    // here.
    tTeamRoster& roster = *mRoster();
    const std::int32_t kind = roster.mRandom(1, 100);
    // One index serves three tables: site 1 means letter V and slot 15 for the planet and letter R
    // for the cloud.
    const std::int32_t site = roster.mRandom(0, 2);
    if (site < 0 || site > 2) {
        return;
    }
    std::int32_t column = 0;
    std::int32_t row = 0;
    if (roster.mFindFreeCell(kPlanetSites[site], column, row)) {
        if (kind <= kNumberedPlanet) {
            const std::int32_t number = roster.mRandom(1, 17);
            // Planets go by start slot. The cell found above shows that the letter has room, and
            // only the glyph branch places something on it.
            mRequestMapShip(team, "PL" + std::to_string(number), kPlanetSlots[site], -1);
            // The second planet takes the next site's slot: after site 0 at slot 14 it goes to 15.
            // Site 2 is left out because site + 1 would run past the end of the table.
            if (site != 2 && roster.mRandom(1, 100) <= kSecondPlanet) {
                mRequestMapShip(team, "PL0", kPlanetSlots[site + 1], -1);
            }
        } else if (kind <= kPlainPlanet) {
            mRequestMapShip(team, "PL0", kPlanetSlots[site], -1);
        } else {
            roster.mPlaceMapObject(')', column, row);
        }
    }
    // The cloud does not depend on the planet and is tried even when the planet's letter had no
    // free cell. The draw comes before the search, so it is used up either way.
    const std::int32_t draw = roster.mRandom(1, 100);
    if (roster.mFindFreeCell(kCloudSites[site], column, row) && draw <= kHalf) {
        roster.mPlaceMapObject('{', column, row);
    }
}

void tSquadronRules::mPlaceAsteroids(tMapTeam& team) const
{
    tTeamRoster& roster = *mRoster();
    for (const tAsteroidGroup& group : kAsteroidGroups) {
        // Each group is rolled for separately; 50 places it and 51 skips all its letters.
        if (roster.mRandom(1, 100) > kHalf) {
            continue;
        }
        mPlaceAsteroidGlyph(roster, group.fFirst);
        std::int32_t column = 0;
        std::int32_t row = 0;
        if (roster.mFindFreeCell(group.fSecond, column, row)) {
            // The second letter gets either a glyph on the cell found or the field at the group's
            // slot, such as 4 for the J group, but not both.
            if (roster.mRandom(1, 100) <= kHalf) {
                mPlaceAsteroidGlyph(roster, column, row);
            } else {
                mRequestMapShip(team, "N-AST", group.fFieldSlot, kFieldID);
            }
        }
        // A zero letter marks a group without a third site; only the J group has one, on L.
        if (group.fThird != 0) {
            mPlaceAsteroidGlyph(roster, group.fThird);
        }
    }
}
