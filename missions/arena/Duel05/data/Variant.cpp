// Duel05, "The Wreck": the Sorelian flagship and six frigates (race 2) hunt the lone Thessk heavy
// cruiser (race 5); team 0's race picks which side the player flies.
#include "FourTeamVariant.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

namespace {

using nFourTeam::tFleet;
constexpr tFleet kFlagship = {{{"J-SPA+", "Scimitar", 0}}, 1};
constexpr tFleet kCruiser = {{{"U-CCF", "War Song", 9}}, 1};
constexpr tFleet kFrigates = {{{"J-SNAR", nullptr, 1},
                               {"J-SNAR", nullptr, 2},
                               {"J-SNAR", nullptr, 3},
                               {"J-SNAR", nullptr, 4},
                               {"J-SNAR", nullptr, 5},
                               {"J-SNAR", nullptr, 6}},
                              6};
constexpr nFourTeam::tRaceFleets kFleets[] = {
    {2, {&kFlagship, &kCruiser, &kFrigates, nullptr}},
    {5, {&kCruiser, &kFlagship, nullptr, &kFrigates}},
};

}  // namespace

extern const nFourTeam::tFourTeamVariant kFourTeamVariant = {
    20,                        // name text
    0x24,                      // races 2 and 5
    2, 5,                      // the hunters' race, the quarry's
    4, 5,                      // intros
    7, 12, 19,                 // debriefs
    kFleets, 2,
    nFourTeam::eRule::kHunt,
    true,                      // the computer's cruiser is ordered at its start when hunted
    -1, 0, 0,                  // no hail
};

MISSION_DATA_END
