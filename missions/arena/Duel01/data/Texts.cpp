// The lone-ship skirmish's thirty-nine texts: name, description, titles and briefings, the debriefs
// of both roles by level, the level titles, and the weapons officer's reports and objectives.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name, the lone team's title
    "Overwhelming",
    // 1: description
    "Your ship has been surrounded by a huge enemy fleet. Leave the sector at once: the odds are\n"
    "far too great, and fighting is your last resort.\n"
    "\n"
    "Only the first ship of each team is used.\n"
    "\n"
    "Green ship: the player.\n"
    "Red ships: the surrounding enemy positions.\n",
    // 2: lone team's title
    "Overwhelming",
    // 3: fleet teams' title
    "Giant Fleet",
    // 4: lone team's briefing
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
    // 5: fleet briefing
    "Objective:\n"
    "Together with your allies, neutralize the lone [TEAM1_RACE] ship before it escapes.\n"
    "\n"
    "[PLAYER_RANK] [PLAYER_NAME], the [TEAM1_RACE] ship is surrounded. Do not let it leave the\n"
    "system.\n"
    "\n"
    "Green ship: the weak ship.\n"
    "Red ships: the surrounding positions.\n",
    // 6, 7: empty
    "",
    "",
    // 8: spectate notice
    "Press 'T' to spectate.\n",
    // 9: lone ship, level 0
    "Outstanding, [PLAYER_RANK]! You escaped the system and dealt the enemy's supply a blow it\n"
    "will feel for a long time.\n",
    // 10: lone ship, level 1
    "Well done, [PLAYER_RANK]. You escaped in time to fight another day.\n",
    // 11: lone ship, level 2
    "",
    // 12: lone ship, level 3
    "Your ship is lost, [PLAYER_RANK]. You dented the enemy's supply, but you were ordered to\n"
    "leave the system.\n",
    // 13: lone ship, level 4
    "Your ship is lost against the odds, [PLAYER_RANK]. You were ordered to leave, not to fight.\n",
    // 14: fleet, level 0
    "Excellent work, [PLAYER_RANK]! The lone ship was caught without the loss of a single ship.\n",
    // 15: fleet, level 1
    "The lone ship was caught, [PLAYER_RANK], but it cost us ships.\n",
    // 16: fleet, level 2
    "",
    // 17: fleet, level 3
    "You failed, [PLAYER_RANK]. Every advantage was ours, and still the lone ship got away,\n"
    "though we lost no ships.\n",
    // 18: fleet, level 4
    "This is a huge embarassment to our race.\n\nDismissed!\n\n",
    // 19 to 23: level titles
    "Astounding Victory!\n",
    "Victory!\n",
    "Draw.\n",
    "Defeat!\n",
    "Devastating Defeat!\n",
    // 24: disconnect
    "Disconnect.\n",
    // 25 to 29: the lone ship's reports (26 and 27 used)
    "Weapons Officer: [TEAM1_RACE] ship neutralized.\n\n",
    "Weapons Officer: [TEAM1_RACE] ship destroyed.\n\n",
    "Weapons Officer: [TEAM1_RACE] ship captured.\n\n",
    "Weapons Officer: [TEAM1_RACE] ship disengaged.\n\n",
    "Weapons Officer: All [TEAM1_RACE_PLURAL] neutralized.\n\n",
    // 30 to 34: the fleet ships' reports (31 and 32 used)
    "Weapons Officer: A \"Super fleet\" ship has been neutralized.\n\n",
    "Weapons Officer: A \"Super fleet\" ship has been destroyed.\n\n",
    "Weapons Officer: A \"Super fleet\" ship has been captured.\n\n",
    "Weapons Officer: A \"Super fleet\" ship has disengaged.\n\n",
    "Weapons Officer: The entire \"Super fleet\" has been neutralized!\n\n",
    // 35 to 38: objectives
    "Primary objective complete\n",
    "Secondary objective complete\n",
    "All objectives complete\n",
    "Mission failed\n\n",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
