// The four-team skirmishes' teams, ships, team 0's victory and the mission's description, from the
// data set's row.
#include "FourTeamMission.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamRoster.h"

#include <new>
#include <typeinfo>

// Plays a skirmish of four teams whose fleets, texts and victory rule come from one data row,
// kFourTeamVariant. Team 0's race selects the fleets of all four teams and which of two sets of
// texts is used. Team 0's victory state hears of ships destroyed, captured or disengaged and, by
// the row's rule, either recounts the ships in play or tallies the events of a hunt. It sets team
// 0's result from ships in play, and its debrief level from the stored counts, which entering the
// state resets.
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerTeamShip);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeamShip);
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyNPCTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerVictoryCondition);

tScript* CreateMissionScript()
{
    // When memory runs out this returns null instead of throwing.
    return new (std::nothrow) tFourTeamMission;
}

namespace {

constexpr std::int32_t kPlayer = 0;
constexpr std::int32_t kEnemy = 1;
constexpr std::int32_t kEnemyAllies = 3;
// The number of consecutive taunt texts in a set, counted from its first text.
constexpr std::int32_t kTaunts = 6;

std::int32_t mPlayerRace(const tTeamRoster* roster)
{
    return nDefend::mTeam0Race(roster);
}

bool mFirstRace(const tTeamRoster* roster)
{
    return mPlayerRace(roster) == kFourTeamVariant.fFirstRace;
}

// The hunt's roles by team 0's race: the hunter owns the flagship, the quarry the lone cruiser.
std::int32_t mHunterTeam(const tTeamRoster* roster)
{
    const std::int32_t race = mPlayerRace(roster);
    // With a race that is neither of the two there is no hunter, and -1 matches none of the teams
    // 0..3.
    return race == kFourTeamVariant.fFirstRace ? kPlayer : race == kFourTeamVariant.fQuarryRace ? kEnemy : -1;
}

std::int32_t mQuarryTeam(const tTeamRoster* roster)
{
    const std::int32_t race = mPlayerRace(roster);
    return race == kFourTeamVariant.fFirstRace ? kEnemy : race == kFourTeamVariant.fQuarryRace ? kPlayer : -1;
}

std::int32_t mInPlay(const tTeamRoster* roster, std::int32_t team)
{
    const tTeamInfo* info = nFilmDuel::mTeam(roster, team);
    // A team that does not exist counts as one without ships, so the end tests need no check of
    // their own.
    return info ? info->mCountOwnedShipsInPlay() : 0;
}

}  // namespace

