// tSquadronRules: the front template's rules in the squadron builds (the squadron and fleet
// actions): the squadron layout, flagships from the host at start slots 0, 1, 2 (defend side) and 18
// (attack side) with custom id 100, no waves, mercenary or dialogue, the ship plans of the squadron
// action, team states with the intro and two opening cues, teams in play from their start, the
// build's victory condition, and the map team's planets, asteroids and glyphs. The fleet action
// changes only values (its ship plans and level values).
#pragma once

#include "FrontRules.h"

#include <cstdint>

class tSquadronRules : public tFrontRules {
public:
    // Timers of the two lead classes' states besides the intro (timer 0).
    static constexpr std::int32_t kFirstCueTimer = 1;
    static constexpr std::int32_t kSecondCueTimer = 2;

    tSquadronRules();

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
};
