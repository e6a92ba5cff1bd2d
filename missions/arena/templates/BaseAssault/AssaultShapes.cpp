// The starbase games' shared numbering, sums and races.
#include "AssaultShapes.h"

#include "ArenaSpec.h"

#include "Interface/ScriptInterface.h"
#include "Script/StandardRandom.h"
#include "Spec/MapCatalogue.h"
#include "Team/TeamRoster.h"

#include <string>

namespace nAssault {

namespace {

constexpr std::int32_t kPlayerTeams = 5;  // teams 0..4 give a side's race
constexpr std::int32_t kRaces = 18;
constexpr std::int32_t kMaxDraws = 64;

// Highest and lowest refer to the team's index, not to the race number. If teams 1 and 3 are on
// the side with races 4 and 2, the highest gives 2, because later matches overwrite earlier ones,
// and the lowest stops at team 1 and gives 4. A side without player teams gives kTeamRace.
std::int32_t mRaceOfSide(const tTeamRoster& roster, std::int32_t side, bool highest)
{
    std::int32_t race = kTeamRace;
    for (std::int32_t i = 0; i < kPlayerTeams; ++i) {
        const tTeamInfo* team = roster.mGetTeam(i);
        if (team && team->mGetSide() == side) {
            race = team->mGetRace();
            if (!highest) {
                break;
            }
        }
    }
    return race;
}

}  // namespace

// n is not restarted in the later window, so its first ID is the later base plus kWindowShips.
// mRoleOf relies on this, and n has to stay below kLaterWindow for the ID to be recognised there.
// Any first other than kAttackFirstID counts as the defenders'.
std::int32_t mShipID(std::int32_t first, std::int32_t n)
{
    if (n < kWindowShips) {
        return first + n;
    }
    return (first == kAttackFirstID ? kAttackLaterIDs : kDefendLaterIDs) + n;
}

eRole mRoleOf(std::int32_t id)
{
    // The range is half open: low is inside, low + count is not.
    const auto in = [id](std::int32_t low, std::int32_t count) { return id >= low && id < low + count; };
    if (in(kDefendFirstID, kWindowShips) || in(kDefendLaterIDs + kWindowShips, kLaterWindow - kWindowShips)) {
        return eRole::kDefendShip;
    }
    if (in(kAttackFirstID, kWindowShips) || in(kAttackLaterIDs + kWindowShips, kLaterWindow - kWindowShips)) {
        return eRole::kAttackShip;
    }
    return id == kStarbaseID ? eRole::kStarbase : eRole::kNone;
}

std::int32_t mSideValue(const tTeamRoster& roster, std::int32_t side, std::int32_t teams)
{
    // The sum is 64 bits wide so that adding large teams can't overflow before the clamp:
    // 1500000000 twice is 3000000000 and comes back as 2147483647. Only teams below the given
    // count are added, and a side with none gives 0.
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < teams; ++i) {
        const tTeamInfo* team = roster.mGetTeam(i);
        if (team && team->mGetSide() == side) {
            sum += team->mGetTotalBPV();
        }
    }
    return sum > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(sum);
}

std::int32_t mSideLevel(std::int32_t index, std::int32_t attackers, std::int32_t defenders)
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    const tTeamInfo* team = roster ? roster->mGetTeam(index) : nullptr;
    // A missing roster or team becomes -1 because 0 is the attacking side; it then falls through
    // to level 2, as does any side that is neither of the two.
    const std::int32_t side = team ? team->mGetSide() : -1;
    return side == kAttackSide ? attackers : side == kDefendSide ? defenders : 2;
}

std::int32_t mHighestRaceOfSide(const tTeamRoster& roster, std::int32_t side)
{
    return mRaceOfSide(roster, side, true);
}

std::int32_t mLowestRaceOfSide(const tTeamRoster& roster, std::int32_t side)
{
    return mRaceOfSide(roster, side, false);
}

