// The tables a mission on story template B gives the template: its mission form (spec record,
// team specs, relations, map letters), where its debrief texts start, its level values and result
// record, the timers of its opening texts, what its player ships carry and the hail menus its
// ship roles offer the player. Each deliverable defines one tStoryBTables, kStoryBTables, in its
// data folder, and hands it to its mission object (tStoryBMission).
#pragma once

#include "StoryForm.h"

#include <cstdint>

namespace nStoryB {

// The missions' timers are of kind 3 and belong to the state that asked for them; kTimerCancel
// cancels the one of that id. The opening texts come 0.3 apart.
constexpr std::int32_t kStoryTimerKind = 3;
constexpr float kOpeningDelay = 0.3f;

// One ship role's hail menu on team 0's menu: its entries and the level it starts at (0: none
// offered until the mission opens it).
struct tHailMenu {
    const nStory::tHailRow* fRows;
    std::int32_t fRowCount;
    std::int32_t fStartLevel;
};

// The stores every player ship loads at the start: kind and count (count 0: none).
struct tShipment {
    std::int32_t fKind;
    std::int32_t fCount;
};

struct tStoryBTables {
    nStory::tMissionForm fMission;
    // The debrief texts of levels 0 to 4 are fDebriefText to fDebriefText + 4; a team that left
    // gets fDebriefText + 5.
    std::int32_t fDebriefText;
    std::int32_t fLevelValues[5];
    nStory::tResultRecord fRecord;
    // The ship's log (text 4) is shown when this timer of team 0's state fires, 0.3 after entry.
    std::int32_t fLogTimer;
    // A text spoken 0.3 after the log (on the timer after fLogTimer); kNoText: none.
    std::int32_t fFollowUpText;
    tShipment fShipment;
    // Whether every player ship follows the transfers between ships (subscribed at the start and
    // again after each one).
    bool fFollowTransfers;
    const tHailMenu* fMenus;  // by the mission's own role numbers
    std::int32_t fMenuCount;
};

// The hail menu of that role; an empty menu at level 0 outside the table.
const tHailMenu& mHailMenu(const tStoryBTables& tables, std::int32_t role);

}  // namespace nStoryB

// The deliverable's own tables, defined in its data folder; its mission class hands them to the
// template.
extern const nStoryB::tStoryBTables kStoryBTables;
