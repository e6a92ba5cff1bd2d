// The data every deliverable defines for the framework: its factory, its map text and variant
// names, and its text table. The framework reads them; each mission supplies one definition.
#pragma once

#include <cstdint>

class tScript;

// Builds the mission object; null when allocation fails.
tScript* CreateMissionScript();

// Number of map variants and their names, 0-based.
extern const std::int32_t kMapVariantCount;
extern const char* const kMapVariantNames[];

// The mission's map text, all variants one after another, one narrow line per entry, ending with
// a null entry.
extern const char* const kMapTextLines[];

// The mission text table: narrow texts by index, and how many there are.
extern const char* const kMissionTexts[];
extern const std::int32_t kMissionTextCount;
