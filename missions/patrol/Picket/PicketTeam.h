// tPicketTeam<t, tShip>: what the six patrol team classes (tPlayerTeam for team 0 to
// tEnemyAlly2Team for team 5, PicketClasses.h) do: ships of class tShip from the host's records,
// battle start, debrief and result record. Every class is bound to its team index t.
#pragma once

#include "Script/BattleScope.h"
#include "Team/TeamInfo.h"

#include <cstdint>

template <std::int32_t kTeam, class tShip>
class tPicketTeam : public tTeamInfo {
public:
    static constexpr std::int32_t kTeamIndex = kTeam;

    // Battle start: the base part, then the player ship, subscriptions, computer ship settings and
    // the ship records of the team's first three ships.
    void mStart() override;
    // One ship per host ship record: the named ship for a human team, a generated mirror ship for
    // a computer team 1 to 5, none for a computer team 0. True when a ship object was created.
    bool mAddShipFromRecord(const tShipRecord* record) override;
    void mOnDebrief(std::int32_t level) override;
    void mOnFinalReport(tVictoryCondition* victory) override;

    // The custom identifier given last, and (teams 1 to 5) the identifier of the player-team ship
    // mirrored last; each battle counts them from the start.
    static tBattleScoped<std::int32_t> fLastCustomID;
    static tBattleScoped<std::int32_t> fLastMirrorID;

private:
    // Requests the generated ship that mirrors the next ship of the mirrored team; returns the
    // centre of its hull-class window.
    std::int32_t mRequestMirrorShip(std::int32_t customID);
};
