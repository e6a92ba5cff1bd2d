// tCampaignShipRecord<tRecord>: what the statistics records of the campaign-map patrol and of the
// convoy raid keep alike about one ship that started (identity, owners, damage, status, bonus
// worth, and the links of the recorder's list), and tCampaignShipStart, what both read from the
// ship when it starts. Each mission's tShipStatistics derives from it and adds its own.
#pragma once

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
    tTeamInfo* fOwnerTeam = nullptr;
    float fStartDamage = 0.0f;
    bool fOriginallyHuman = false;
};

// Reads the start values from the ship and the host: its identity, owner and owner team (through
// `roster`, which may be none), the class name the host answers, then one damage query.
void ReadCampaignShipStart(tShipInfo& ship, tTeamRoster* roster, tCampaignShipStart& start);

template <class tRecord>
class tCampaignShipRecord {
public:
    // Record statuses, as the recorders are told them and the reports name them.
    static constexpr std::int32_t kUndefined = 1;
    static constexpr std::int32_t kCreated = 2;
    static constexpr std::int32_t kAtDestination = 4;
    static constexpr std::int32_t kCaptured = 8;
    static constexpr std::int32_t kDisengaged = 16;
    static constexpr std::int32_t kDestroyed = 32;
    static constexpr std::int32_t kInternalDamage = 64;

    tCampaignShipRecord(const tCampaignShipRecord&) = delete;
    tCampaignShipRecord& operator=(const tCampaignShipRecord&) = delete;

    tRecord* mGetNext() const { return fNext; }
    void mSetNext(tRecord* next) { fNext = next; }
    tRecord* mGetPrevious() const { return fPrevious; }
    void mSetPrevious(tRecord* previous) { fPrevious = previous; }
    tShipInfo* mGetShip() const { return fShip; }
    // The record keeps what it knows and no longer refers to the ship (destroyed, or gone with
    // the mission).
    void mForgetShip() { fShip = nullptr; }
    std::int32_t mGetRace() const { return fRace; }
    std::int32_t mGetHullClass() const { return fHullClass; }
    const std::string& mGetClassName() const { return fClassName; }
    const std::string& mGetShipName() const { return fShipName; }
    std::int32_t mGetBPV() const { return fBPV; }
    std::int32_t mGetCustomID() const { return fCustomID; }
    std::int32_t mGetEndOwner() const { return fEndOwner; }
    void mSetEndOwner(std::int32_t team) { fEndOwner = team; }
    std::int32_t mGetStartOwner() const { return fStartOwner; }
    tTeamInfo* mGetStartOwnerTeam() const { return fStartOwnerTeam; }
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
          fStartOwner(start.fOwner), fStartOwnerTeam(start.fOwnerTeam), fStartDamage(start.fStartDamage),
          fEndDamage(start.fStartDamage), fOriginallyHuman(start.fOriginallyHuman), fStatus(status)
    {
    }
    ~tCampaignShipRecord() = default;

private:
    tRecord* fNext = nullptr;
    tRecord* fPrevious = nullptr;
    tShipInfo* fShip;
    std::int32_t fRace;
    std::int32_t fHullClass;
    std::string fClassName;
    std::string fShipName;
    std::int32_t fBPV;
    std::int32_t fCustomID;
    std::int32_t fEndOwner;
    std::int32_t fStartOwner;
    tTeamInfo* fStartOwnerTeam;
    float fStartDamage;
    float fEndDamage;
    bool fOriginallyHuman;
    std::int32_t fStatus;
    bool fInternalDamage = false;
    std::int32_t fBonusWorth = 0;
};