namespace nFourTeam {

// Works out the debrief level from the hunt's tallies, with separate rules for hunter and quarry.
// The tests run in order and the first that holds decides, so for a hunting player a capture
// outranks a destroyed quarry.
std::int32_t mHuntLevel(const tHuntCounts& c, bool playerHunts)
{
    if (playerHunts) {
        if (c.fQuarryCaptured == 1) {
            return 0;
        }
        if (c.fQuarryDestroyed == 1) {
            // Two ships lost still give 1, a third gives 2.
            return c.fHunterShipsDestroyed < 3 ? 1 : 2;
        }
        // Reached without a capture or kill of the quarry: 3 if the hunter's flagship was not
        // destroyed, else 4.
        return c.fQuarryDestroyed == 0 && c.fHunterFlagshipDestroyed == 0 ? 3 : 4;
    }
    if (c.fHunterFlagshipDestroyed > 0 || c.fHunterFlagshipCaptured > 0) {
        return 0;
    }
    // For the quarry, escape comes before the smaller successes: without it, captured frigates and
    // destroyed hunters do not lift the level from 4.
    if (c.fQuarryEscaped == 0) {
        return 4;
    }
    // After an escape, one frigate captured and two ships destroyed give 2; a second frigate or a
    // third ship gives 1; neither kind of success gives 3.
    if (c.fFrigatesCaptured > 1 || c.fHunterShipsDestroyed > 2) {
        return 1;
    }
    return c.fFrigatesCaptured > 0 || c.fHunterShipsDestroyed > 0 ? 2 : 3;
}

// Examples as enemy and own ships in play: 2 and 1 give 3, 1 and 1 give 1, 0 and 1 give 0. With no
// own ship left, 0 or 1 enemy gives 2 and more give 4.
std::int32_t mShipsInPlayLevel(std::int32_t enemyInPlay, std::int32_t ownInPlay)
{
    const bool ownLeft = ownInPlay > 0;
    if (enemyInPlay == 0 && ownLeft) {
        return 0;
    }
    if (enemyInPlay == 0 || enemyInPlay == 1) {
        return ownLeft ? 1 : 2;
    }
    return enemyInPlay == 2 && ownLeft ? 3 : 4;
}

// Finds the fleet of a team for team 0's race. A row for that very race wins wherever it stands in
// the table; otherwise the last row marked kAnyRace serves. Null means no fleet: a team out of
// range, no table or no fitting row. The pointer leads into the variant's own table and is not the
// caller's to free.
const tFleet* mFleetOf(const tFourTeamVariant& variant, std::int32_t race, std::int32_t team)
{
    if (team < 0 || team >= kTeams || !variant.fFleets) {
        return nullptr;
    }
    const tRaceFleets* any = nullptr;
    for (std::int32_t row = 0; row < variant.fFleetRows; ++row) {
        if (variant.fFleets[row].fRace == race) {
            return variant.fFleets[row].fTeams[team];
        }
        any = variant.fFleets[row].fRace == kAnyRace ? &variant.fFleets[row] : any;
    }
    return any ? any->fTeams[team] : nullptr;
}

}  // namespace nFourTeam

// Requests the fleet of team t. The row is looked up by team 0's race, not by this team's own, so
// one choice of race sets up all four sides.
template <std::int32_t t, class tBase, class tShip>
void tFourTeamTeam<t, tBase, tShip>::mCreateShips()
{
    const nFourTeam::tFleet* fleet = nFourTeam::mFleetOf(kFourTeamVariant, mPlayerRace(this->fRoster), t);
    if (!fleet) {
        return;
    }
    // Bounded by the array's size as well as by the row's count, so a count that is too large
    // cannot read past fShips.
    for (std::int32_t k = 0; k < fleet->fCount && k < nFourTeam::kMaxFleetShips; ++k) {
        const nFourTeam::tFleetShip& ship = fleet->fShips[k];
        this->mRequestShips({.fClass = &typeid(tShip),
                             .fDesign = ship.fDesign,
                             .fStartSlot = ship.fSlot,
                             .fName = ship.fName,
                             .fFlags = kShipFlagsFleet});
    }
}

nDefend::tDebriefTexts tPlayerTeam::mDebriefTexts() const
{
    // The debrief set follows team 0's race; the forfeit text is the same for both.
    return {mFirstRace(fRoster) ? kFourTeamVariant.fDebriefFirst : kFourTeamVariant.fDebriefOther,
            kFourTeamVariant.fForfeit};
}

void tPlayerTeamBaseState::mOnTimer(std::int32_t timerID)
{
    if (timerID == 0) {
        nFilmDuel::mShowRemark(fRoster, kPlayer,
                               mFirstRace(fRoster) ? kFourTeamVariant.fIntroFirst
                                                   : kFourTeamVariant.fIntroOther);
    }
}

void tEnemyTeamShip::mAfterRegistered()
{
    tTeamInfo* player = nFilmDuel::mTeam(fRoster, kPlayer);
    if (!player) {
        return;
    }
    // A negative option means that the row has no taunts. The hail level below is set all the
    // same.
    if (kFourTeamVariant.fHailOption >= 0) {
        const std::int32_t first =
            mFirstRace(fRoster) ? kFourTeamVariant.fTauntsFirst : kFourTeamVariant.fTauntsOther;
        // The last text is inclusive: with first = 20 the entry covers texts 20 to 25.
        player->mAddHailEntry(1, 0, mGetHostID(), kFourTeamVariant.fHailOption, first, first + kTaunts - 1,
                              kTextReport);
    }
    player->mSetHailLevel(mGetHostID(), 1, -1);
}

