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
#include "Team/TeamRoster.h"

#include <string>
#include <typeinfo>

namespace {

constexpr std::int32_t kSmallHullLimit = 12;  // a flagship below this hull class is a host ship

// The map team's letters, start slots and glyphs.
constexpr char kMapLetter = 'Z';
constexpr std::int32_t kObjectChance = 25;  // percent, for the planets, the asteroids and the glyph on T
constexpr char kPlanetSites[3] = {'U', 'V', 'Z'};
constexpr std::int32_t kPlanetSlots[3] = {14, 15, 19};
constexpr char kCloudSites[3] = {'Q', 'R', 'S'};
constexpr std::int32_t kNumberedPlanet = 33;  // a site draw up to this: a numbered planet
constexpr std::int32_t kPlainPlanet = 67;     // up to this: the plain planet; above: the ")" glyph
constexpr std::int32_t kSecondPlanet = 33;
constexpr std::int32_t kHalf = 50;
constexpr char kAsteroidGlyphs[3] = {'A', 'a', '*'};
constexpr std::int32_t kFieldID = 100;
constexpr char kNebulaGlyphs[2] = {'~', '$'};

// One asteroid group: a glyph on the first letter, then on the second letter a glyph or the field.
struct tAsteroidGroup {
    char fFirst;
    char fSecond;
    std::int32_t fFieldSlot;
    char fThird;  // 0: none
};
constexpr tAsteroidGroup kAsteroidGroups[3] = {{'J', 'K', 4, 'L'}, {'M', 'N', 7, 0}, {'O', 'P', 9, 0}};

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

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
    if (roster.mFindFreeCell(letter, column, row)) {
        mPlaceAsteroidGlyph(roster, column, row);
    }
}

void mRequestMapShip(tMapTeam& team, const std::string& key, std::int32_t slot, std::int32_t customID)
{
    team.mRequestShip(typeid(tShipInfo), key.c_str(), slot, 0, customID, 0, 0, -1, -1, nullptr, 0);
}

}  // namespace

tSquadronRules::tSquadronRules() : tFrontRules(kSquadronLayout)
{
    const std::int32_t defendLead = fLayout.fDefendTeams[0];
    const std::int32_t attackLead = fLayout.fAttackTeams[0];
    // By class: flagship slot and id, budget team, recount index, intro delay, draw, ship plan.
    fTeams[kRoleDefend] = {
        0,
        100,
        attackLead,
        0,
        1.0f,
        true,
        {false,
         0,
         0,
         0,
         {{7, 8, 4, 9, 100, 0x11001}, {3, 8, 4, 6, 100, 0x21001}, {3, 8, 4, 6, 100, 0x21001}},
         false,
         false},
        {false, 1, 2, 0, {{5, 8, 5, 6, 101, 0x1001, false, true}}}};
    fTeams[kRoleDefend2] = {
        1, 100, defendLead, 1, 5.0f, true, {false, 1, 2, 0, {{1, 4, 3, 3, 100, 0x1001, true}}}, {}};
    fTeams[kRoleDefend3] = {2,
                            100,
                            defendLead,
                            2,
                            5.0f,
                            true,
                            {false, 1, 2, 0, {{5, 8, 5, 6, 100, 0x11001}, {1, 4, 3, 3, 101, 0x1001, true}}},
                            {}};
    fTeams[kRoleAttack] = {18,
                           100,
                           defendLead,
                           1,
                           1.0f,
                           true,
                           {false, 0, 2, 16, {{7, 8, 7, 9, 100, 0x11001}, {5, 8, 4, 6, 101, 0x1001}}},
                           {}};
    fTeams[kRoleAttack2] = {18,
                            100,
                            defendLead,
                            4,
                            5.0f,
                            true,
                            {false, 0, 2, 16, {{3, 8, 4, 5, 100, 0x21001}, {3, 8, 4, 5, 101, 0x21001}}},
                            {}};
    fTeams[kRoleAttack3] = {
        18, 100, defendLead, 5, 5.0f, true, {false, 0, 2, 16, {{3, 8, 3, 3, 100, 0x1001, true}}}, {}};

    fWaves.fOn = false;
    fMercenary.fOn = false;
    fDialogue.clear();
    fAnnouncement.fOn = false;
    const std::int32_t levels[kLevels] = {2800, 700, 150, 0, -150};
    for (std::int32_t level = 0; level < kLevels; ++level) {
        fLevelValues[level] = levels[level];
    }
}

void tSquadronRules::mOnTeamStart(tFrontTeam& team)
{
    SquadronWorld().mSetTeamInPlay(team.mGetIndex(), true);
}

