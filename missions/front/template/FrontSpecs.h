// The team specs and relation matrices the front missions share: the planet assault's rows for
// teams 0 to 7, and its relation matrix for seven or eight teams with the base team on either side.
// A mission takes them and changes the few values in which its own differ.
#pragma once

#include "FrontMission.h"

#include <cstdint>
#include <vector>

// The planet assault's team specs for teams 0 to count - 1 (at most 8), the base team with the
// given flag word; every fighting team's title is text titleText.
std::vector<tFrontTeamSpec> FrontTeamSpecs(std::int32_t count, std::int32_t baseFlags,
                                           std::int32_t titleText = 23);

// The relation codes of teams 0 to count - 1 (7 or 8), row by row: the defend side (0, 2, 3) and
// the attack side (1, 4, 5) allies among themselves and at war with each other, the base team (6)
// allied with the attack side, or with the defend side when baseWithDefenders; the map team (7)
// neutral to all ("NX" in its row, "NI" in its column).
std::vector<const char*> FrontRelations(std::int32_t count, bool baseWithDefenders);
