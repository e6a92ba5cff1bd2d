// tShipRecord: the host's record of one ship it supplies, handed to interface operation 19. Only
// the fields the script reads are named; the rest belongs to the host.
#pragma once

#include <cstddef>
#include <cstdint>

struct tShipRecord {
    std::int32_t fTeamIndex = 0;  // 0x00; also taken as the start slot
    std::int32_t fHostField04 = 0;
    const char* fDesignName = nullptr;  // 0x08; null counts as ""
    std::int32_t fHostField0C = 0;
    std::int32_t fHostField10 = 0;
    std::int32_t fHullClass = 0;  // 0x14
    std::int32_t fHostField18 = 0;
    const char* fShipName = nullptr;  // 0x1C; null counts as ""
    std::int32_t fHostField20 = 0;
    std::int32_t fHostField24 = 0;
    std::int32_t fRecordValue = 0;  // 0x28
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(tShipRecord, fDesignName) == 0x08 && offsetof(tShipRecord, fHullClass) == 0x14 &&
                  offsetof(tShipRecord, fShipName) == 0x1C && offsetof(tShipRecord, fRecordValue) == 0x28,
              "ship record layout");
#endif
