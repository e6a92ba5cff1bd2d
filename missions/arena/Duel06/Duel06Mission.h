// Duel06, the carrier escape: the players' carrier and two escorts (team 0), with a computer escort
// team on their side (team 2), must escape off the map while an enemy base launches waves of
// fighters and small ships at them (team 1). The battle ends when the players have no ship left in
// play or every wave is out and beaten; the level follows which of the carrier and its escorts
// were lost.
#pragma once

#include "DefendFamily.h"
#include "DefendShip.h"

#include "Actor/State.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>

namespace nDuel06 {

constexpr std::int32_t kLevel0 = 7;
constexpr std::int32_t kDisengaged = 12;
constexpr std::int32_t kShipsLost = 13;
constexpr std::int32_t kTeamLeft = 14;
constexpr std::int32_t kNameText = 15;

// Custom ids of team 0's ships.
constexpr std::int32_t kCarrier = 0;
constexpr std::int32_t kEscort1 = 1;
constexpr std::int32_t kEscort2 = 2;

// The wave types 1 to 6: ships a wave, design, and how many waves of the type go out.
struct tWaveType {
    std::int32_t fShips;
    const char* fDesign;
    std::int32_t fQuota;
};
constexpr std::int32_t kWaveTypes = 6;
extern const tWaveType kWaves[kWaveTypes];
// The rolls that come 5 seconds apart; the later ones come every second.
constexpr std::int32_t kSlowRolls = 3;
// The map's size: wave cells are kept on it.
constexpr std::int32_t kMapSize = 60;

// The level from the losses: carrier lost 4 with both escorts, else 3; carrier kept 2 without
// escorts, 1 with one, 0 with both.
std::int32_t mEscapeLevel(bool carrierLost, bool escort1Lost, bool escort2Lost);
// The opening log of team 0's race: 4 for race 0, 5 for race 4, 6 for any other.
std::int32_t mOpeningText(std::int32_t race);
// The cell a wave is launched at, from the cell (column, row) of the players' ship and the drawn
// offset 1..6: four columns to the left plus the offset, five rows up, kept on the map.
void mWaveCell(std::int32_t column, std::int32_t row, std::int32_t offset, std::int32_t& x, std::int32_t& y);

}  // namespace nDuel06

// The counter object of this mission: the defending teams still in the battle and four loss flags.
class tWorldConditions final : public nDefend::tCounters {
public:
    // Once the enemy is beaten or no defending team is left, teams 0 to 2 end: 4096 when the
    // carrier was lost, else 8.
    void mCheckEnd() override;
    void mSetEnemyBeaten() { f->fEnemyBeaten = 1; }
    void mSetCarrierLost() { f->fCarrierLost = 1; }
    void mSetEscort1Lost() { f->fEscort1Lost = 1; }
    void mSetEscort2Lost() { f->fEscort2Lost = 1; }
    bool mGetCarrierLost() const { return f->fCarrierLost != 0; }
    bool mGetEscort1Lost() const { return f->fEscort1Lost != 0; }
    bool mGetEscort2Lost() const { return f->fEscort2Lost != 0; }

private:
    struct tCounts {
        std::uint8_t fEnemyBeaten = 0;
        std::uint8_t fCarrierLost = 0;
        std::uint8_t fEscort1Lost = 0;
        std::uint8_t fEscort2Lost = 0;
    };
    tBattleScoped<tCounts> f;
};

class tDefendTeamInitialState;
class tDefendVictoryCondition;
class tDefendVictoryState;
class tTrevaskTeamInitialState;

// The players: the carrier (custom id 0) and two escorts (1 and 2) by the race of team 0.
class tDefendTeam final
    : public tCreatesVictory<tEntersBaseState<nDefend::tDefendTeamBase, tDefendTeamInitialState>,
                             tDefendVictoryCondition> {
public:
    void mCreateShips() override;

protected:
    nDefend::tDebriefTexts mDebriefTexts() const override { return {nDuel06::kLevel0, nDuel06::kTeamLeft}; }
};

class tDefendTeamInitialState final : public tChildActorState<tDefendTeam> {
    MISSION_STATE(tDefendTeamInitialState)

public:
    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
};

class tDefendTeamShip final : public nDefend::tDefendShipBase {
public:
    void mOnStart() override;
};

// The enemy base: no ships before the start; its first state launches the waves.
class tTrevaskTeam final : public tTeamInfo {
public:
    void mOnRegistered() override;
    void mCreateShips() override {}
};

class tTrevaskTeamInitialState final : public tChildActorState<tTrevaskTeam> {
    MISSION_STATE(tTrevaskTeamInitialState)

public:
    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
    std::int32_t mGetWaves(std::int32_t type) const;
    std::int32_t mGetRolls() const { return fRolls; }

private:
    // Launches one wave of the type (1..6) at the cell.
    void mLaunch(std::int32_t type, std::int32_t x, std::int32_t y);
    bool mAllWavesOut() const;

    std::int32_t fWaves[nDuel06::kWaveTypes] = {};
    std::int32_t fQuotas[nDuel06::kWaveTypes] = {};
    std::int32_t fRolls = 0;
};

// Entered once every wave is out.
class tTrevaskTeamFinalState final : public tChildActorState<tTrevaskTeam> {
    MISSION_STATE(tTrevaskTeamFinalState)
};

// The computer escort team on the players' side: three ships by the race of team 0.
class tPlayerNPCTeam final : public tTeamInfo {
public:
    void mCreateShips() override;
};

class tDefendVictoryCondition final : public tEntersBaseState<tVictoryCondition, tDefendVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

class tDefendVictoryState final : public nDefend::tDefendStateBase {
    MISSION_STATE(tDefendVictoryState)

public:
    tDefendVictoryState() : tDefendStateBase(300, 240, 150, 60, 0) {}

    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnStateChanged(tActor* actor, tState* state, std::int32_t entered) override;
    std::int32_t mGetResult(std::int32_t team) override;
    void mOnShipLost(tShipInfo* ship);

private:
    std::uint8_t fLastWaveOut = 0;
};

class tDuel06 final : public nDefend::tDefendMission {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;
    // G, H and I 16; P to T 14.
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    // First mask 63 for variant 0, 0x3FFFFFF for any other; 4095 and 31.
    tLocationMask mGetLocationMask(std::int32_t variant) override;

protected:
    void mStartRelations() override;
};
