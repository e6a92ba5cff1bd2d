// The arena missions' data tables, each in a namespace of its own for the data tests.
#pragma once

#include <cstdint>

// Declares the same five constants for each mission listed below: its texts, map text lines and
// map variant names, with counts for the first and the last. Since each set sits in its own
// namespace, one test program can refer to the tables of several missions without a clash of
// names.
#define ARENA_DATA(ns)                                                                                       \
    namespace ns {                                                                                           \
    extern const char* const kMissionTexts[];                                                                \
    extern const std::int32_t kMissionTextCount;                                                             \
    extern const char* const kMapTextLines[];                                                                \
    extern const char* const kMapVariantNames[];                                                             \
    extern const std::int32_t kMapVariantCount;                                                              \
    }

// The argument becomes the namespace, so a test reads nDuel07::kMissionTexts. No count is declared
// for kMapTextLines.
ARENA_DATA(nRerun01)
ARENA_DATA(nDuel07)
ARENA_DATA(nArena04)
ARENA_DATA(nArena05)
ARENA_DATA(nArena07)
ARENA_DATA(nArena12)
ARENA_DATA(nArena01)
ARENA_DATA(nDuel01)
ARENA_DATA(nArena10)
ARENA_DATA(nArena09)
ARENA_DATA(nArena13)
ARENA_DATA(nArena11)
ARENA_DATA(nDuel03)
ARENA_DATA(nDuel02)
ARENA_DATA(nDuel06)
ARENA_DATA(nArena03)
ARENA_DATA(nDuel04)
ARENA_DATA(nDuel05)
ARENA_DATA(nDuel09)
ARENA_DATA(nArena08)
ARENA_DATA(nDuel08)
ARENA_DATA(nArena02)
ARENA_DATA(nArena06)
ARENA_DATA(nArena14)

#undef ARENA_DATA
