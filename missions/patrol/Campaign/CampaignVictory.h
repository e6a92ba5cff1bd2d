// tCampaignVictoryStateOf<tCondition, kTeam>: what the victory states of the campaign-map patrol
// and of the convoy raid share. Entered, the state hands itself to the mission's referee as team
// kTeam's; every ship loss, whichever team's ship it is, goes to the referee, which then checks
// whether the battle is over. The referee and the prestige of the levels are the mission's.
#pragma once

#include "CampaignReferee.h"

#include "Victory/VictoryState.h"

#include <cstdint>

class tShipInfo;

template <class tCondition, std::int32_t kTeam>
class tCampaignVictoryStateOf : public tChildActorVictoryState<tCondition> {
public:
    tCampaignVictoryStateOf(tCampaignReferee& referee, const tCampaignPrestige& prestige)
        : tChildActorVictoryState<tCondition>(prestige.fLevels[0], prestige.fLevels[1], prestige.fLevels[2],
                                              prestige.fLevels[3], prestige.fLevels[4], prestige.fLeft),
          fReferee(referee)
    {
    }

    void mOnEnter() override { fReferee.mSetVictoryState(kTeam, this); }
    void mOnShipDestroyed(tShipInfo* ship) override { mOnLoss(ship, tCampaignStatus::kDestroyed); }
    void mOnShipCaptured(tShipInfo* ship) override { mOnLoss(ship, tCampaignStatus::kCaptured); }
    void mOnShipDisengaged(tShipInfo* ship) override { mOnLoss(ship, tCampaignStatus::kDisengaged); }

protected:
    tCampaignReferee& mReferee() const { return fReferee; }

private:
    void mOnLoss(tShipInfo* ship, std::int32_t status)
    {
        fReferee.mRecordStatus(ship, status);
        fReferee.mCheckSides();
    }

    tCampaignReferee& fReferee;
};
