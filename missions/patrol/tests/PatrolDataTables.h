// The test copies of the patrol family's data tables, each in its own namespace (see
// MissionDataScope.h), so that one test program holds every deliverable's data.
#pragma once

#include <cstdint>

#define PATROL_TEST_TEXTS(ns)                                                                                \
    namespace ns {                                                                                           \
    extern const char* const kMissionTexts[];                                                                \
    extern const std::int32_t kMissionTextCount;                                                             \
    }
#define PATROL_TEST_MAPS(ns)                                                                                 \
    namespace ns {                                                                                           \
    extern const char* const kMapTextLines[];                                                                \
    extern const char* const kMapVariantNames[];                                                             \
    extern const std::int32_t kMapVariantCount;                                                              \
    }

PATROL_TEST_TEXTS(nPicket01)
PATROL_TEST_TEXTS(nPicket02)
PATROL_TEST_TEXTS(nPicket03)
PATROL_TEST_TEXTS(nPicket04)
PATROL_TEST_TEXTS(nPicket05)
PATROL_TEST_TEXTS(nPicket06)
PATROL_TEST_TEXTS(nPicket07)
PATROL_TEST_TEXTS(nPicket08)
PATROL_TEST_TEXTS(nPicket09)
PATROL_TEST_TEXTS(nPicket10)
PATROL_TEST_TEXTS(nPicket11)
PATROL_TEST_TEXTS(nPicket12)
PATROL_TEST_TEXTS(nSortie01)
PATROL_TEST_TEXTS(nSortie02)
PATROL_TEST_TEXTS(nSortie03)

PATROL_TEST_MAPS(nPicketFirstSet)
PATROL_TEST_MAPS(nPicketSecondSet)
PATROL_TEST_MAPS(nSortie01)
PATROL_TEST_MAPS(nSortie02)
PATROL_TEST_MAPS(nSortie03)

namespace nTrickyMap {
extern const char* const kMapTextLines[];
}
