// Marks the two functions a plug-in exports under their plain names, with the C calling convention.
#pragma once

#if defined(_WIN32)
#define MISSION_EXPORT extern "C" __declspec(dllexport)
#else
#define MISSION_EXPORT extern "C" __attribute__((visibility("default")))
#endif
