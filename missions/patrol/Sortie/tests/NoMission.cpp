// The unit tests drive the recorder without a mission: the interface object has none to build.
#include "Interface/MissionData.h"

tScript* CreateMissionScript()
{
    return nullptr;
}
