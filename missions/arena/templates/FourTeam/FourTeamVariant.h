// What tells the four-team skirmishes apart: one row per data set (kFourTeamVariant), read by the
// one mission source that Duel05 and Duel09 share.
#pragma once

#include <cstdint>

namespace nFourTeam {

constexpr std::int32_t kTeams = 4;
constexpr std::int32_t kMaxFleetShips = 6;

// One ship of a team's fleet: design, ship name (null: none) and start slot.
struct tFleetShip {
    const char* fDesign;
    const char* fName;
    std::int32_t fSlot;
};
struct tFleet {
    tFleetShip fShips[kMaxFleetShips];
    std::int32_t fCount;
};
// The fleets of teams 0 to 3 when team 0 has race fRace; a row of kAnyRace serves every race
// without a row of its own.
constexpr std::int32_t kAnyRace = -1;
struct tRaceFleets {
    std::int32_t fRace;
    const tFleet* fTeams[kTeams];  // null: no ship
};

// How team 0 is rated and when the battle ends.
enum class eRule : std::int32_t {
    // The hunt: the Sorelian flagship (the hunter team's) against the lone cruiser (the quarry's),
    // counted by start team; ends when team 0 or teams 1 and 3 together have no ship in play.
    kHunt,
    // Ships in play: team 1's and team 0's ships in play, recounted when one of theirs goes.
    kShipsInPlay,
};

struct tFourTeamVariant {
    std::int32_t fNameText;
    std::int32_t fRaceMask;
    // Team 0's race that takes the first intro and debrief texts (and, in the hunt, hunts);
    // the race of the quarry's ship in the hunt.
    std::int32_t fFirstRace;
    std::int32_t fQuarryRace;
    std::int32_t fIntroFirst;
    std::int32_t fIntroOther;
    // Debrief texts of levels 0..4 from these for the first race and any other; fForfeit else.
    std::int32_t fDebriefFirst;
    std::int32_t fDebriefOther;
    std::int32_t fForfeit;
    const tRaceFleets* fFleets;
    std::int32_t fFleetRows;
    eRule fRule;
    // The hunt: a computer-controlled enemy ship gets order 2 (1, 10) at its start when team 0
    // has the first race.
    bool fOrderEnemyAtStart;
    // Team 0's one-time hail of each enemy ship (fHailOption >= 0): the taunt drawn from
    // fTauntsFirst..+5 when team 0 has the first race, else from fTauntsOther..+5.
    std::int32_t fHailOption;
    std::int32_t fTauntsFirst;
    std::int32_t fTauntsOther;
};

}  // namespace nFourTeam

// Each data set defines `kFourTeamVariant` (between MISSION_DATA_BEGIN and MISSION_DATA_END).
