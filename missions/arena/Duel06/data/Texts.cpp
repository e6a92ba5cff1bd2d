// The carrier escape's 17 texts: name, description, objectives, rules, the opening logs, the
// debriefs by level, the cards and the displayed name.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Duel06",
    // 1: short description: the enemy found the carrier group and launches waves of fighters and
    // small ships from a nearby base; the group must escape
    "The enemy has found your carrier group. From a base nearby it launches wave after wave of\n"
    "fighters and small ships against you. Your group must escape.",
    // 2: objectives
    "<Escape off the map along the direction arrow to the nearest border>\n"
    "<Bring as many of your escorts with you as possible>",
    // 3: rules
    "A-F: Determine sides.\nA team is considered the victor if all other teams are eliminated.",
    // 4, 5, 6: opening logs for race 0, race 4 and the other races
    "Captain's log, stardate [STARDATE]. The enemy has found our carrier group. We must escape with\n"
    "our escorts before their fighters overwhelm us.",
    "Captain's log, stardate [STARDATE]. Our carrier group has been found. Break out and escape with\n"
    "the escorts before the enemy base launches everything it has.",
    "Captain's log, stardate [STARDATE]. The enemy has found our carrier group. The carrier must\n"
    "escape with its escorts, or none of us will leave this system.",
    // 7: level 0: escaped with every escort
    "Astounding Victory\n\nYou managed to escape with all of your escorts intact.  This was a very impressive accomplishment.\n\nDismised.",
    // 8: level 1: one escort lost
    "Victory\n\nYou escaped with the carrier, at the cost of one of your escorts.  Well done.",
    // 9: level 2: both escorts lost, carrier home
    "Draw\n\nThe carrier made it home, but both of its escorts were lost.",
    // 10: level 3: carrier lost
    "Defeat\n\nThe carrier was lost.  Whatever else escaped, the mission has failed.",
    // 11: level 4: the whole group lost
    "Devastating Defeat\n\nThe loss of this entire fleet is a great blow.  They will be remembered.",
    // 12: own side disengaged
    "Your team has disengaged.\nUse 'T' to view other players...",
    // 13: own ships all lost
    "All your ships have been destroyed!\nUse 'T' to view other players...",
    // 14: team left
    "Forfeit\n\n",
    // 15: displayed name and team 0's title
    "Turkey Shoot",
    // 16: not used
    "Beginning Scan...",
};
extern const std::int32_t kMissionTextCount = 17;

MISSION_DATA_END
