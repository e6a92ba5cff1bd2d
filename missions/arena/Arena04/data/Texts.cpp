// The communication-posts arena's 37 texts: name, rules card, objective, team note, the hail
// option and its replies, the remarks on ships lost, and the debriefs.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Communications Breakdown",
    // 1: description, the rules card
    "Max Custom Ships: 3\n"
    "Computer Teams: No\n"
    "Sides: No\n"
    "Start Positions: Fixed\n"
    "\n"
    "Every player fights for himself. Destroy every enemy ship, or contact every communication\n"
    "post and then disengage from the system to claim victory.\n",
    // 2: objective line
    ">Either destroy all enemy ships or communicate with all objects and leave the system to claim victory.<",
    // 3: team note
    "No letter tags are available for this scenario.",
    // 4: empty
    "",
    // 5: elimination notice
    "Press 'T' to spectate.\n",
    // 6: label of the hail option
    "Contact",
    // 7: empty
    "",
    // 8 to 19: contact count 1 to 12
    "1st object contacted.\n\n",
    "2nd object contacted.\n\n",
    "3rd object contacted.\n\n",
    "4th object contacted.\n\n",
    "5th object contacted.\n\n",
    "6th object contacted.\n\n",
    "7th object contacted.\n\n",
    "8th object contacted.\n\n",
    "9th object contacted.\n\n",
    "10th object contacted.\n\n",
    "11th object contacted.\n\n",
    "12th object contacted.\n\n",
    // 20: all posts contacted
    "All objects contacted...disengage!\n\n",
    // 21: post contacted before
    "This object has already been contacted.\n\n",
    // 22: too far from the post
    "Let's get within 5.0 units of the post.\n\n",
    // 23 to 32: remarks on ships
    "Ally ship neutralized\n",
    "Ally ship destroyed\n",
    "Ally ship captured\n",
    "Ally ship disengaged\n",
    "All ally ships neutralized\n",
    "Enemy ship neutralized\n",
    "Enemy ship destroyed\n",
    "Enemy ship captured\n",
    "Enemy ship disengaged\n",
    "All enemy ships neutralized\n",
    // 33: winner debrief
    "Congratulations!\n\nYou are the winner!",
    // 34: loser debrief
    "Defeat!\n\nYou have lost this battle, but perhaps not the war.",
    // 35: debrief of a team that left
    "Disconnect.\n\nYou have disconnected early.",
    // 36: draw debrief
    "Draw.\n\nIt is a tie.",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
