// The film duel's 39 texts: name, description, briefing, rules, officers, the intros, the hail
// menus and their replies, the heavy-damage reports, the debriefs of both teams and the title.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Arena08",
    // 1: description
    "This scenario restages the last battle between Zorvan and Dastrel. Both the Aurelis and the\n"
    "Steadfast have taken heavy damage. The battle begins with both ships inside the Korvella nebula.",
    // 2: objective and briefing
    ">Defeat the enemy in the Korvella nebula.<\n"
    "\n"
    "Command has ordered a pre-emptive strike on an enemy task force across the Dormant Zone.\n"
    "Strike hard and fast, and bring your crew home.",
    // 3: team note
    "A-F: Determine sides.\nA team is considered the victor if all other teams are eliminated.",
    // 4 to 15: officer names
    "Dobrin",
    "Teshal",
    "Tovar",
    "Fergal",
    "Zawadi",
    "Holbeck",
    "Rudek",
    "Rudek",
    "Varnier",
    "Mireth",
    "Fizzle",
    "Benedek",
    // 16: team 0's intro
    "Dastrel: Zorvan never changes. He is nothing if not consistent.",
    // 17: team 1's intro
    "Zorvan: Full power to the engines! Curse you, Dastrel, I will have your ship!",
    // 18, 19: hail option labels
    "Engage Seedfire",
    "Taunt",
    // 20: to team 1 when the Steadfast passes 65 per cent damage
    "Rudek (dying): Sir... the Seedfire Device... it can be reached from the comm panel...\n"
    "Zorvan: Then I will have my revenge, Dastrel, even from hell's heart.",
    // 21: reply to "Engage Seedfire"
    "Zorvan: No! I will not give up the fight!",
    // 22: to team 0 at the same moment
    "Tovar: Admiral, I read a strange energy build-up on the Steadfast.\n"
    "Dr. Ilsabet: It is the Seedfire wave! We need a distance of 300,000 km to survive it.",
    // 23: reply to "Taunt"
    "Dastrel: NF \nZorvan: NF",
    // 24 to 28: team 0's debriefs, levels 0 to 4
    "Astounding Victory\n\n",
    "Victory\n\nThe Steadfast is destroyed and the Aurelis escaped the blast, at the price of\n"
    "Tovar's life.",
    "Draw\n\nThe Steadfast is destroyed, but the Aurelis was lost with her.",
    "Defeat\n\nThe Aurelis is missing and Zorvan is free.",
    "Devastating Defeat\n\nZorvan has escaped.  A madman is on the loose with the Seedfire Device.",
    // 29 to 33: team 1's debriefs, levels 0 to 4
    "You have exacted your revenge on Admiral Dastrel and have escaped with the Seedfire device.  Excellent",
    "You have been destroyed.  However, you managed to defeat your enemy Admiral Dastrel.  Very good.",
    "Draw",
    "Defeat",
    "Barris Dastrel has robbed Zorvan of his future and of his life. You have failed.",
    // 34, 35: not shown by the mission
    "Your team has disengaged.\nUse 'T' to view other players...",
    "All your ships have been destroyed!\nUse 'T' to view other players...",
    // 36: debrief of any other level
    "Forfeit\n\n",
    // 37: mission title
    "The Korvella Ambush",
    // 38: not shown by the mission
    "Beginning Scan...",
};
extern const std::int32_t kMissionTextCount = 39;

MISSION_DATA_END
