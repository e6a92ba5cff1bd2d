// The timed battle's thirteen texts: name, rules card, objective, team note, the elimination
// notice, the debriefs and the notices of the time limit and of a player who left.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Timed Battle",
    // 1: description, the rules card
    "Free-for-all play with a time limit: if nobody has won when the time limit set in the\n"
    "configuration file runs out, the game ends in a draw.\n"
    "\n"
    "Max Custom Ships: 3\n"
    "Computer Teams: Yes\n"
    "Sides: Yes\n"
    "Start Positions: Random\n",
    // 2: objective line
    ">Destroy all enemy ships. Last side standing wins!<",
    // 3: team note
    "A-F: Determine sides.\nA side is considered the victor if all other sides are eliminated.",
    // 4: empty
    "",
    // 5: elimination notice
    "Press 'T' to spectate.\n",
    // 6: winner debrief
    "Congratulations!\n\nYou are the winner!",
    // 7: loser debrief
    "Defeat!\n\nYou have lost this battle, but perhaps not the war.",
    // 8: debrief of a team that left
    "Disconnect.\n\nYou have disconnected early.",
    // 9: draw debrief (no level leads to it)
    "Draw.\n\nIt is a tie.",
    // 10: time-limit notice
    "The time limit has been reached.",
    // 11: debrief of a drawn battle
    "The game has ended with no winner.",
    // 12: leaving notice
    "A player has disconnected. The game is a draw.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
