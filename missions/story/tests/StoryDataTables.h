// The test copies of the story family's data tables, each in its own namespace (see
// MissionDataScope.h), so that one test program holds every deliverable's data.
#pragma once

#include "StoryTables.h"

#include <cstdint>

#define STORY_TEST_DATA(ns)                                                                                  \
    namespace ns {                                                                                           \
    extern const char* const kMissionTexts[];                                                                \
    extern const std::int32_t kMissionTextCount;                                                             \
    extern const char* const kMapTextLines[];                                                                \
    extern const char* const kMapVariantNames[];                                                             \
    extern const std::int32_t kMapVariantCount;                                                              \
    extern const nStory::tStoryTables kStoryTables;                                                          \
    }

STORY_TEST_DATA(nSaga01)
STORY_TEST_DATA(nExtra01)
STORY_TEST_DATA(nSaga02)
STORY_TEST_DATA(nSaga06)
STORY_TEST_DATA(nSaga03)
STORY_TEST_DATA(nSaga05)
STORY_TEST_DATA(nExtra02)
STORY_TEST_DATA(nSaga04)
STORY_TEST_DATA(nSaga07)
STORY_TEST_DATA(nSaga09)
STORY_TEST_DATA(nExtra03)

#undef STORY_TEST_DATA
