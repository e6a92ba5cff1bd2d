// For unit tests that drive a statistics recorder without a mission: the interface object has
// none to build.
#include "Interface/MissionData.h"

tScript* CreateMissionScript()
{
    return nullptr;
}
