// A test-only plug-in with the two exports and a static object whose destructor marks the unload.
#include "Interface/PluginExport.h"

#include <cstdio>

namespace {
int gEntryToken = 42;
float gLastVersion = 0.0f;
} // namespace

MISSION_EXPORT void* ScriptEntry()
{
    return &gEntryToken;
}

MISSION_EXPORT void* MissionSpecEntry(float version)
{
    gLastVersion = version;
    return version == 22.0f ? &gLastVersion : nullptr;
}
