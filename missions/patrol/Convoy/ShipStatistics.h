// tShipStatistics: what the convoy raid's statistics recorder keeps about one ship that started
// (identity, owners, status, damage, bonus worth), in a list linked both ways, and its block of the
// statistics report.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

class tShipInfo;
class tTeamInfo;

class tShipStatistics {
public:
    // Record statuses, as the recorder is told them and the report names them.
    static constexpr std::int32_t kUndefined = 1;
    static constexpr std::int32_t kCreated = 2;
    static constexpr std::int32_t kAtDestination = 4;
    static constexpr std::int32_t kCaptured = 8;
    static constexpr std::int32_t kDisengaged = 16;
    static constexpr std::int32_t kDestroyed = 32;
    static constexpr std::int32_t kInternalDamage = 64;

    // What is read from the ship and the host when the ship starts; the defaults stand for a
    // record without a ship.
    struct tStartValues {
        std::int32_t fRace = 26;
        std::int32_t fHullClass = -1;      // already a hull class index
        std::string fClassName;
        std::int32_t fCustomID = -1;
        std::string fShipName;
        float fDamage = 0.0f;
        std::int32_t fBPV = 0;
        std::int32_t fOwner = -1;
        tTeamInfo* fOwnerTeam = nullptr;
        bool fOriginallyHuman = false;
    };

    // Reads the start values of the ship from the ship and the host (none: the defaults).
    static tStartValues mReadStart(tShipInfo* ship);

    // A record of status 2 (created) for a ship, 1 (undefined) without one.
    tShipStatistics(tShipInfo* ship, const tStartValues& start);
    tShipStatistics(const tShipStatistics&) = delete;
    tShipStatistics& operator=(const tShipStatistics&) = delete;

    tShipStatistics* mGetNext() const { return fNext; }
    void mSetNext(tShipStatistics* next) { fNext = next; }
    tShipStatistics* mGetPrevious() const { return fPrevious; }
    void mSetPrevious(tShipStatistics* previous) { fPrevious = previous; }
    tShipInfo* mGetShip() const { return fShip; }
    // The address the report gives for the ship: none once it has been destroyed.
    const void* mGetShipAddress() const { return fShipAddress; }
    // The ship is destroyed: the record keeps what it knows, no longer refers to it, and the report
    // shows none for it.
    void mDropShip()
    {
        fShip = nullptr;
        fShipAddress = nullptr;
    }
    // The mission has gone with its ships: the record no longer refers to the ship, and the report
    // still shows where it was.
    void mForgetShip() { fShip = nullptr; }
    std::int32_t mGetRace() const { return fRace; }
    std::int32_t mGetHullClass() const { return fHullClass; }
    const std::string& mGetClassName() const { return fClassName; }
    std::int32_t mGetCustomID() const { return fCustomID; }
    const std::string& mGetShipName() const { return fShipName; }
    float mGetStartDamage() const { return fStartDamage; }
    float mGetEndDamage() const { return fEndDamage; }
    void mSetEndDamage(float damage) { fEndDamage = damage; }
    std::int32_t mGetBPV() const { return fBPV; }
    std::int32_t mGetEndOwner() const { return fEndOwner; }
    void mSetEndOwner(std::int32_t team) { fEndOwner = team; }
    std::int32_t mGetStartOwner() const { return fStartOwner; }
    tTeamInfo* mGetStartOwnerTeam() const { return fStartOwnerTeam; }
    bool mIsOriginallyHuman() const { return fOriginallyHuman; }
    std::int32_t mGetStatus() const { return fStatus; }
    void mSetStatus(std::int32_t status) { fStatus = status; }
    bool mHasInternalDamage() const { return fInternalDamage; }
    void mSetInternalDamage(bool taken) { fInternalDamage = taken; }
    std::int32_t mGetBonusWorth() const { return fBonusWorth; }
    void mSetBonusWorth(std::int32_t worth) { fBonusWorth = worth; }

private:
    tShipStatistics* fNext = nullptr;
    tShipStatistics* fPrevious = nullptr;
    tShipInfo* fShip;
    const void* fShipAddress;   // for the report only, never followed
    std::int32_t fRace;
    std::int32_t fHullClass;
    std::string fClassName;
    std::int32_t fCustomID;
    std::string fShipName;
    float fStartDamage;
    float fEndDamage;
    std::int32_t fBPV;
    std::int32_t fEndOwner;
    std::int32_t fStartOwner;
    tTeamInfo* fStartOwnerTeam;
    bool fOriginallyHuman;
    std::int32_t fStatus;
    bool fInternalDamage = false;
    std::int32_t fBonusWorth = 0;
};

// Writes the record's block of the report and returns the stream.
std::ostream& WriteShipStatistics(std::ostream& out, const tShipStatistics& record);

// An address as the report writes it: "0x" and the hexadecimal digits of a pointer, upper case.
std::string ReportAddress(const void* address);
