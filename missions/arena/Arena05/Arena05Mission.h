// tArena05: the timed battle's mission class: the template's operations by side, with its own
// record and teams, and its description.
#pragma once

#include "Arena05Teams.h"
#include "BySideMission.h"

class tArena05 : public nArena::tBySideMission<tCommonTeam, tTimedBattleRecord, &gTimedBattleRecord> {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    tLocationMask mGetLocationMask(std::int32_t variant) override;
};
