// The starbase battle's forty-two texts: name, rules card, the side note, the reports of starbase
// and tug losses of the own, an allied and an enemy team, the objectives and the debriefs.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "All your starbase...",
    // 1: description, the rules card
    "Custom Ships: 1\n"
    "Computer Teams: Yes\n"
    "Sides: Yes\n"
    "Start Positions: Random\n"
    "\n"
    "Control a starbase and destroy all the others before you are sucked into a black hole. Use\n"
    "your \"tug boat\" to pull your starbase away from the black holes.\n",
    // 2: empty
    "",
    // 3: side note
    "A-F: Determines sides.",
    // 4: empty
    "",
    // 5: (not used)
    "Press 'T' to spectate.\n",
    // 6 to 10: the own team's starbase (6 and 10 not used)
    "Starbase neutralized\n",
    "Starbase destroyed\n",
    "Starbase captured\n",
    "Starbase disengaged\n",
    "All starbases neutralized\n",
    // 11 to 15: an allied team's starbase (11 and 15 not used)
    "Allied starbase neutralized\n",
    "Allied starbase destroyed\n",
    "Allied starbase captured\n",
    "Allied starbase disengaged\n",
    "All allied starbases neutralized\n",
    // 16 to 20: an enemy team's starbase (16 and 20 not used)
    "Enemy starbase neutralized\n",
    "Enemy starbase destroyed\n",
    "Enemy starbase captured\n",
    "Enemy starbase disengaged\n",
    "All enemy starbases neutralized\n",
    // 21 to 25: the own team's tug (21 and 25 not used)
    "Tug boat neutralized\n",
    "Tug boat destroyed\n",
    "Tug boat cpatured\n",
    "Tug boat disengaged\n",
    "All tug boats neutralized\n",
    // 26 to 30: an allied team's tug (26 and 30 not used)
    "Allied tug boat neutralized\n",
    "Allied tug boat destroyed\n",
    "Allied tug boat captured\n",
    "Allied tug boat disengaged\n",
    "All allied tug boats neutralized\n",
    // 31 to 35: an enemy team's tug (31 and 35 not used)
    "Enemy tug boat neutralized\n",
    "Enemy tug boat destroyed\n",
    "Enemy tug boat captured\n",
    "Enemy tug boat disengaged\n",
    "All enemy tug boats neutralized\n",
    // 36: (not used)
    "Mission complete\n",
    // 37: the own starbase lost
    "Mission failed\n",
    // 38: winner debrief
    "Winner!",
    // 39: loser debrief
    "Loser!",
    // 40: debrief of a team that left
    "Disconnect.\n\n",
    // 41: draw debrief
    "Draw.\n\n",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);

MISSION_DATA_END