void tSquadronRules::mOnFlagship(tFrontTeam& team, tShipInfo& flagship)
{
    if (flagship.mGetHullClass() >= kSmallHullLimit) {
        return;
    }
    if (team.mIsAttackSide()) {
        World().mAddAttackHostShip();
    } else {
        World().mAddDefendHostShip();
    }
}

void tSquadronRules::mCreateVictory(tTeamInfo& team)
{
    nSquadron::CreateBaseVictory(team);
}

void tSquadronRules::mOnTeamStateEnter(tFrontTeamState& state)
{
    const eFrontRole role = state.mGetRole();
    state.mRequestTimer(kTimerKindDefault, 0, mValues(role).fIntroDelay);
    if (role == kRoleAttack || role == kRoleDefend) {
        state.mRequestTimer(kTimerKindDefault, kFirstCueTimer, 20.0f);
        state.mRequestTimer(kTimerKindDefault, kSecondCueTimer, role == kRoleAttack ? 25.0f : 30.0f);
    }
}

void tSquadronRules::mOnTeamTimer(tFrontTeamState& state, std::int32_t timerID)
{
    const eFrontRole role = state.mGetRole();
    const tFrontTeam* team = state.mGetTeam();
    if (timerID == 0) {
        mRunIntro(state);
        return;
    }
    if (!team || !team->mIsHuman() || (role != kRoleAttack && role != kRoleDefend)) {
        return;
    }
    if (timerID == kFirstCueTimer) {
        tWorldConditions::mPlayFirstTaskForceCue(mRaceOf(fLayout.fAttackTeams[0]));
    } else if (timerID == kSecondCueTimer) {
        const std::int32_t cueTeam = role == kRoleAttack ? fLayout.fAttackTeams[1] : fLayout.fDefendTeams[1];
        tWorldConditions::mPlaySecondOpeningCue(mRaceOf(cueTeam));
    }
}

void tSquadronRules::mCreateMapObjects(tMapTeam& team)
{
    tTeamRoster* roster = mRoster();
    std::int32_t column = 0;
    std::int32_t row = 0;
    if (!roster || !roster->mFindFreeCell(kMapLetter, column, row)) {
        return;
    }
    if (roster->mRandom(1, 100) <= kObjectChance) {
        mPlacePlanets(team);
    }
    if (roster->mRandom(1, 100) <= kObjectChance) {
        mPlaceAsteroids(team);
    }
    if (roster->mRandom(1, 100) <= kObjectChance && roster->mFindFreeCell('T', column, row)) {
        const std::int32_t glyph = roster->mRandom(0, 1);
        if (glyph == 0 || glyph == 1) {
            roster->mPlaceMapObject(kNebulaGlyphs[glyph], column, row);
        }
    }
}

void tSquadronRules::mPlacePlanets(tMapTeam& team) const
{
    tTeamRoster& roster = *mRoster();
    const std::int32_t kind = roster.mRandom(1, 100);
    const std::int32_t site = roster.mRandom(0, 2);
    if (site < 0 || site > 2) {
        return;
    }
    std::int32_t column = 0;
    std::int32_t row = 0;
    if (roster.mFindFreeCell(kPlanetSites[site], column, row)) {
        if (kind <= kNumberedPlanet) {
            const std::int32_t number = roster.mRandom(1, 17);
            mRequestMapShip(team, "PL" + std::to_string(number), kPlanetSlots[site], -1);
            if (site != 2 && roster.mRandom(1, 100) <= kSecondPlanet) {
                mRequestMapShip(team, "PL0", kPlanetSlots[site + 1], -1);
            }
        } else if (kind <= kPlainPlanet) {
            mRequestMapShip(team, "PL0", kPlanetSlots[site], -1);
        } else {
            roster.mPlaceMapObject(')', column, row);
        }
    }
    const std::int32_t draw = roster.mRandom(1, 100);
    if (roster.mFindFreeCell(kCloudSites[site], column, row) && draw <= kHalf) {
        roster.mPlaceMapObject('{', column, row);
    }
}

void tSquadronRules::mPlaceAsteroids(tMapTeam& team) const
{
    tTeamRoster& roster = *mRoster();
    for (const tAsteroidGroup& group : kAsteroidGroups) {
        if (roster.mRandom(1, 100) > kHalf) {
            continue;
        }
        mPlaceAsteroidGlyph(roster, group.fFirst);
        std::int32_t column = 0;
        std::int32_t row = 0;
        if (roster.mFindFreeCell(group.fSecond, column, row)) {
            if (roster.mRandom(1, 100) <= kHalf) {
                mPlaceAsteroidGlyph(roster, column, row);
            } else {
                mRequestMapShip(team, "N-AST", group.fFieldSlot, kFieldID);
            }
        }
        if (group.fThird != 0) {
            mPlaceAsteroidGlyph(roster, group.fThird);
        }
    }
}
