// The ship classes of the front template: tAttackTeamShip, tDefendTeamShip and tBaseTeamShip, and
// their base states. A ship counts itself in the world object, subscribes to the template's events
// and sets a computer ship's systems at start; its state queries its stores, answers stores reports
// (a computer ship's stores from the template's rules, a human flagship's credit into the charge
// table) and shows a scan notice.
#pragma once

#include "Actor/State.h"
#include "Ship/ShipInfo.h"

#include <cstdint>

struct tFrontValues;

class tFrontShip : public tShipInfo {
public:
    enum eKind : std::int32_t { kAttackShip, kDefendShip, kBaseShip };

    eKind mGetKind() const { return fKind; }
    std::int32_t mGetSerial() const { return fSerial; }
    // A ship gets its state when its owner team exists and is human, or this side has authority.
    bool mWantsState() const;
    void mOnStart() override;

protected:
    // Counts the ship in the world object: an attack ship with the attack side, any other with the
    // defend side; the count at that moment is its serial number.
    explicit tFrontShip(eKind kind);

private:
    eKind fKind;
    std::int32_t fSerial;
};

// The one state of a front ship. Stores reports and scans reach every ship's state, whichever ship
// they concern, and each state applies its rule to the ship of the event.
class tFrontShipState : public tChildActorState<tFrontShip> {
public:
    void mOnEnter() override;
    void mOnScan(tShipInfo* ship, std::uint8_t scanning) override;
    void mOnStoresReport(tShipInfo* ship, std::int32_t reportKind, std::int32_t storeKind, std::int32_t value,
                         std::int32_t count) override;
    void mOnTimer(std::int32_t timerID) override;

    bool mIsScanning() const { return fScanning; }
    std::int32_t mGetMineCount() const { return fMineCount; }

private:
    // The flagship id of the stores rule and whether the race-11 scan rule applies, by ship class.
    std::int32_t mFlagshipID(const tFrontValues& values) const;
    bool mIsBaseShipState() const;

    bool fScanning = false;
    std::int32_t fMineCount = 0;
};

class tAttackTeamShipBaseState final : public tFrontShipState {
    MISSION_STATE(tAttackTeamShipBaseState)
};
class tDefendTeamShipBaseState final : public tFrontShipState {
    MISSION_STATE(tDefendTeamShipBaseState)
};
class tBaseTeamShipBaseState final : public tFrontShipState {
    MISSION_STATE(tBaseTeamShipBaseState)
};

template <tFrontShip::eKind kKind, class tState>
class tFrontShipOf : public tFrontShip {
public:
    tFrontShipOf() : tFrontShip(kKind) {}

    void mOnRegistered() override
    {
        if (mWantsState() && mAddNewState<tState>()) {
            mChangeState<tState>();
        }
    }
};

class tAttackTeamShip : public tFrontShipOf<tFrontShip::kAttackShip, tAttackTeamShipBaseState> {};
class tDefendTeamShip : public tFrontShipOf<tFrontShip::kDefendShip, tDefendTeamShipBaseState> {};
class tBaseTeamShip : public tFrontShipOf<tFrontShip::kBaseShip, tBaseTeamShipBaseState> {};