void tEnemyTeamShip::mOnStart()
{
    // The order needs the row's flag and team 0 of the first race, and below that an owner run by
    // the computer, so a human's ships get no order.
    if (!kFourTeamVariant.fOrderEnemyAtStart || !mFirstRace(fRoster)) {
        return;
    }
    const tTeamInfo* owner = nFilmDuel::mTeam(fRoster, mGetOwnerTeam());
    if (owner && !owner->mIsHuman()) {
        mOrder2(1, 10);
    }
}

// ---- Team 0's victory ----------------------------------------------------------------------------

void tPlayerVictoryState::mOnEnter()
{
    fHunt = nFourTeam::tHuntCounts();
    // The counts are refreshed only when a ship goes out, and then only for the teams concerned.
    // Starting at 3 rather than 0 keeps a side not yet counted from looking beaten; before the
    // first loss, 3 and 3 give level 4.
    fOwnInPlay = 3;
    fEnemyInPlay = 3;
}

void tPlayerVictoryState::mCountDestroyed(const tShipInfo& ship)
{
    const std::int32_t owner = ship.mGetOwnerTeam();
    // A captured ship was already tallied when it changed hands, so its later destruction adds
    // nothing.
    if (owner != ship.mGetStartTeam()) {
        return;
    }
    // These are two separate tests: a ship of the hunter's team raises the flagship tally here
    // and, not being the quarry's, the tally of ships destroyed below as well.
    if (owner == mHunterTeam(fRoster)) {
        ++fHunt.fHunterFlagshipDestroyed;
    }
    if (owner == mQuarryTeam(fRoster)) {
        ++fHunt.fQuarryDestroyed;
    } else {
        ++fHunt.fHunterShipsDestroyed;
    }
}

void tPlayerVictoryState::mCountCaptured(const tShipInfo& ship)
{
    // The starting team tells whose ship was taken, whoever holds it now. Ships that started in
    // neither the hunter's nor the quarry's team count as frigates.
    const std::int32_t start = ship.mGetStartTeam();
    if (start == mHunterTeam(fRoster)) {
        ++fHunt.fHunterFlagshipCaptured;
    } else if (start == mQuarryTeam(fRoster)) {
        ++fHunt.fQuarryCaptured;
    } else {
        ++fHunt.fFrigatesCaptured;
    }
}

void tPlayerVictoryState::mEndHunt() const
{
    // Looks at the ships in play, not at the tallies. The player's side is tested first, so if
    // both sides are empty team 0 has lost. Winning needs teams 1 and 3 both without ships, while
    // team 2's ships do not keep the player in the battle.
    if (mInPlay(fRoster, kPlayer) == 0) {
        gScriptInterface.mSetTeamResult(kPlayer, kEndLost);
    } else if (mInPlay(fRoster, kEnemy) == 0 && mInPlay(fRoster, kEnemyAllies) == 0) {
        gScriptInterface.mSetTeamResult(kPlayer, kEndWon);
    }
}

void tPlayerVictoryState::mRecountShipsInPlay(const tShipInfo& ship)
{
    // The team the ship started in and the team that holds it now are counted again: a captured
    // ship counts for its captor, so its loss can take the captor's last ship.
    const auto concerns = [&ship](std::int32_t team) {
        return ship.mGetStartTeam() == team || ship.mGetOwnerTeam() == team;
    };
    if (concerns(kEnemy)) {
        fEnemyInPlay = mInPlay(fRoster, kEnemy);
    }
    if (concerns(kPlayer)) {
        fOwnInPlay = mInPlay(fRoster, kPlayer);
    }
    // Loss is tested before victory, so when both counts are 0 the player loses. Only team 1 is
    // counted on the enemy side under this rule, not team 3.
    if (fOwnInPlay == 0) {
        gScriptInterface.mSetTeamResult(kPlayer, kEndLost);
    } else if (fEnemyInPlay == 0) {
        gScriptInterface.mSetTeamResult(kPlayer, kEndWon);
    }
}

