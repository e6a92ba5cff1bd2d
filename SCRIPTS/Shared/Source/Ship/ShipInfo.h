// tShipInfo: what the script knows about one ship (identifiers, owner and starting team, status
// bits, subscription, scan flag) and the orders, commands and queries it sends the host for it.
#pragma once

#include "Actor/Actor.h"
#include "Codes/Codes.h"
#include "Team/ShipHostIndex.h"

#include <cstdint>
#include <string>

// Status bits of a ship; several may be set at once.
enum eShipStatus : std::int32_t {
    kUndefined = 0x1,
    kShipCreated = 0x2,  // the host confirmed the ship
    kShipReachedCell = 0x4,
    kShipCaptured = 0x8,  // owned by another team than the one that created it
    kShipDisengaged = 0x10,
    kShipDestroyed = 0x20,
    kShipInternalTaken = 0x40,  // damaged inside
};

// Request flags the script itself reads (the whole word goes to the host).
constexpr std::int32_t kShipFlagWantsGroup = 0x1;
constexpr std::int32_t kShipFlagGroupMask = 0xF0;
constexpr std::int32_t kShipFlagRemoveWhenCaptured = 0x2000;
constexpr std::int32_t kShipFlagRemoveWhenDisengaged = 0x4000;

// Script ship identifiers of team t start at t * kShipIDStride + 1.
constexpr std::int32_t kShipIDStride = 107374182;
constexpr std::int32_t kNoStartSlot = 20;

// One point of a patrol route: a map cell, 1-based, as the route order carries it.
struct tRoutePoint {
    std::int16_t fColumn;
    std::int16_t fRow;
};

class tShipInfo : public tActor {
public:
    // The class registry's kind of every ship class: a team asks it before it asks the host for a
    // ship, so that a request of a class that is no ship is refused without creating anything.
    static constexpr std::int32_t kAllocatedKind = 1;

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
    void mSetHostID(std::int32_t hostID)
    {
        fHostID = hostID;
        if (fListedIn) {
            fListedIn->mMarkStale();
        }
    }
    // The host index of the team whose list holds the ship (tTeamInfo::mFileShip), none while no
    // list holds it.
    void mSetListedIn(tShipHostIndex* index) { fListedIn = index; }
    std::int32_t mGetHullClass() const { return fHullClass; }
    void mSetHullClass(std::int32_t hullClass) { fHullClass = hullClass; }
    std::int32_t mGetBPV() const { return fBPV; }
    void mSetBPV(std::int32_t value) { fBPV = value; }
    std::int32_t mGetStartSlot() const { return fStartSlot; }
    // The two start cells of the request, 0-based.
    std::int32_t mGetStartColumn() const { return fStartCell[0]; }
    std::int32_t mGetStartRow() const { return fStartCell[1]; }
    std::int32_t mGetSecondColumn() const { return fSecondCell[0]; }
    std::int32_t mGetSecondRow() const { return fSecondCell[1]; }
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

    // Orders for a computer-controlled ship (kCmdShipOrder). The three with a target send nothing
    // without one.
    void mResetOrders();
    void mOrderAttack(const tShipInfo* target, std::int32_t value)
    {
        mOrderAt(kSubOrderAttack, target, value);
    }
    void mOrderEscort(const tShipInfo* target, std::int32_t value)
    {
        mOrderAt(kSubOrderEscort, target, value);
    }
    void mOrder7(const tShipInfo* target, std::int32_t value) { mOrderAt(kSubOrder7, target, value); }
    void mSetOrderOption(std::int32_t option, std::int32_t value);
    void mSendGameRequest1();
    // Makes this the player's ship; a human owner team also records it as its player ship.
    void mMakePlayerShip();

    // kCmdSetEventMask with the new mask, which the ship then remembers.
    void mSetEventMask(std::int32_t mask);
    // Adds bits to the subscription and sends it (0 sends the current mask again).
    void mSubscribe(std::int32_t bits) { mSetEventMask(fEventMask | bits); }

    // Hail options of this ship for a team's player; the label is the mission text whose index is
    // the option code.
    void mOfferHailOption(std::int32_t team, std::int32_t option, std::int32_t flag, std::int32_t value);
    void mWithdrawHailOption(std::int32_t team, std::int32_t option);
    void mWithdrawAllHailOptions();

