// tShipStatistics: what the campaign-map patrol's statistics recorder keeps about one ship that
// started (the campaign record, the team of its end owner, and officer and stores snapshots), and
// WriteShipStatistics, the ship's section of the statistics report.
#pragma once

#include "CampaignShipRecord.h"

#include <cstdint>
#include <ostream>

class tShipInfo;

class tShipStatistics : public tCampaignShipRecord<tShipStatistics> {
public:
    static constexpr std::int32_t kStages = 4;  // 1 at start, 2 after adjustments, 3 at end
    static constexpr std::int32_t kOfficers = 7;
    static constexpr std::int32_t kReportKinds = 5;  // 0 collects invalid kinds
    static constexpr std::int32_t kItems = 8;        // 0 collects invalid store kinds
    static constexpr std::int32_t kSubtypes = 5;     // 0 collects invalid subtypes
    static constexpr std::int32_t kNoValue = -1;     // a stores value never reported

    // What is read from the ship and the host when the ship starts: the values every campaign
    // record reads, a second damage query, then the seven officers.
    struct tStartValues : tCampaignShipStart {
        float fEndDamage = 0.0f;
        std::int32_t fOfficerRanks[kOfficers] = {};  // stage 1
    };

    static tStartValues mReadStart(tShipInfo& ship);

    // A record of status 2 (created) for the ship (which may be none), from its start values.
    tShipStatistics(tShipInfo* ship, const tStartValues& start);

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
    std::int32_t fOfficerRanks[kStages][kOfficers] = {};
    std::int32_t fStores[kStages][kReportKinds][kItems][kSubtypes];
};

// Writes the record's section of the statistics report and returns the stream.
std::ostream& WriteShipStatistics(std::ostream& out, const tShipStatistics& record);

// The report's name of a team 0..5 ("Attacker1" ... "Defender3"); none for any other index.
const char* SortieTeamName(std::int32_t team);
