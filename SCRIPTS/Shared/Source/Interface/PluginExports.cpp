// The two exports of every plug-in. Compiled into each plug-in that links the framework, so that
// the linker always keeps them.
#include "Interface/PluginExport.h"
#include "Interface/ScriptInterface.h"

MISSION_EXPORT tScriptEntry* ScriptEntry()
{
    return &gScriptInterface;
}

MISSION_EXPORT tMissionSpec* MissionSpecEntry(float version)
{
    if (!gScriptInterface.mHasScript()) {
        gScriptInterface.mCreateScript();
    }
    return gScriptInterface.mCheckVersion(version) ? gScriptInterface.mGetMissionSpec() : nullptr;
}