// Draws again until the race is not held by a player team of this side; the other side's races may
// repeat. At most 5 of the 18 can be taken, so kTeamRace after 64 failed draws is very unlikely.
// The number of random values used up varies from call to call.
std::int32_t mPickFreeRace(const tTeamRoster& roster, std::int32_t side)
{
    for (std::int32_t draw = 0; draw < kMaxDraws; ++draw) {
        const std::int32_t race = nStandardRandom::mNext() % kRaces;
        bool taken = false;
        for (std::int32_t i = 0; i < kPlayerTeams && !taken; ++i) {
            const tTeamInfo* team = roster.mGetTeam(i);
            taken = team && team->mGetSide() == side && team->mGetRace() == race;
        }
        if (!taken) {
            return race;
        }
    }
    return kTeamRace;
}

void mRequestComeback(const tShipInfo& ship, const std::type_info& shipClass, std::int32_t slot)
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    tTeamInfo* owner = roster ? roster->mGetTeam(ship.mGetOwnerTeam()) : nullptr;
    if (!owner) {
        return;
    }
    const char* name = ship.mQueryName();
    // The name may be null, and a std::string can't be built from null, so an empty design stands
    // in. The local string also keeps the text alive for the whole request below.
    const std::string design = name ? name : "";
    owner->mRequestShips({.fClass = &shipClass,
                          .fDesign = design.c_str(),
                          .fStartSlot = slot,
                          .fCustomID = ship.mGetCustomID(),
                          .fFlags = kShipFlagsFleet});
}

void mSetGameDebrief(const tTeamInfo& team, std::int32_t level)
{
    // Without a current tAssaultGame the debrief is left as it was.
    if (const auto* game = CurrentMission<const tAssaultGame>()) {
        nArena::mSetDebrief(team, game->mDebrief(), level);
    }
}

nArena::tSideRelations mAssaultRelations()
{
    // Static storage keeps the table alive after the return, since the result is built from a
    // pointer to it. It holds two by two codes for the two sides.
    static const char* const kCodes[] = {"AI", "WD", "WD", "AI"};
    return {kCodes, 2};
}

void mFillAssaultSpec(tScript& mission, tMissionSpec& spec, std::int32_t playerTeams, std::int32_t setupValue,
                      const std::type_info& teamClass)
{
    // The array below has room for kMaxPlayerTeams plus the two computer teams, so a larger count
    // would write past its end. A rejected count leaves the spec unfilled.
    if (playerTeams < 0 || playerTeams > kMaxPlayerTeams) {
        return;
    }
    tTeamSpecValues teams[kMaxPlayerTeams + 2];
    nArena::mSetFreeForAllTeamSpecs(teams, playerTeams,
                                    {.fTeamRaceMask = nArena::kArenaRaceMask, .fClass = &teamClass});
    // The sides' computer teams: playable, no players of their own, on their fixed side.
    teams[playerTeams] = nArena::mComputerTeamSpec("Defense Team", playerTeams, teamClass,
                                                   nArena::kArenaRaceMask, kDefendSide);
    teams[playerTeams + 1] = nArena::mComputerTeamSpec("Attack Team", playerTeams + 1, teamClass,
                                                       nArena::kArenaRaceMask, kAttackSide);
    // This is a copy, so the changes below don't reach the shared arena values.
    tMissionSpecValues values = nArena::kArenaSpec;
    values.fNumber1 = 3;
    values.fSpecValue = setupValue;
    values.fSpecFlags = 528;
    values.fSpecCode = 16;
    nArena::mFillArenaSpec(mission, spec, values, teams, playerTeams + 2);
}

void mSetDefendLetters(tMapCatalogue& catalogue)
{
    constexpr std::int32_t kDefendStartValue = 14;
    constexpr std::int32_t kStarbaseValue = 12;
    // The letters T to Y are overwritten with the defenders' value and Z with the starbase's;
    // other letters keep what the catalogue already holds.
    for (char letter = 'T'; letter <= 'Y'; ++letter) {
        catalogue.fCatalogueValues[letter] = kDefendStartValue;
    }
    catalogue.fCatalogueValues['Z'] = kStarbaseValue;
}

}  // namespace nAssault
