// The four battle maps of the historical co-operative mission, in the order of its map text, and
// after them the mission's own name, which closes the name table.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMapVariantNames[] = {
    "Alone Dark |Dorsma |Farreach",
    "Undeclared War | DeadLands",
    "Here Be Dragons",
    "Ulmarrow Bounties",
    "Arena01",
};

extern const std::int32_t kMapVariantCount = 4;

MISSION_DATA_END
