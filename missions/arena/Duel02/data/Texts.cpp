// The lone-defender skirmish's 23 texts: name, the historical account, briefing, rules, the opening
// logs by race, the debriefs and the displayed name.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Duel02",
    // 1: short description: the historical account of the defender's last battle
    "History records the last battle of the Ardent: alone on patrol, she was caught by three enemy\n"
    "warships and fought them to the end. Can you do better?",
    // 2: briefing: the objectives line and the background
    "<Destroy as many enemy ships as possible>\n"
    "<Disengage>\n"
    "\n"
    "Three enemy warships have caught your ship alone on patrol. Fight them, or escape to fight\n"
    "another day.",
    // 3: rules
    "A-F: Determine sides.\nA team is considered the victor if all other teams are eliminated.",
    // 4 to 12: opening logs by race (4 race 0, 5 race 1, 6 race 2, 7 race 3, 8 race 5, 9 race 7, 10 race 4,
    // 11 race 6, 12 the Corsan cartel, not used)
    "Captain's log, stardate [STARDATE]. We have been ambushed by three enemy vessels. Escape may be\n"
    "our only option.",
    "Captain's log, stardate [STARDATE]. Three enemy warships close on us. We will sell our ship dearly.",
    "Captain's log, stardate [STARDATE]. Enemy squadrons surround us. Fight, or slip away.",
    "Captain's log, stardate [STARDATE]. Three enemy ships have found us alone. We fight or we flee.",
    "Captain's log, stardate [STARDATE]. An enemy ambush: three squadrons against our one ship.",
    "Captain's log, stardate [STARDATE]. We are caught by three enemy squadrons far from help.",
    "Captain's log, stardate [STARDATE]. Three enemy warships bar our way home.",
    "Captain's log, stardate [STARDATE]. The enemy springs its trap: three squadrons against us.",
    "Captain's log, stardate [STARDATE]. Three ships of the enemy think us easy prey.",
    // 13 to 17: levels 0 to 4
    "Astounding Victory\n\n",
    "Victory\n\n",
    "Draw\n\n",
    "Defeat\n\n",
    "Devastating Defeat\n\n",
    // 18, 19: not used
    "Your team has disengaged.\nUse 'T' to view other players...",
    "All your ships have been destroyed!\nUse 'T' to view other players...",
    // 20: team left
    "Forfeit\n\n",
    // 21: displayed name and team 0's title
    "The Mighty Ardent",
    // 22: not used
    "Beginning Scan...",
};
extern const std::int32_t kMissionTextCount = 23;

MISSION_DATA_END
