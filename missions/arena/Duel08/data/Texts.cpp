// The device chase's 26 texts: name, description, objective, rules, officers, the intro, the hail
// menu and its replies, the energy report, the debriefs and the title.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Duel08",
    // 1: description
    "Zorvan has crippled your ship and stolen the Seedfire device. He must not escape with it. Lure\n"
    "him into the Korvella nebula, where your crippled ship has a fighting chance, and destroy him.",
    // 2: objective
    "Prevent Zorvan from escaping the area.",
    // 3: team note
    "A-F: Determine sides.\nA team is considered the victor if all other teams are eliminated.",
    // 4 to 8: officer names
    "Dobrin",
    "Teshal",
    "Tovar",
    "Fergal",
    "Zawadi",
    // 9: team 0's intro
    "Tovar: We have entered the nebula, Admiral. The enemy is slowing down.",
    // 10: empty
    "",
    // 11, 12: hail option labels
    "Surrender",
    "Taunt",
    // 13: reply to "Surrender"
    "Dastrel: I will beam over if you spare my crew.\n"
    "Zorvan: Agreed. Now take your ship out of the nebula, Admiral.",
    // 14: reply to "Taunt"
    "Dastrel: Zorvan, still running? Come back for a rematch, if you have the nerve.\n"
    "Teshal: The Steadfast is closing at full impulse!",
    // 15: to team 0 when the Steadfast passes 65 per cent damage
    "Tovar: Admiral, I read an energy build-up on the Steadfast.\n"
    "Dr. Ilsabet: It is the Seedfire wave! We need a distance of 300,000 km to be safe.",
    // 16 to 20: debriefs, levels 0 to 4
    "Astounding Victory\n\n",
    "Victory\n\nThe Steadfast is destroyed and the Aurelis escaped the blast, at the price of\n"
    "Tovar's life.",
    "Draw\n\nThe Steadfast is destroyed, but the Aurelis was lost with her.",
    "Defeat\n\nThe Aurelis is missing and Zorvan is free.",
    "Devastating Defeat\n\nZorvan has escaped.  A madman is on the loose with the Seedfire Device.",
    // 21, 22: not shown by the mission
    "Your team has disengaged.\nUse 'T' to view other players...",
    "All your ships have been destroyed!\nUse 'T' to view other players...",
    // 23: debrief of any other level
    "Forfeit\n\n",
    // 24: mission title
    "Korvella Ambush",
    // 25: not shown by the mission
    "Beginning Scan...",
};
extern const std::int32_t kMissionTextCount = 26;

MISSION_DATA_END