// The common path of the three ship events. count is the tally for the event at hand; it is used
// only by the hunt, since the other rule recounts ships whatever took them out.
void tPlayerVictoryState::mOnShipOut(tShipInfo* ship, void (tPlayerVictoryState::*count)(const tShipInfo&))
{
    if (!ship) {
        return;
    }
    if (kFourTeamVariant.fRule == nFourTeam::eRule::kShipsInPlay) {
        mRecountShipsInPlay(*ship);
        return;
    }
    (this->*count)(*ship);
    // The tally comes first, so that mGetResult already includes this ship once a result is set.
    mEndHunt();
}

void tPlayerVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    mOnShipOut(ship, &tPlayerVictoryState::mCountDestroyed);
}

void tPlayerVictoryState::mOnShipCaptured(tShipInfo* ship)
{
    mOnShipOut(ship, &tPlayerVictoryState::mCountCaptured);
}

void tPlayerVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    mOnShipOut(ship, &tPlayerVictoryState::mCountDisengaged);
}

void tPlayerVictoryState::mCountDisengaged(const tShipInfo& ship)
{
    // The quarry is known by its race here, not by its team, and the escape is a flag: further
    // ships disengaging change nothing.
    if (ship.mGetRace() == kFourTeamVariant.fQuarryRace) {
        fHunt.fQuarryEscaped = 1;
    }
}

std::int32_t tPlayerVictoryState::mGetResult(std::int32_t /*team*/)
{
    if (kFourTeamVariant.fRule == nFourTeam::eRule::kShipsInPlay) {
        return nFourTeam::mShipsInPlayLevel(fEnemyInPlay, fOwnInPlay);
    }
    // Any race of team 0 other than the first is judged by the quarry's rules. The level is team
    // 0's, whichever team is asked about.
    return nFourTeam::mHuntLevel(fHunt, mFirstRace(fRoster));
}

// ---- The mission ---------------------------------------------------------------------------------

void tFourTeamMission::mFillMissionSpec(tMissionSpec& spec)
{
    const char* const names[nFourTeam::kTeams] = {"Player Team", "Enemy Team", "Player NPC Team",
                                                  "Enemy NPC Team"};
    const std::type_info* classes[nFourTeam::kTeams] = {&typeid(tPlayerTeam), &typeid(tEnemyTeam),
                                                        &typeid(tPlayerNPCTeam), &typeid(tEnemyNPCTeam)};
    nDefend::tDefendTeamSpec teams[nFourTeam::kTeams];
    for (std::int32_t k = 0; k < nFourTeam::kTeams; ++k) {
        // The place in the array is the team's number, so names, classes and the loop must keep
        // the same order.
        teams[k] = k == kPlayer ? nDefend::mDefendersSpec(*classes[k], kFourTeamVariant.fNameText)
                                : nDefend::mComputerTeamSpec(names[k], k, *classes[k]);
    }
    // Team 0's spec is built from the name text alone, so its team name is filled in afterwards.
    teams[kPlayer].fSpec.fTeamName = names[kPlayer];
    nDefend::mFillDefendSpec(*this, spec,
                             nDefend::mSkirmishSpec(kFourTeamVariant.fNameText, kFourTeamVariant.fRaceMask),
                             teams, nFourTeam::kTeams);
}

const char* const* tFourTeamMission::mRelationCodes(std::int32_t& n) const
{
    // Teams 0 and 2 against teams 1 and 3.
    static const char* const kCodes[] = {"--", "WD", "AI", "WD", "WD", "--", "WD", "AI",
                                         "AI", "WD", "--", "WD", "WD", "AI", "WD", "--"};
    // n is the number of teams, not of codes: the table holds n * n entries, one row of four for
    // each team. Entry 7 is row 1, column 3, the allied enemy teams.
    n = nFourTeam::kTeams;
    return kCodes;
}
