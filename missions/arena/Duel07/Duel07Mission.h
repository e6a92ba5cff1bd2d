// tDuel07: the free-for-all skirmish. The template plays it whole; the mission describes itself.
#pragma once

#include "FreeForAll.h"

class tDuel07 : public tFreeForAllMission {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;
    // The six start letters G to L.
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    // The first map 63, 7, 1; every other the framework's.
    tLocationMask mGetLocationMask(std::int32_t variant) override;
};
