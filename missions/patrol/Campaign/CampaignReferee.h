// tCampaignReferee: what the campaign layer's teams, ships, victory states and mission report to
// and ask of a campaign mission's statistics recorder, which also referees the battle. Each
// mission's recorder implements it (through tCampaignRecorder) and hands itself to the layer's
// classes when it builds them; the layer never names a mission's recorder. tCampaignPrestige is
// the prestige of the five result levels and of a team that left.
#pragma once

#include <cstdint>

class tShipInfo;
class tVictoryState;

// A ship's record statuses, as the referee is told them and the reports name them.
struct tCampaignStatus {
    static constexpr std::int32_t kUndefined = 1;
    static constexpr std::int32_t kCreated = 2;
    static constexpr std::int32_t kAtDestination = 4;
    static constexpr std::int32_t kCaptured = 8;
    static constexpr std::int32_t kDisengaged = 16;
    static constexpr std::int32_t kDestroyed = 32;
    static constexpr std::int32_t kInternalDamage = 64;
};

struct tCampaignPrestige {
    std::int32_t fLevels[5];
    std::int32_t fLeft;
};

// The prestige both campaign missions give: 300, 150, 0, -50 and -100 for the levels 0 to 4, and 0
// for a team that left.
inline constexpr tCampaignPrestige kCampaignPrestige = {{300, 150, 0, -50, -100}, 0};

class tCampaignReferee {
public:
    // A ship's loss or change, by tCampaignStatus; false when the ship has no record.
    virtual bool mRecordStatus(tShipInfo* ship, std::int32_t status) = 0;
    // The end check after a loss; true when it decided the battle.
    virtual bool mCheckSides() = 0;
    // The victory state of a team of the mission, handed over when it is entered.
    virtual void mSetVictoryState(std::int32_t team, tVictoryState* state) = 0;
    // What the debrief and the result record read: the side of a team (-1 none), the two
    // objectives of a side and the medal of a team.
    virtual std::int32_t mGetTeamSide(std::int32_t team) const = 0;
    virtual bool mIsPrimaryComplete(std::int32_t side) const = 0;
    virtual bool mIsSecondaryComplete(std::int32_t side) const = 0;
    virtual std::int32_t mGetMedal(std::int32_t team) const = 0;

protected:
    tCampaignReferee() = default;
    ~tCampaignReferee() = default;
    tCampaignReferee(const tCampaignReferee&) = delete;
    tCampaignReferee& operator=(const tCampaignReferee&) = delete;
};
