// Conversions of the host's hull-class and stores codes into the indexes under which the
// campaign-map missions' statistics file them, and of subtype bits back into host codes.
#pragma once

#include <cstdint>

// Store kinds of the stores commands and reports.
constexpr std::int32_t kStoreDronesTypeI = 0;
constexpr std::int32_t kStoreDronesTypeIV = 1;
constexpr std::int32_t kStoreSpareParts = 2;
constexpr std::int32_t kStoreMarines = 3;
constexpr std::int32_t kStoreSmallMines = 4;  // transporter bombs
constexpr std::int32_t kStoreNuclearMines = 5;
constexpr std::int32_t kStoreTransporterItems = 6;

// Report kinds of a stores report (a0): the count or current value, its percentage, the maximum
// value and its percentage.
constexpr std::int32_t kReportCurrentValue = 0;
constexpr std::int32_t kReportCurrentPercentage = 1;
constexpr std::int32_t kReportMaximumValue = 2;
constexpr std::int32_t kReportMaximumPercentage = 3;

// Subtype bits of the stores the statistics file.
constexpr std::int32_t kSubtypeStandard = 1;
constexpr std::int32_t kSubtypeBig = 2;
constexpr std::int32_t kSubtypeMediumSpeed = 4;
constexpr std::int32_t kSubtypeFastSpeed = 8;

// Host hull-class code -> hull class index of the statistics report (0: invalid code).
std::int32_t HullClassIndex(std::uint32_t code);

// Stores report kind -> report-kind index: 1 current value, 2 current percentage, 3 maximum
// value, 4 maximum percentage (0: invalid).
std::int32_t StoresReportIndex(std::uint32_t reportKind);

// Store kind -> item index: 1 type I drones, 2 type IV drones, 3 spare parts, 4 marines,
// 5 transporter bombs, 6 nuclear space mines, 7 transporter items (0: invalid).
std::int32_t StoresItemIndex(std::uint32_t storeKind);

// Item index -> store kind (-1: invalid).
std::int32_t StoresKind(std::uint32_t itemIndex);

// Subtype code of a stores report -> subtype bit: 1 standard, 2 big, 4 medium speed, 8 fast speed.
std::int32_t StoresSubtypeBit(std::uint32_t subtypeCode);

// Subtype bit -> subtype index: 1 standard, 2 big, 3 medium speed, 4 fast speed (0: invalid).
std::int32_t StoresSubtypeIndex(std::uint32_t subtypeBit);

// Subtype bit -> the subtype code sent to the host when stores are adjusted.
std::int32_t StoresSubtypeCode(std::uint32_t subtypeBit);
