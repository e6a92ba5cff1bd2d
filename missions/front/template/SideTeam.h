// tSideTeam: what the fighting teams of every front-family template share: at the start a human
// team's first ship becomes its player ship, the debrief shows the word of the team's level, and
// the result record takes the level, level value and bonus of the team's victory condition.
#pragma once

#include "Team/TeamInfo.h"

#include <cstdint>

class tSideTeam : public tTeamInfo {
public:
    // The framework's start; a human team's first ship becomes the player's ship.
    void mStart() override;
    void mOnFinalReport(tVictoryCondition* victory) override;

protected:
    // The team text first + level for levels 0 to 4, the forfeit text for any other level.
    void mShowDebrief(std::int32_t level, std::int32_t first, std::int32_t forfeit) const;
};

// Fills a team's result record from its victory condition (level, level value, bonus, no reward
// and no next mission); nothing without a condition.
void FillFrontResult(tTeamInfo& team, tVictoryCondition* victory);
