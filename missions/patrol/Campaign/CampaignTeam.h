// tCampaignTeam: what the teams of the campaign-map patrol and of the convoy raid do alike: the
// debrief (the outcome of the level and the lines of the side's two objectives, from texts each
// mission gives), the result record of a rated team, and the named ship requested for one of the
// host's ship records. The objectives and medals come from the mission's referee.
#pragma once

#include "Team/TeamInfo.h"

#include <cstdint>
#include <typeinfo>

class tCampaignReferee;
class tVictoryCondition;
struct tShipRecord;

// The texts of a debrief: the outcome by level 0..4, the outcome of a team that left, and the
// lines of the side's primary and secondary objective, completed or not.
struct tDebriefTexts {
    std::int32_t fOutcome[5];
    std::int32_t fLeft;
    std::int32_t fPrimaryComplete, fPrimaryFailed;
    std::int32_t fSecondaryComplete, fSecondaryFailed;
};

class tCampaignTeam : public tTeamInfo {
public:
    // The team's standing texts: the outcome of the level (none for a level outside -1..4), then
    // the lines of its side's primary and secondary objective.
    void mOnDebrief(std::int32_t level) override;

protected:
    tCampaignTeam(const tDebriefTexts& debriefTexts, tCampaignReferee& referee)
        : fDebriefTexts(debriefTexts), fReferee(referee)
    {
    }

    tCampaignReferee& mReferee() const { return fReferee; }

    // The result record from the team's victory condition and the team's medals; no reward, no
    // next mission.
    void mFillResultRecord(tVictoryCondition* victory);

    // Requests a named ship of class `shipClass` for one of the host's records: the record's design
    // and ship name ("" when it has none) and its value, at `startSlot`, with the custom identifier
    // and flags given. True when the host accepted the ship.
    bool mRequestRecordShip(const std::type_info& shipClass, const tShipRecord& record,
                            std::int32_t startSlot, std::int32_t customID, std::int32_t flags);

private:
    const tDebriefTexts& fDebriefTexts;
    tCampaignReferee& fReferee;
};
