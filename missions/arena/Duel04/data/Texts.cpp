// The rebel squadron's 24 texts: name, description, briefing, rules, officers, the intro and the
// leader's greeting, the hail menu and its replies, the debriefs and the displayed name.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Duel04",
    // 1: description
    "Intelligence has learned that a rogue noble house means to start a civil war by raiding a\n"
    "rival house. The raiders trust you as one of their own: meet their task force and destroy it\n"
    "before the raid begins.",
    // 2: objective and briefing
    ">Destroy as many enemy ships as possible, then disengage.<\n"
    "\n"
    "Command has ordered a pre-emptive strike on an enemy task force across the Dormant Zone.\n"
    "Strike hard and fast, and bring your crew home.",
    // 3: team note
    "A-F: Determine sides.\nA team is considered the victor if all other teams are eliminated.",
    // 4 to 7: officer names (not used)
    "Mokrel",
    "Verruk",
    "Ghorvan",
    "Marks",
    // 8: the intro at 0.3 s
    "Vorgash (ship-wide channel): Warriors of the Slayer! The traitors think we ride with them.\n"
    "Today we show them where our loyalty lies. Stand ready to engage.",
    // 9: the leader's greeting at 1.7 s
    "Sensors report a squadron of three ships closing.\n"
    "Druvek: Vorgash! Druvek of the DXR Relentless greets you. Join us in the raid on the house of\n"
    "Kuvrath, and share in the spoils.",
    // 10, 11: hail option labels
    "Hail",
    "Taunt",
    // 12: reply to "Hail"
    "Vorgash: I will not let this illegal raid go on, Druvek. Turn back or be destroyed.\n"
    "Vorgash closes the channel.",
    // 13: reply to "Taunt"
    "Druvek: You were always a coward, Vorgash.\n"
    "Vorgash: And you, Druvek, are a disgrace to the house of Drenok. Come and die.",
    // 14 to 18: debriefs, levels 0 to 4
    "Astounding Victory\n\nThe whole rebel squadron is gone and the Slayer came home. Vorgash fought\n"
    "with honour.",
    "Victory\n\nThe raid is broken. Vorgash fought well, though the price was high.",
    "Draw\n\nThe raid is broken, but the Slayer was lost with the traitors.",
    "Defeat\n\nToo many of the traitors got away. Vorgash's fight was not enough.",
    "Devastating Defeat\n\nThe raiders go on to their prey. Vorgash fought poorly and died for it.",
    // 19, 20: not shown by the mission
    "Your team has disengaged.\nUse 'T' to view other players...",
    "All your ships have been destroyed!\nUse 'T' to view other players...",
    // 21: debrief of any other level and of the rebel team
    "Forfeit\n\n",
    // 22: mission title
    "The Green and the Gold",
    // 23: not shown by the mission
    "Beginning Scan...",
};
extern const std::int32_t kMissionTextCount = 24;

MISSION_DATA_END
