// tCampaignShipRecord<tRecord>: what the statistics records of the campaign-map patrol and of the
// convoy raid keep alike about one ship that started (identity, owners, damage, status, bonus
// worth, and the links of the recorder's list), and tCampaignShipStart, what both read from the
// ship when it starts. Each mission's tShipStatistics derives from it and adds its own. A record
// follows its ship through a handle and keeps what it read, so it outlives the ship and the
// mission.
#pragma once

#include "CampaignReferee.h"

#include "Actor/Handle.h"
#include "Ship/ShipInfo.h"

#include <cstdint>
#include <string>

class tShipInfo;
class tTeamInfo;
class tTeamRoster;

// The values read from a ship when its record is made; the defaults stand for a record without a
// ship.
struct tCampaignShipStart {
    std::int32_t fRace = 26;
    std::int32_t fHullClass = -1;  // already a hull class index
    std::string fClassName;
    std::string fShipName;
    std::int32_t fBPV = 0;
    std::int32_t fCustomID = -1;
    std::int32_t fOwner = -1;
    const tTeamInfo* fOwnerTeam = nullptr;  // read while the record is made, never kept
    float fStartDamage = 0.0f;
    bool fOriginallyHuman = false;
};

// Reads the start values from the ship and the host: its identity, owner and owner team (through
// `roster`, which may be none), the class name the host answers, then one damage query.
void ReadCampaignShipStart(tShipInfo& ship, tTeamRoster* roster, tCampaignShipStart& start);

// The record statuses are those of tCampaignStatus.
template <class tRecord>
class tCampaignShipRecord : public tCampaignStatus {
public:
    tCampaignShipRecord(const tCampaignShipRecord&) = delete;
    tCampaignShipRecord& operator=(const tCampaignShipRecord&) = delete;

    tRecord* mGetNext() const { return fNext; }
    void mSetNext(tRecord* next) { fNext = next; }
    tRecord* mGetPrevious() const { return fPrevious; }
    void mSetPrevious(tRecord* previous) { fPrevious = previous; }
    // The ship while the record follows it and it exists, else none.
    tShipInfo* mGetShip() const { return fShip.mGet(); }
    // The ship is destroyed: the record keeps what it knows and follows it no more, even in the
    // moments before the framework deletes it.
    void mDropShip() { fShip.mReset(); }
    std::int32_t mGetRace() const { return fRace; }
    std::int32_t mGetHullClass() const { return fHullClass; }
    const std::string& mGetClassName() const { return fClassName; }
    const std::string& mGetShipName() const { return fShipName; }
    std::int32_t mGetBPV() const { return fBPV; }
    std::int32_t mGetCustomID() const { return fCustomID; }
    std::int32_t mGetEndOwner() const { return fEndOwner; }
    void mSetEndOwner(std::int32_t team) { fEndOwner = team; }
    std::int32_t mGetStartOwner() const { return fStartOwner; }
    float mGetStartDamage() const { return fStartDamage; }
    float mGetEndDamage() const { return fEndDamage; }
    void mSetEndDamage(float damage) { fEndDamage = damage; }
    bool mIsOriginallyHuman() const { return fOriginallyHuman; }
    std::int32_t mGetStatus() const { return fStatus; }
    void mSetStatus(std::int32_t status) { fStatus = status; }
    bool mHasInternalDamage() const { return fInternalDamage; }
    void mSetInternalDamage(bool taken) { fInternalDamage = taken; }
    std::int32_t mGetBonusWorth() const { return fBonusWorth; }
    void mSetBonusWorth(std::int32_t worth) { fBonusWorth = worth; }

protected:
    // Owners at the start and at the end are the start owner; the end damage is the start damage
    // until the recorder refreshes it.
    tCampaignShipRecord(tShipInfo* ship, const tCampaignShipStart& start, std::int32_t status)
        : fShip(ship), fRace(start.fRace), fHullClass(start.fHullClass), fClassName(start.fClassName),
          fShipName(start.fShipName), fBPV(start.fBPV), fCustomID(start.fCustomID), fEndOwner(start.fOwner),
          fStartOwner(start.fOwner), fStartDamage(start.fStartDamage), fEndDamage(start.fStartDamage),
          fOriginallyHuman(start.fOriginallyHuman), fStatus(status)
    {
    }
    ~tCampaignShipRecord() = default;

private:
    tRecord* fNext = nullptr;
    tRecord* fPrevious = nullptr;
    tHandle<tShipInfo> fShip;
    std::int32_t fRace;
    std::int32_t fHullClass;
    std::string fClassName;
    std::string fShipName;
    std::int32_t fBPV;
    std::int32_t fCustomID;
    std::int32_t fEndOwner;
    std::int32_t fStartOwner;
    float fStartDamage;
    float fEndDamage;
    bool fOriginallyHuman;
    std::int32_t fStatus;
    bool fInternalDamage = false;
    std::int32_t fBonusWorth = 0;
};
