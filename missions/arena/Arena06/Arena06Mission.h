// tArena06: the base assault's mission class: the base-assault template's teams by side and
// relations, and its description.
#pragma once

#include "BaseAssault.h"

class tArena06 : public nAssault::tBaseAssaultMission {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
};
