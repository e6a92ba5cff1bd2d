// The tables of a fixture mission for story template B's tests: one ship role with a hail menu of
// six rows, nothing else.
#include "StoryBTables.h"

#include "Script/Script.h"

namespace {

const nStory::tHailRow kRows[] = {
    {0, 1, 10, 11, -1, kTextReport},     {1, 2, 12, 13, -1, kTextReport},
    {2, -1, 14, 15, -1, kTextReport},    {0, 1, 16, 17, -1, kTextScanNotice},
    {1, 2, 18, 19, -1, kTextScanNotice}, {2, -1, 20, 21, -1, kTextScanNotice},
};
const nStoryB::tHailMenu kMenus[] = {{kRows, 6, 0}};

}  // namespace

extern const nStoryB::tStoryBTables kStoryBTables = {
    {nStory::eSpecForm::kStory, 1024, 63, 1, nullptr, 0, nullptr, nullptr, 0},
    5,
    {300, 150, 0, -75, -150},
    {true, -1, "", 0, 0, false, 0},
    1,
    nStory::kNoText,
    {0, 0},
    false,
    kMenus,
    1,
};

// The template's tests build no mission.
tScript* CreateMissionScript()
{
    return nullptr;
}
