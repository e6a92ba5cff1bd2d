// Where a mission's data tables live. A deliverable defines them under the global names the
// framework reads; a test program that holds several missions' data compiles each copy with
// MISSION_DATA_NAMESPACE set, which moves that copy's tables into a namespace of that name.
#pragma once

#ifdef MISSION_DATA_NAMESPACE
#define MISSION_DATA_BEGIN namespace MISSION_DATA_NAMESPACE {
#define MISSION_DATA_END }
#else
#define MISSION_DATA_BEGIN
#define MISSION_DATA_END
#endif
