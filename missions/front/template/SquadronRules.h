// tSquadronRules: the front template's rules in the squadron builds (the squadron and fleet
// actions): a computer team requests its plan, teams are in play from their start, a flagship
// below hull class 12 counts as a host ship of its side, the teams get the build's victory
// condition, the team states run the intro and two opening cues, and the map team scatters planets,
// asteroids and glyphs. The values are the squadron action's (SquadronActionValues: the squadron
// layout, flagships from the host at start slots 0, 1, 2 and 18 with custom id 100, no waves,
// mercenary, dialogue or announcement); the fleet action changes only values (its ship plans and
// level values).
#pragma once

#include "FrontRules.h"

#include <cstdint>

class tSquadronWorld;

// The squadron action's values.
tFrontValues SquadronActionValues();

class tSquadronRules final : public tFrontRules {
public:
    // Timers of the two lead classes' states besides the intro (timer 0).
    static constexpr std::int32_t kFirstCueTimer = 1;
    static constexpr std::int32_t kSecondCueTimer = 2;

    tSquadronRules(tFrontValues values, tSquadronWorld& world);

    // The team's plan.
    void mCreateTeamShips(tFrontTeam& team) override;

    void mOnTeamStart(tFrontTeam& team) override;
    // A flagship below hull class 12 counts as a host ship of its side; a larger one does not.
    void mOnFlagship(tFrontTeam& team, tShipInfo& flagship) override;
    void mCreateVictory(tTeamInfo& team) override;
    void mOnTeamStateEnter(tFrontTeamState& state) override;
    void mOnTeamTimer(tFrontTeamState& state, std::int32_t timerID) override;
    void mCreateMapObjects(tMapTeam& team) override;

private:
    // The map team's steps; each places or requests only where the host found a free cell.
    void mPlacePlanets(tMapTeam& team) const;
    void mPlaceAsteroids(tMapTeam& team) const;

    tSquadronWorld& fWorld;
};
