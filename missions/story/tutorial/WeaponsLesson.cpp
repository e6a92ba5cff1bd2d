// The kill-following lesson state of the simulator weapons lessons.
#include "WeaponsLesson.h"

#include "Codes/Codes.h"

void tPlayerTeamInitialState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!ship || ship->mGetOwnerTeam() != kTargetTeam) {
        return;
    }
    ++fKills;
    if (fKills == kKillsForVoiceWait) {
        mRequestTimer(kTimerKindDefault, kTimerSpeech, 3.0f);
    }
}

void tPlayerTeamInitialState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/)
{
    if (!ship) {
        return;
    }
    if (ship->mGetOwnerTeam() == kTargetTeam && fKills == kKillsForHit) {
        fTargetHit = true;
        mRequestTimer(kTimerKindDefault, kTimerSpeech, 3.0f);
    }
    ship->mSubscribe(kEvShipDamaged);  // each damage report clears the subscription
}
