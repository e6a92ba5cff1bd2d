// Extra01's computer teams request their ships: the supership and the planet by design key, the
// pirate fleet generated.
#include "Extra01Roles.h"

#include "Extra01Data.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Script/BattleScope.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tNPC1Team);
REGISTER_CLASS_ALLOCATOR(tPirateTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyShip);
REGISTER_CLASS_ALLOCATOR(tPirateShip);
REGISTER_CLASS_ALLOCATOR(tOlvanPlanet);

namespace {

constexpr std::int32_t kSupershipDesignText = 21;
constexpr std::int32_t kPlanetDesignText = 22;
constexpr std::int32_t kFirstPirate = 4;
constexpr std::int32_t kPirates = 4;
constexpr std::int32_t kPirateBudget = 0x7FFF;
constexpr std::int32_t kPirateEra = 1;

// The custom id of the next pirate ship. It numbers the requests of one battle, so every battle
// numbers its pirates from slot 4 again.
tBattleScoped<std::int32_t> gNextPirate{kFirstPirate};

}  // namespace

void tEnemyTeam::mRequestRoleShips()
{
    mRequestShips({.fClass = &typeid(tEnemyShip),
                   .fDesign = tTeamRoster::mMissionText(kSupershipDesignText),
                   .fStartSlot = 2,
                   .fCustomID = 3,
                   .fFlags = kShipFlagsFleet});
}

void tNPC1Team::mRequestRoleShips()
{
    mRequestShips({.fClass = &typeid(tOlvanPlanet),
                   .fDesign = tTeamRoster::mMissionText(kPlanetDesignText),
                   .fStartSlot = 3,
                   .fCustomID = 8,
                   .fFlags = kShipFlagsFleet});
}

void tPirateTeam::mRequestRoleShips()
{
    for (std::int32_t k = 0; k < kPirates; ++k) {
        mRequestShips({.fClass = &typeid(tPirateShip),
                       .fValueBudget = kPirateBudget,
                       .fMinHullClass = kClassDestroyer,
                       .fMaxHullClass = kClassWarDestroyer,
                       .fGeneration = kPirateEra,
                       .fStartSlot = 1,
                       .fCustomID = *gNextPirate,
                       .fFlags = kShipFlagsFleet});
        ++*gNextPirate;
    }
}

tEnemyShip::tEnemyShip() : tEntersBaseState(nExtra01::kEnemyRole)
{
}
tPirateShip::tPirateShip() : tEntersBaseState(nExtra01::kPirateRole)
{
}
tOlvanPlanet::tOlvanPlanet() : tEntersBaseState(nExtra01::kPlanetRole)
{
}
