// The victory condition of the squadron builds: every attack and defend team has a tBaseVictory
// whose one tBaseVictoryState ends a team at once when its last active ship is destroyed (0x20000),
// captured (0x40000) or disengaged (0x100), recounts after every loss, adds the capture bonus to
// all five level values, and rates a team by whether it was still in play at the end, its captured
// losses and the ratio of the two sides' human host ships. The classes keep the front template's
// names in a namespace of their own; a squadron deliverable's rules create them.
#pragma once

#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <array>
#include <cstdint>

class tShipInfo;
class tTeamInfo;

namespace nSquadron {

// The immediate end reasons of a team whose last active ship is gone.
constexpr std::int32_t kEndShipsDestroyed = 0x20000;
constexpr std::int32_t kEndShipsCaptured = 0x40000;
constexpr std::int32_t kEndShipsDisengaged = 0x100;

class tBaseVictory : public tVictoryCondition {
public:
    tBaseVictory() = default;
    explicit tBaseVictory(tTeamInfo* team) : tVictoryCondition(team) {}

    // Enters a tBaseVictoryState with the mission's five level values.
    void mOnRegistered() override;
};

class tBaseVictoryState : public tChildActorVictoryState<tBaseVictory> {
    MISSION_STATE(tBaseVictoryState)
public:
    static constexpr std::int32_t kRecountTimer = 1;

    explicit tBaseVictoryState(const std::array<std::int32_t, kLevels>& levelValues);

    void mOnEnter() override;
    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnAuthorityGranted() override;
    void mOnTimer(std::int32_t timerID) override;
    // The team's level; reading it changes nothing.
    std::int32_t mGetResult(std::int32_t team) override;

    std::int32_t mCountOwnShips(const tTeamInfo* team) const;

private:
    tTeamInfo* mConditionTeam() const;
    // A team of the roster that has no active ship left leaves play and ends with the reason,
    // unless it already has one (every team's condition sees the event; the team ends once).
    static void mEndIfOut(std::int32_t team, std::int32_t reason);
    // The ship's owner team ends with the reason when it is out, then the world recounts.
    static void mOnShipGone(const tShipInfo* ship, std::int32_t reason);

    bool fTeamGone = false;
};

// Creates a team's tBaseVictory, keeps it as the team's victory condition and registers it.
void CreateBaseVictory(tTeamInfo& team);

}  // namespace nSquadron
