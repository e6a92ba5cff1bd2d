// The legendary-captain raid's 33 texts: name, description, briefing, the opening logs by race,
// the fleet powering up and its ships waking, the debriefs and the team's title.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Saga03",
    // 1: short description (empty)
    "",
    // 2: briefing
    "(1): Neutralize the legendary captain and his fleet\n"
    "\n"
    "A renegade Corsan captain, the legendary Kel'darrow, is planning an attack from his hiding\n"
    "place. Strike first, before his fleet is ready. The legend says your ship is the green one\n"
    "and the leader's ship is the red one.",
    // 3 to 10: opening logs by race of the own team (3 race 0, 4 race 1, 5 race 2, 6 race 3, 7 race 5,
    // 8 race 7, 9 race 4, 10 race 6)
    "Captain's log, stardate [STARDATE]. We have found the hiding place of the legendary\n"
    "[TEAM4_RACE] captain Kel'darrow. His [TEAM4_RACE_PLURAL] lie quiet; we strike before they stir.",
    "Captain's log, stardate [STARDATE]. The [TEAM4_RACE] legend Kel'darrow hides here with his\n"
    "fleet. The Trevask will put an end to the legend before his [TEAM4_RACE_PLURAL] can attack.",
    "Captain's log, stardate [STARDATE]. Kel'darrow, the [TEAM4_RACE] captain of the legends, lies in\n"
    "wait with his [TEAM4_RACE_PLURAL]. We attack his hiding place first.",
    "Captain's log, stardate [STARDATE]. The hiding place of the [TEAM4_RACE] Kel'darrow is before us.\n"
    "His [TEAM4_RACE_PLURAL] are not yet ready; we strike now.",
    "Captain's log, stardate [STARDATE]. The legendary [TEAM4_RACE] captain Kel'darrow plans an\n"
    "attack. We fall upon his [TEAM4_RACE_PLURAL] in their hiding place first.",
    "Captain's log, stardate [STARDATE]. We have tracked the [TEAM4_RACE] renegade Kel'darrow to his\n"
    "hiding place. His [TEAM4_RACE_PLURAL] will not get the chance to attack.",
    "Captain's log, stardate [STARDATE]. The [TEAM4_RACE] captain Kel'darrow and his\n"
    "[TEAM4_RACE_PLURAL] hide here, readying an attack. We strike first.",
    "Captain's log, stardate [STARDATE]. The legend of the [TEAM4_RACE] Kel'darrow ends today: his\n"
    "[TEAM4_RACE_PLURAL] lie before us, not yet powered up.",
    // 11: the Corsan cartel's opening entry (not used)
    "Captain's log, stardate [STARDATE]. Kel'darrow has turned against the cartel. He and his\n"
    "[TEAM4_RACE_PLURAL] will answer for it before they can attack.",
    // 12: the fleet powers up
    "Science Officer: We have been detected [PLAYER_RANK].  Kel'darrow's fleet is beginning to power up.",
    // 13 to 22: a ship of a hull class became active (15 and 18 not used)
    "Science Officer: A Frigate just became active [PLAYER_RANK].",
    "Science Officer: A Destroyer just became active [PLAYER_RANK].",
    "Science Officer: A War Destroyer just became active [PLAYER_RANK].",
    "Science Officer: [PLAYER_RANK] a Light Cruiser just became active.",
    "Science Officer: A Heavy Cruiser just became active [PLAYER_RANK].",
    "Science Officer: A New Heavy Cruiser just became active [PLAYER_RANK].",
    "Science Officer: [PLAYER_RANK] a Heavy Battlecruiser just became active.",
    "Science Officer: A Carrier just became active [PLAYER_RANK].",
    "Science Officer: [PLAYER_RANK] a Dreadnought just became active.",
    "Science Officer: The Battleship has just became active [PLAYER_RANK].",
    // 23 to 27: levels 0 to 4
    "Astounding Victory\n\nKel'darrow and his whole fleet have been dealt with. The legend is over, and\n"
    "so is his attack.\n\n",
    "Victory\n\nWell done on taking care of Kel'darrow. Not to worry about his fleet. I think they got the picture.\n\n",
    "Draw\n\nYou took some of his fleet, but Kel'darrow himself escaped. He will be back.\n\n",
    "Defeat\n\nYou could not even take care of one of the fleet ships? How can you call yourself a pirate?\n\nDismissed!\n\n",
    "Devastating Defeat\n\nYou wasted your ship, and Kel'darrow is still out there.\n\n",
    // 28: own side disengaged
    "Your team has disengaged.\nUse 'T' to view other players...",
    // 29: own ships all lost
    "All your ships have been neutralized!\nUse 'T' to view other players...",
    // 30: team left
    "Forfeit\n\n",
    // 31: team 0's title
    "The Legend",
    // 32: not used
    "Beginning Scan...",
};
extern const std::int32_t kMissionTextCount = 33;

MISSION_DATA_END
