// tForay03Mission of the training patrol "Combat Training": the foray template's mission with six
// teams, the training patrol's masks, strengths and start (the configuration, the battle-log
// header, the integrity check, the relations and one recount), holding the battle's world object
// and the training rules. The class bears the name of the patrol mission it was made from; it is
// this deliverable's own.
#pragma once

#include "DrillRules.h"
#include "ForayMission.h"

class tForay03Mission : public tForayMission {
public:
    tForay03Mission();

    // The patterns 21, 42 and 63 shifted by 0, 6, 12 and 18 bits (the "all six" ones with 4095).
    tLocationMask mGetLocationMask(std::int32_t variant) override;
    // Slots 0, 2 to 5 three fixed windows, slot 1 three windows relative to its value.
    void mFillStrengths() override;
    void mStartMission() override;

private:
    tDrillWorld fDrillWorld;
    tDrillRules fDrillRules;
};
