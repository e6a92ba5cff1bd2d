// tArena12: the random-class battle's mission class: the template's operations by side with its
// own record and teams, and its description.
#pragma once

#include "Arena12Teams.h"
#include "BySideMission.h"

class tArena12 : public nArena::tBySideMission<tCommonTeam, tRandomBattleRecord, &gRandomBattleRecord> {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
};
