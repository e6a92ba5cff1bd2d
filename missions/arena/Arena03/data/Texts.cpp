// The monster intruder's 23 texts: name, description, briefing, the opening logs by race, the
// debriefs by level, the cards, the titles and the planet's loss.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name and displayed name
    "The Intruder",
    // 1: short description: a large alien ship heads for a populated planet; can unlikely allies stop it
    "A large alien ship is heading for a populated planet. Can unlikely allies stop it in time?",
    // 2: objectives and the same background
    "<Destroy the alien craft before it destroys the planet>\n"
    "\n"
    "A large alien ship is heading for a populated planet. Ships of every power in the sector must\n"
    "stand together to stop it.",
    // 3 to 10: opening logs by race (3 race 0, 4 race 1, 5 race 2, 6 race 3, 7 race 5, 8 race 7,
    // 9 race 4, 10 race 6)
    "Captain's log, stardate [STARDATE]. A dangerous creature is loose near a populated planet. We\n"
    "are to destroy it.",
    "Captain's log, stardate [STARDATE]. A dangerous creature threatens the planet. We must destroy it.",
    "Captain's log, stardate [STARDATE]. A dangerous creature is loose and heading for the planet. We\n"
    "will destroy it.",
    "Captain's log, stardate [STARDATE]. A dangerous creature roams this sector. We will destroy it.",
    "Captain's log, stardate [STARDATE]. A dangerous creature threatens a populated world. We must\n"
    "destroy it at any cost.",
    "Captain's log, stardate [STARDATE]. A dangerous creature is loose. Our orders: destroy it.",
    "Captain's log, stardate [STARDATE]. A dangerous creature nears the planet. We must destroy it\n"
    "before it arrives.",
    "Captain's log, stardate [STARDATE]. A dangerous creature is loose. Hunt it down and destroy it.",
    // 11 to 15: levels 0 to 4
    "Astounding Victory\n\n",
    "Victory\n\n",
    "Draw\n\n",
    "Defeat\n\n",
    "Devastating Defeat\n\n",
    // 16: own side disengaged
    "Your team has disengaged.\nUse 'T' to view other players...",
    // 17: own ships all lost
    "All your ships have been destroyed!\nUse 'T' to view other players...",
    // 18: team left
    "Forfeit\n\n",
    // 19: title of the defending teams
    "Monster",
    // 20: scan report
    "Beginning Scan...",
    // 21: the monster's displayed name
    "Monster",
    // 22: the planet is lost
    "Science Officer: The surface of the planet has been completely destroyed.",
};
extern const std::int32_t kMissionTextCount = 23;

MISSION_DATA_END
