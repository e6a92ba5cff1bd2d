// The convoy raid's victory conditions and states: the referee's part in every loss and the
// rating of the warship teams from the objectives.
#include "ConvoyVictory.h"

#include "MissionStatistics.h"

#include "ClassRegistry/ClassAllocator.h"

REGISTER_CLASS_ALLOCATOR(tAttacker1Victory);
REGISTER_CLASS_ALLOCATOR(tDefender1Victory);
REGISTER_CLASS_ALLOCATOR(tAttacker2Victory);
REGISTER_CLASS_ALLOCATOR(tDefender2Victory);
REGISTER_CLASS_ALLOCATOR(tFreighterVictory);
REGISTER_CLASS_ALLOCATOR(tQShipVictory);

namespace nConvoyVictory {

std::int32_t mLevelOf(std::int32_t team)
{
    if (team > 3) {
        return 2;
    }
    const std::int32_t own = gMissionStatistics.mGetTeamSide(team);
    const std::int32_t other = 1 - own;
    if (gMissionStatistics.mIsPrimaryComplete(own)) {
        return gMissionStatistics.mIsSecondaryComplete(own) ? 0 : 1;
    }
    if (!gMissionStatistics.mIsSecondaryComplete(own)) {
        return 4;
    }
    return gMissionStatistics.mIsPrimaryComplete(other) || gMissionStatistics.mIsSecondaryComplete(other) ? 3
                                                                                                          : 1;
}

}  // namespace nConvoyVictory
