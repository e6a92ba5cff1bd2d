// tShipStatistics: what the campaign-map patrol's statistics recorder keeps about one ship that
// started (identity, owners, status, damage, bonus worth, officer and stores snapshots), and
// WriteShipStatistics, the ship's section of the statistics report.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

class tShipInfo;
class tTeamInfo;
class tTeamRoster;

class tShipStatistics {
public:
    static constexpr std::int32_t kStages = 4;        // 1 at start, 2 after adjustments, 3 at end
    static constexpr std::int32_t kOfficers = 7;
    static constexpr std::int32_t kReportKinds = 5;   // 0 collects invalid kinds
    static constexpr std::int32_t kItems = 8;         // 0 collects invalid store kinds
    static constexpr std::int32_t kSubtypes = 5;      // 0 collects invalid subtypes
    static constexpr std::int32_t kNoValue = -1;      // a stores value never reported

    // Record statuses, as the recorder is told them and the report names them.
    static constexpr std::int32_t kCreated = 2;
    static constexpr std::int32_t kCaptured = 8;
    static constexpr std::int32_t kDisengaged = 16;
    static constexpr std::int32_t kDestroyed = 32;
    static constexpr std::int32_t kInternalDamage = 64;

    // What is read from the ship and the host when the ship starts, in the order it is read.
    struct tStartValues {
        tTeamRoster* fRoster = nullptr;
        std::int32_t fRace = 0;
        std::int32_t fHullClass = 0;       // already a hull class index
        std::string fClassName;
        std::string fShipName;
        std::int32_t fBPV = 0;
        std::int32_t fCustomID = -1;
        std::int32_t fOwner = -1;
        tTeamInfo* fOwnerTeam = nullptr;
        float fStartDamage = 0.0f;
        float fEndDamage = 0.0f;
        bool fOriginallyHuman = false;
        std::int32_t fOfficerRanks[kOfficers] = {};   // stage 1
    };

    // Reads the start values from the ship and the host: the roster, the ship's identity, its class
    // name, two damage queries, then the seven officers.
    static tStartValues mReadStart(tShipInfo& ship);

    // A record of status 2 (created) for the ship (which may be none), from its start values.
    tShipStatistics(tShipInfo* ship, const tStartValues& start);
    tShipStatistics(const tShipStatistics&) = delete;
    tShipStatistics& operator=(const tShipStatistics&) = delete;

    tShipStatistics* mGetNext() const { return fNext; }
    void mSetNext(tShipStatistics* next) { fNext = next; }
    tShipInfo* mGetShip() const { return fShip; }
    // The ship is gone (destroyed): the record keeps what it knows and no longer refers to it.
    void mDropShip() { fShip = nullptr; }
    std::int32_t mGetRace() const { return fRace; }
    std::int32_t mGetHullClass() const { return fHullClass; }
    const std::string& mGetClassName() const { return fClassName; }
    const std::string& mGetShipName() const { return fShipName; }
    std::int32_t mGetBPV() const { return fBPV; }
    std::int32_t mGetCustomID() const { return fCustomID; }
    std::int32_t mGetEndOwner() const { return fEndOwner; }
    void mSetEndOwner(std::int32_t team) { fEndOwner = team; }
    tTeamInfo* mGetEndOwnerTeam() const { return fEndOwnerTeam; }
    void mSetEndOwnerTeam(tTeamInfo* team) { fEndOwnerTeam = team; }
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
    tTeamRoster* mGetRoster() const { return fRoster; }

    // Stage and officer outside the table are ignored (0 when read).
    void mSetOfficerRank(std::int32_t stage, std::int32_t officer, std::int32_t value);
    std::int32_t mGetOfficerRank(std::int32_t stage, std::int32_t officer) const;
    // The entry [stage][StoresReportIndex(kind)][StoresItemIndex(store kind)][StoresSubtypeIndex(bit)];
    // codes outside their tables land in entry 0 of their dimension, a stage outside 0..3 is
    // ignored (kNoValue when read).
    void mSetStoresValue(std::int32_t stage, std::int32_t reportKind, std::int32_t storeKind,
                         std::int32_t subtypeBit, std::int32_t value);
    std::int32_t mGetStoresValue(std::int32_t stage, std::int32_t reportKind, std::int32_t storeKind,
                                 std::int32_t subtypeBit) const;
    // The entry by its indexes, as the report walks the table.
    std::int32_t mGetStoresEntry(std::int32_t stage, std::int32_t kind, std::int32_t item,
                                 std::int32_t subtype) const;

private:
    tShipStatistics* fNext = nullptr;
    tShipInfo* fShip;
    std::int32_t fRace;
    std::int32_t fHullClass;
    std::string fClassName;
    std::string fShipName;
    std::int32_t fBPV;
    std::int32_t fCustomID;
    std::int32_t fEndOwner;
    tTeamInfo* fEndOwnerTeam;
    std::int32_t fStartOwner;
    tTeamInfo* fStartOwnerTeam;
    float fStartDamage;
    float fEndDamage;
    bool fOriginallyHuman;
    std::int32_t fStatus = kCreated;
    bool fInternalDamage = false;
    std::int32_t fBonusWorth = 0;
    std::int32_t fOfficerRanks[kStages][kOfficers] = {};
    std::int32_t fStores[kStages][kReportKinds][kItems][kSubtypes];
    tTeamRoster* fRoster;
};

// Writes the record's section of the statistics report and returns the stream.
std::ostream& WriteShipStatistics(std::ostream& out, const tShipStatistics& record);

// The report's name of a team 0..5 ("Attacker1" ... "Defender3"); none for any other index.
const char* SortieTeamName(std::int32_t team);
