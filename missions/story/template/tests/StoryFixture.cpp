// The tables of a fixture mission for the template's tests: a slot table of six rows over the
// slots 0 to 24 (0-2 the player ships, then 3-5, 6-11, 12-17, 18 and 19-24), nothing else.
#include "StoryTables.h"

#include "Script/Script.h"

namespace {

const nStory::tSlotRow kSlots[] = {
    {0, 2, nStory::kPlayerShipGroup, {1, 1, 1}},
    {3, 5, 1, {2, 2, 2}},
    {6, 11, 2, {3, 3, 3}},
    {12, 17, 3, {4, 4, 4}},
    {18, 18, 4, {5, 5, 5}},
    {19, 24, 5, {6, 6, nStory::kNoText}},
};

}  // namespace

extern const nStory::tStoryTables kStoryTables = {
    nStory::eSpecForm::kStory,
    1024,
    nullptr,
    0,
    nullptr,
    nullptr,
    0,
    kSlots,
    sizeof(kSlots) / sizeof(kSlots[0]),
    16,
    nStory::ePlayerShips::kFromRecords,
    {nStory::kNoText, nStory::kNoText, nStory::kNoText},
    {true, -1, "", 256, 1, false, 2},
    nullptr,
    0,
    false,
    false,
};

// The template's tests build no mission.
tScript* CreateMissionScript()
{
    return nullptr;
}
