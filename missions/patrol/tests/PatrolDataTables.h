// The test copies of the patrol family's data tables, each in its deliverable's namespace (see
// MissionDataScope.h), so that one test program holds every deliverable's data.
#pragma once

#include <cstdint>

// Declares the same five tables once per namespace, so that equal names from different
// deliverables can be linked into one program. The arrays have no size here: readers need the
// counts, or the null entry that ends kMapTextLines. The extern matters because a const object at
// namespace scope is otherwise local to its source file.
#define PATROL_TEST_DATA(ns)                                                                                 \
    namespace ns {                                                                                           \
    extern const char* const kMissionTexts[];                                                                \
    extern const std::int32_t kMissionTextCount;                                                             \
    extern const char* const kMapTextLines[];                                                                \
    extern const char* const kMapVariantNames[];                                                             \
    extern const std::int32_t kMapVariantCount;                                                              \
    }

// No semicolon follows, since each expansion ends with the closing brace of its namespace.
PATROL_TEST_DATA(nPicket01_XR)
PATROL_TEST_DATA(nPicket02_XR)
PATROL_TEST_DATA(nPicket03_XR)
PATROL_TEST_DATA(nPicket04_XR)
PATROL_TEST_DATA(nPicket05_XR)
PATROL_TEST_DATA(nPicket06_XR)
PATROL_TEST_DATA(nPicket07_XR)
PATROL_TEST_DATA(nPicket08_XR)
PATROL_TEST_DATA(nPicket09_XR)
PATROL_TEST_DATA(nPicket10_XR)
PATROL_TEST_DATA(nPicket11_XR)
PATROL_TEST_DATA(nPicket12_XR)
PATROL_TEST_DATA(nSortie01)
PATROL_TEST_DATA(nSortie02)
PATROL_TEST_DATA(nSortie03)

namespace nTrickyMap {
// Has only the line table, the one its test reads.
extern const char* const kMapTextLines[];
}
