// A global record of the kind missions keep (a ship-record table, a statistics recorder): at unload
// it notes in "UnloadOrder.txt" whether the interface had already deleted the mission.
#include "Interface/MissionRecord.h"
#include "Interface/ScriptInterface.h"

#include <cstdio>

namespace {

class tUnloadRecord {
public:
    ~tUnloadRecord()
    {
        if (std::FILE* file = std::fopen("UnloadOrder.txt", "w")) {
            std::fputs(gScriptInterface.mHasScript() ? "mission still there\n" : "mission deleted first\n",
                       file);
            std::fclose(file);
        }
    }
};

tUnloadRecord gUnloadRecord MISSION_RECORD_ORDER;

}  // namespace
