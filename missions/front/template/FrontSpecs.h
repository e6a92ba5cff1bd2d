// The team specs, catalogue letters and relation matrices the front missions share: the planet
// assault's rows for teams 0 to 7, its catalogue letters, and its relation matrix for seven or
// eight teams with the base team on either side. A mission takes them and changes the few values
// in which its own differ.
#pragma once

#include "FrontMission.h"

#include <cstdint>
#include <utility>
#include <vector>

// A front mission's spec values: the mission's own (its location spec, number and code) with the
// range 0 to 60 and the flags 288 that every front mission's spec holds.
tMissionSpecValues FrontSpecValues(tMissionSpecValues values);

// The planet assault's team specs for teams 0 to count - 1 (at most 8), the base team with the
// given flag word; every fighting team's title is text titleText.
std::vector<tFrontTeamSpec> FrontTeamSpecs(std::int32_t count, std::int32_t baseFlags,
                                           std::int32_t titleText = 23);

// Closes team spec `team` to players, as the defend side's second and third teams are: not
// playable, second weight 0.
void FrontCloseToPlayers(std::vector<tFrontTeamSpec>& specs, std::int32_t team);

// The catalogue letters: "G" 16, "H" and "I" 15, "J" the given value, "W", "X" and "Y" 14.
std::vector<std::pair<char, std::int32_t>> FrontCatalogue(std::int32_t jValue = 13);

// The side the base team (6) stands with.
enum class eBaseSide { kWithAttackers, kWithDefenders };

// The relation codes of teams 0 to count - 1 (7 or 8), row by row: the defend side (0, 2, 3) and
// the attack side (1, 4, 5) allies among themselves and at war with each other, the base team (6)
// allied with the side it stands with; the map team (7) neutral to all ("NX" in its row, "NI" in
// its column).
std::vector<const char*> FrontRelations(std::int32_t count, eBaseSide baseSide);
