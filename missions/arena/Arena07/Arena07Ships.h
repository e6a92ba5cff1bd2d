// The ship ladder's six ship classes, each in one state of its own. The frigate starts as the
// free-for-all ship does; the ships above it make themselves active with the 0/1 code pair. When a
// stage-1 to stage-5 ship is destroyed, its team receives the next stage's ship.
#pragma once

#include "Actor/State.h"
#include "Ship/ShipInfo.h"

#include <cstdint>

namespace nLadder {

// The ship of stage kStage (1..6) entering its state class S.
template <std::int32_t kStage, class S>
class tLadderShip : public tShipInfo {
public:
    static constexpr std::int32_t kStageNumber = kStage;
    void mOnRegistered() override;
    void mOnStart() override;
};

// The state of a ship of stage kStage, of ship class T.
template <std::int32_t kStage, class T>
class tLadderShipState : public tChildActorState<T> {
public:
    static constexpr std::int32_t kActiveTimer = 1000;

    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
    void mOnShipDestroyed(tShipInfo* ship) override;
};

}  // namespace nLadder

class tCommonFrigateBaseState;
class tCommonDestroyerBaseState;
class tCommonLightCruiserBaseState;
class tCommonHeavyCruiserBaseState;
class tCommonHeavyBattlecruiserBaseState;
class tCommonDreadnoughtBaseState;

class tCommonFrigate : public nLadder::tLadderShip<1, tCommonFrigateBaseState> {};
class tCommonDestroyer : public nLadder::tLadderShip<2, tCommonDestroyerBaseState> {};
class tCommonLightCruiser : public nLadder::tLadderShip<3, tCommonLightCruiserBaseState> {};
class tCommonHeavyCruiser : public nLadder::tLadderShip<4, tCommonHeavyCruiserBaseState> {};
class tCommonHeavyBattlecruiser : public nLadder::tLadderShip<5, tCommonHeavyBattlecruiserBaseState> {};
class tCommonDreadnought : public nLadder::tLadderShip<6, tCommonDreadnoughtBaseState> {};

class tCommonFrigateBaseState : public nLadder::tLadderShipState<1, tCommonFrigate> {
    MISSION_STATE(tCommonFrigateBaseState)
};
class tCommonDestroyerBaseState : public nLadder::tLadderShipState<2, tCommonDestroyer> {
    MISSION_STATE(tCommonDestroyerBaseState)
};
class tCommonLightCruiserBaseState : public nLadder::tLadderShipState<3, tCommonLightCruiser> {
    MISSION_STATE(tCommonLightCruiserBaseState)
};
class tCommonHeavyCruiserBaseState : public nLadder::tLadderShipState<4, tCommonHeavyCruiser> {
    MISSION_STATE(tCommonHeavyCruiserBaseState)
};
class tCommonHeavyBattlecruiserBaseState : public nLadder::tLadderShipState<5, tCommonHeavyBattlecruiser> {
    MISSION_STATE(tCommonHeavyBattlecruiserBaseState)
};
class tCommonDreadnoughtBaseState : public nLadder::tLadderShipState<6, tCommonDreadnought> {
    MISSION_STATE(tCommonDreadnoughtBaseState)
};
