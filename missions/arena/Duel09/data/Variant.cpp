// Duel09, "War of the Roses": a Vuldran carrier group (race 7) against a Pardan pseudo-fighter
// group (race 3); team 0's race picks which side the player flies.
#include "FourTeamVariant.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

namespace {

using nFourTeam::tFleet;
constexpr tFleet kPardan = {{{"D-PFWP", "Scimitar", 0},
                             {"D-PFT", "Dirk", 0},
                             {"D-DWP", "Vuldranbane", 0},
                             {"D-DD", "Pestilence", 0}},
                            4};
constexpr tFleet kVuldran = {{{"Z-CVA", "War Song", 9}, {"Z-DWD", "Crawler", 9}, {"Z-MEC", "Star Stalker", 9}}, 3};
constexpr tFleet kPseudoFighters = {
    {{"D-PF", nullptr, 1}, {"D-PF", nullptr, 2}, {"D-PF+", nullptr, 1}, {"D-PFE", nullptr, 2}}, 4};
constexpr nFourTeam::tRaceFleets kFleets[] = {
    {3, {&kPardan, &kVuldran, &kPseudoFighters, nullptr}},
    {7, {&kVuldran, &kPardan, nullptr, &kPseudoFighters}},
    {nFourTeam::kAnyRace, {nullptr, &kVuldran, nullptr, nullptr}},
};

}  // namespace

extern const nFourTeam::tFourTeamVariant kFourTeamVariant = {
    27,                        // name text
    0x88,                      // races 3 and 7
    3, 7,                      // the Pardan race, the Vuldran
    4, 5,                      // intros
    19, 19, 26,                // debriefs, the same for either race
    kFleets, 3,
    nFourTeam::eRule::kShipsInPlay,
    false,
    6, 13, 7,                  // "Hail": a Vuldran taunt for a Pardan player, else a Pardan one
};

MISSION_DATA_END