    void mSetSystem(std::int32_t item, std::int32_t value);
    // Stores with a flag: b0 carries the value word unchanged. The float form sends the bits of a
    // 32-bit real (0.5, 100.0), for the stores whose value the host reads as a real.
    void mSetStoresFlag(std::int32_t kind, std::int32_t value, std::int32_t flag);
    void mSetStoresFlag(std::int32_t kind, float value, std::int32_t flag);
    // The host takes the ship out of play.
    void mRemoveFromPlay() { mSetStoresFlag(-1, 0, 0); }
    void mSetStores(std::int32_t kind, std::int32_t first, std::int32_t second);
    // Stores queries; the host answers later with kEvStoresReport.
    void mQueryStores(std::int32_t kind) { mSendStores(1, 3, kind); }
    void mQueryStoresInitial(std::int32_t kind) { mSendStores(1, 4, kind); }

    // Queries; the host answers in the same message.
    std::int32_t mQueryCounterpart() const;
    std::int32_t mQueryCode20() const;
    float mQueryDamage() const;  // 100.0 when the host leaves the answer alone

    // Later orders and moves. Cells are 1-based here and travel 0-based. mOrder4 and mOrder5 send
    // nothing without a target; mOrder5, mMoveTo and mMoveAtSpeed add the bits of the events the
    // host answers with to the subscription without sending it.
    void mOrder2(std::int32_t a, std::int32_t value);
    void mOrder3(std::int32_t first, std::int32_t second, const char* text, std::int32_t value);
    // The patrol order: sub-order 3 with a1 the second value, a2 the number of points, b0 the value
    // as a float and the points in the narrow text field as (column, row) pairs of little-endian
    // 16-bit integers, 4 bytes a point, a zero byte included. A negative count or no points send
    // none; at most kMaxRoutePoints are sent.
    static constexpr std::int32_t kMaxRoutePoints = 0xFFFF / 4;
    void mOrder3(float value, std::int32_t pointCount, const tRoutePoint* points, std::int32_t second);
    void mOrder4(const tShipInfo* target, float firstFactor, float secondFactor, std::int32_t value);
    void mOrder5(const tShipInfo* target, std::int32_t column, std::int32_t row, std::int32_t value);
    void mOrder9(std::uint8_t flag);
    void mMoveTo(std::int32_t column, std::int32_t row);
    void mMoveAtSpeed(float speed, std::int32_t column, std::int32_t row, bool reverse);
    float mGetSpeed() const { return fSpeed; }

    // Later systems, stores and host requests.
    void mSetSystemText(std::int32_t item, std::int32_t textIndex);
    std::int32_t mQuerySystem(std::int32_t item) const;
    void mSetStores0(std::int32_t a, std::int32_t b);
    void mSetStores1(std::int32_t a, std::int32_t b, std::int32_t c);
    void mSetStores2(std::int32_t a, std::int32_t value);
    void mSetStoresMinus5(std::int32_t value);
    void mSendValue8000(std::int32_t value);
    void mSendCode8000(std::int32_t value);
    void mSendCode8000000(std::uint8_t flag);
    void mSendGameRequest100(std::int32_t value);
    std::int32_t mQueryGameRequest80() const;
    // Crew level 0, 1 or 2; any other level goes out as 0.
    void mSetCrewLevel(std::int32_t level);
    // Makes this the player's ship with a flag; unlike mMakePlayerShip the team is not told.
    void mMakePlayerShipFlag(std::uint8_t flag);

    // Later queries and names.
    float mQueryDistanceToCell(std::int32_t column, std::int32_t row) const;
    float mQueryDistanceToShip(const tShipInfo* other) const;  // 0.0 without another ship
    // The ship's cell, 1-based; 0, 0 when the host answers no cell or one outside any map.
    void mQueryCell(std::int32_t& column, std::int32_t& row) const;
    // The host's text for the ship's name (its address, as the host wrote it into the message; ""
    // when the host wrote none).
    const char* mQueryName() const;
    void mSetName(const char* text) { fName = text ? text : ""; }
    // Shows the mission text of that index as the ship's name and keeps the name the host answers.
    void mSetDisplayName(std::int32_t textIndex);

protected:
    // kCmdShipOrder sub-order with a value and a target ship; nothing without a target.
    void mOrderAt(std::int32_t subOrder, const tShipInfo* target, std::int32_t value);
    void mSendStores(std::int32_t a0, std::int32_t a1, std::int32_t kind);

    std::int32_t fOwnerTeam = -1;
    std::int32_t fStartTeam = -1;
    std::int32_t fRace = -1;
    std::int32_t fHostID = -1;
    tShipHostIndex* fListedIn = nullptr;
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
