// The ship behaviour of the foray template (its classes tAttackTeamShip and tDefendTeamShip are
// bound in ForayClasses.h) and its state. A ship counts itself with its side in the world object, whose count at that moment is its serial;
// it subscribes to damage reports at the start. Its state grades its own ship's damage under the
// serial at every report, and after a scan tells the ship's team that a scan begins.
#pragma once

#include "Actor/State.h"
#include "Ship/ShipInfo.h"

#include <cstdint>

// The grade of a damage percentage: 4 at 100, 3 above 75, 2 above 50, 1 above 25, else 0 (which
// records nothing).
std::int32_t DamageGrade(float damage);

class tForayShip : public tShipInfo {
public:
    bool mIsAttackShip() const { return fAttackShip; }
    std::int32_t mGetSerial() const { return fSerial; }
    void mOnStart() override;

protected:
    explicit tForayShip(bool attackShip);

private:
    bool fAttackShip;
    std::int32_t fSerial;
};

class tForayShipState : public tChildActorState<tForayShip> {
public:
    static constexpr std::int32_t kScanTimer = 2;

    // The mission's rules at the state's entry and when it is granted authority.
    void mOnEnter() override;
    void mOnAuthorityGranted() override;

    // Every ship's state sees every report; each grades only its own ship, once the host has
    // confirmed it.
    void mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind) override;
    void mOnScan(tShipInfo* ship, std::uint8_t scanFlag) override;
    void mOnTimer(std::int32_t timerID) override;

    bool mIsScanning() const { return fScanning; }

private:
    std::int32_t fSerial = 0;
    bool fScanning = false;
};

// The ship of one side.
template <bool kAttackShip>
class tForaySideShip : public tForayShip {
public:
    tForaySideShip() : tForayShip(kAttackShip) {}
};
