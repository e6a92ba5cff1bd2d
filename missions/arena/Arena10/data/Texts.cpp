// The lone-ship battle's thirteen texts: name, rules card, the lone-ship skirmish's titles and
// briefings it keeps, the side note, and the debriefs.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Huge Fleet",
    // 1: description, the rules card
    "Custom Ships: 1\n"
    "Computer Teams: Yes\n"
    "Sides: Yes\n"
    "Start Positions: Fixed\n"
    "\n"
    "A possible five against one battle, with an extra victory condition for the single ship:\n"
    "it wins by disengaging from the sector.\n",
    // 2: (not used)
    "Overwhelm",
    // 3: (not used)
    "Huge Fleet",
    // 4: (not used) the lone ship's briefing
    "Objectives:\n"
    "1) Leave the system. The odds are too great.\n"
    "2) Destroy enemy ships only as a last resort.\n"
    "\n"
    "[PLAYER_RANK] [PLAYER_NAME], a huge fleet has closed in on your ship from every side. You\n"
    "cannot win this fight: disengage and leave the system before they close the net. Fire only\n"
    "when there is no other way out.\n"
    "\n"
    "Green ship: your ship.\n"
    "Red ships: the surrounding enemy positions.\n",
    // 5: (not used) the fleet's briefing
    "Objective:\n"
    "Together with your allies, neutralize the lone [TEAM1_RACE] ship before it escapes.\n"
    "\n"
    "[PLAYER_RANK] [PLAYER_NAME], the [TEAM1_RACE] ship is surrounded. Do not let it leave the\n"
    "sector.\n"
    "\n"
    "Green ship: the weak ship.\n"
    "Red ships: the surrounding positions.\n",
    // 6: side note
    "A: The first player from the top of the list acts as the single ship.\n"
    "B: A fleet ship.\n"
    "The single ship wins if it disengages; otherwise the remaining fleet ships win.",
    // 7: empty
    "",
    // 8: (not used)
    "Press 'T' to spectate.\n",
    // 9: winner debrief
    "Congratulations!\n\nYou are the Super Fleet winner!",
    // 10: loser debrief
    "Tough match!\n\nYou'll do better next time.",
    // 11: debrief of a team that left
    "Disconnect.\n\nYou have disconnected early.",
    // 12: draw debrief
    "Draw.\n\nIt is a tie.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
