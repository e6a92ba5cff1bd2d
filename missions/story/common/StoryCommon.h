// What the story templates' teams, ships and victory conditions do alike: the player team whose
// first ship becomes the player's ship, a ship's hail menu on the player team's menu, the owner
// test of first orders, texts to the player team, and its one end.
#pragma once

#include "StoryForm.h"

#include "Codes/Codes.h"
#include "Team/TeamInfo.h"

#include <cstdint>

class tShipInfo;
class tTeamRoster;

namespace nStory {

// The player team: the framework's team start, then, when the team is human, its first ship
// becomes the player's ship.
class tCommandedTeam : public tTeamInfo {
public:
    void mStart() override;
};

// Adds a ship's hail menu to team 0's menu and offers its start level; false (nothing added)
// without a team 0.
bool mAddHailMenu(const tTeamRoster* roster, std::int32_t hostID, const tHailRow* rows, std::int32_t count,
                  std::int32_t startLevel);
// Moves a ship's menu on team 0's menu to a level (0 withdraws every option); nothing without a team
// 0 or a ship.
void mSetPlayerHailLevel(const tTeamRoster* roster, const tShipInfo* ship, std::int32_t level);

// Whether the team that owns the ship now exists and is computer-controlled.
bool mOwnerIsComputer(const tShipInfo& ship);

// The first ship of a team's list; none when the team or its list is empty.
tShipInfo* mFirstShipOf(const tTeamRoster* roster, std::int32_t team);

// A text for team 0; nothing for kNoText.
void mShowToPlayer(const tTeamRoster* roster, std::int32_t text, eTextMode mode);
// Ends team 0's mission with the reason, unless it already has one.
void mEndPlayerTeam(const tTeamRoster* roster, std::int32_t endReason);

}  // namespace nStory
