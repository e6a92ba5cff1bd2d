// The enemy fleet builders of the historical co-operative mission: each scenario that is on buys
// a fleet from the game's ship list for the enemy blocks, within a value budget that the human
// side's own strength, scaled by the settings' multiplier, gives; some scenarios add fixed ships.
// Every run rewrites the report file. The builders reach the battle only through tFleetBattle, so
// that they run the same against the teams of a battle and against a test's script.
#pragma once

#include "ScenarioTables.h"
#include "ShipList.h"

#include "Script/BattleScope.h"
#include "Team/RequestedShip.h"

#include <cstdint>
#include <string>

namespace nFleetBuilder {

// Team indexes the builders know.
constexpr std::int32_t kFirstHumanTeam = 0;
constexpr std::int32_t kLastHumanTeam = 5;
constexpr std::int32_t kEnemyBlock1 = 6;
constexpr std::int32_t kEnemyBlock4 = 9;
constexpr std::int32_t kAlliedTeam = 10;

// A turn spends the budget only when it costs more than this, before it may draw a big ship.
constexpr std::int32_t kBigShipBudget = 250;
// Turns in a row that leave the budget where it was (no ship found, or a ship of no value) before
// the spending stops: without it, a list whose big-ship draw is always empty, or a design of value
// 0 or less, would keep the loop going for ever.
constexpr std::int32_t kMaxIdleTurns = 100;
// Ships one spending run buys at most: far more than any fleet the ship list and a sane multiplier
// give, so that a huge multiplier from the ini file (a budget near the int32 limit) cannot have
// the builder request millions of ships and never finish.
constexpr std::int32_t kMaxFleetShips = 1000;

// What a builder run needs of the battle.
class tFleetBattle {
public:
    virtual ~tFleetBattle() = default;
    virtual bool mHasAuthority() const = 0;
    // The enemy block the builder runs for.
    virtual std::int32_t mTeamIndex() const = 0;
    // The total value of the ships made for that team, 0 when the slot is empty or its list holds
    // no ship.
    virtual std::int32_t mTeamValue(std::int32_t team) const = 0;
    // The host's Random, both bounds passed on.
    virtual std::int32_t mRandom(std::int32_t lower, std::int32_t upper) = 0;
    // The host's game-info value (the difficulty).
    virtual std::int32_t mGameInfo() = 0;
    // A fresh ship list, loaded (tShipList::mLoad(1, 0)).
    virtual void mLoadShipList(tShipList& list) = 0;
    // A ship for the running block as the builder describes it (a named ship of its design, start
    // slot, custom id, name and flags); true when the host made it.
    virtual bool mRequestShip(const tRequestedShip& ship) = 0;
};

// What the builders keep across the enemy blocks' runs of one battle: the budget of each fleet
// scenario (set by Enemy Block 1 and spent in its loop) and the random skirmish's candidates, which
// outlive one run.
struct tFleetRecord {
    std::int32_t fBudgets[nArena01::kFleetScenarioCount] = {};
    tShipEntryList fRandomSkirmishCandidates;
};
extern tBattleScoped<tFleetRecord> gFleetRecord;

// The report file every builder run rewrites: "C:\Fleet Builder Report.txt" on Windows, the
// working folder's "Fleet Builder Report.txt" elsewhere (no drive letters there). Written whole
// or not at all (the platform's replacement); false when it could not be.
extern const char* const kReportPath;
bool mWriteReport(const std::string& text);

// The builder of scenario n (1 to 8) for the battle's running block, with the settings given:
// the fleet scenarios' shared algorithm, or scenario 2's named battleship. Returns the ships the
// host made (a refused request spends its value but is no ship).
std::int32_t mBuildScenarioFleet(std::int32_t scenario, tFleetBattle& battle, float multiplier,
                                 std::int32_t era);

// The spending loop alone over candidates `candidates` and budget `budget`: draws, drops what does
// not fit and buys through the battle. Big-ship classes end at -1.
std::int32_t mSpend(tFleetBattle& battle, const nArena01::tFleetScenario& scenario,
                    tShipEntryList& candidates, std::int32_t& budget);

}  // namespace nFleetBuilder
