// Extra01's computer teams request their ships: the supership and the planet by design key, the
// pirate fleet generated.
#include "Extra01Roles.h"

#include "Extra01Data.h"

#include "ClassRegistry/ClassAllocator.h"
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
constexpr std::int32_t kShipFlags = 0x1001;

}  // namespace

std::int32_t tPirateTeam::fNextPirate = kFirstPirate;

void tPirateTeam::mResetPirateCounter()
{
    fNextPirate = kFirstPirate;
}

void tEnemyTeam::mRequestRoleShips()
{
    mRequestShip(typeid(tEnemyShip), tTeamRoster::mMissionText(kSupershipDesignText), 2, 0, 3, 0, 0, -1, -1,
                 nullptr, kShipFlags);
}

void tNPC1Team::mRequestRoleShips()
{
    mRequestShip(typeid(tOlvanPlanet), tTeamRoster::mMissionText(kPlanetDesignText), 3, 0, 8, 0, 0, -1, -1,
                 nullptr, kShipFlags);
}

void tPirateTeam::mRequestRoleShips()
{
    for (std::int32_t k = 0; k < kPirates; ++k) {
        mRequestGeneratedShip(typeid(tPirateShip), kPirateBudget, 4, 5, kPirateEra, 1, fNextPirate, 0, 0, -1,
                              -1, nullptr, kShipFlags);
        ++fNextPirate;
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
