// tShipInfo: what the script knows about one ship (identifiers, owner and starting team, status
// bits, subscription, scan flag) and the commands the dispatcher sends for it.
#pragma once

#include "Actor/Actor.h"

#include <cstdint>
#include <string>

// Status bits of a ship; several may be set at once.
enum eShipStatus : std::int32_t {
    kUndefined = 0x1,
    kShipCreated = 0x2,        // the host confirmed the ship
    kShipReachedCell = 0x4,
    kShipCaptured = 0x8,       // owned by another team than the one that created it
    kShipDisengaged = 0x10,
    kShipDestroyed = 0x20,
    kShipInternalTaken = 0x40, // damaged inside
};

// Request flags the script itself reads (the whole word goes to the host).
constexpr std::int32_t kShipFlagWantsGroup = 0x1;
constexpr std::int32_t kShipFlagGroupMask = 0xF0;
constexpr std::int32_t kShipFlagRemoveWhenCaptured = 0x2000;
constexpr std::int32_t kShipFlagRemoveWhenDisengaged = 0x4000;

// Script ship identifiers of team t start at t * kShipIDStride + 1.
constexpr std::int32_t kShipIDStride = 107374182;
constexpr std::int32_t kNoStartSlot = 20;

class tShipInfo : public tActor {
public:
    tShipInfo() = default;
    ~tShipInfo() override = default;

    // Identity from a ship request; the host identifier, hull class and mask are left alone.
    void mInit(std::int32_t team, std::int32_t race, std::int32_t scriptID, std::int32_t startSlot,
               std::int32_t customID, const char* name, std::int32_t startColumn, std::int32_t startRow,
               std::int32_t secondColumn, std::int32_t secondRow, std::int32_t flags);

    // Runs once the ship is registered at the start of its team (first orders, subscriptions).
    virtual void mOnStart() {}

    std::int32_t mGetOwnerTeam() const { return fOwnerTeam; }
    void mSetOwnerTeam(std::int32_t team) { fOwnerTeam = team; }
    std::int32_t mGetStartTeam() const { return fStartTeam; }
    std::int32_t mGetRace() const { return fRace; }
    std::int32_t mGetHostID() const { return fHostID; }
    void mSetHostID(std::int32_t hostID) { fHostID = hostID; }
    std::int32_t mGetHullClass() const { return fHullClass; }
    void mSetHullClass(std::int32_t hullClass) { fHullClass = hullClass; }
    std::int32_t mGetBPV() const { return fBPV; }
    void mSetBPV(std::int32_t value) { fBPV = value; }
    std::int32_t mGetStartSlot() const { return fStartSlot; }
    std::int32_t mGetScriptID() const { return fScriptID; }
    std::int32_t mGetCustomID() const { return fCustomID; }
    std::int32_t mGetFlags() const { return fFlags; }
    const std::string& mGetName() const { return fName; }
    void mSetScanFlag(std::uint8_t flag) { fScanFlag = flag; }
    std::uint8_t mGetScanFlag() const { return fScanFlag; }
    std::int32_t mGetEventMask() const { return fEventMask; }
    std::int32_t mGetStatus() const { return fShipStatus; }

    void mSetStatus(std::int32_t bits, bool on);
    bool mHasStatus(std::int32_t bits) const { return (fShipStatus & bits) != 0; }
    // In play while the owner team has not left and the ship is neither disengaged nor destroyed.
    bool mIsInPlay() const;

    // kCmdSetEventMask with the new mask, which the ship then remembers.
    void mSetEventMask(std::int32_t mask);
    // Adds bits to the subscription and sends it (0 sends the current mask again).
    void mSubscribe(std::int32_t bits) { mSetEventMask(fEventMask | bits); }
    void mWithdrawAllHailOptions();
    void mSetStoresFlag(std::int32_t kind, std::int32_t value, std::int32_t flag);
    // The host takes the ship out of play.
    void mRemoveFromPlay() { mSetStoresFlag(-1, 0, 0); }

    // Queries; the host answers in the same message.
    std::int32_t mQueryCounterpart() const;
    std::int32_t mQueryCode20() const;
    float mQueryDamage() const;   // 100.0 when the host leaves the answer alone

protected:
    std::int32_t fOwnerTeam = -1;
    std::int32_t fStartTeam = -1;
    std::int32_t fRace = -1;
    std::int32_t fHostID = -1;
    std::int32_t fHullClass = -1;
    std::int32_t fStartSlot = -1;
    std::int32_t fStartCell[2] = {0, 0};
    std::int32_t fSecondCell[2] = {-1, -1};
    float fSpeed = 0.0f;
    std::int32_t fShipStatus = kUndefined;
    std::int32_t fBPV = 0;
    std::int32_t fEventMask = 0;
    std::int32_t fScriptID = -1;
    std::uint8_t fScanFlag = 0;
    std::int32_t fCustomID = -1;
    std::string fName;
    std::int32_t fFlags = 0;
};
