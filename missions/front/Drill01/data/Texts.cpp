// The training patrol's text table: 27 texts, shown by the foray template's teams, ships and
// victory states by index, and the names of its twelve maps in the order of the map table.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

#include <cstdint>

// Holds the patrol's texts and map names as constant arrays, each with a count computed from its
// own size. Entries are found by position, so their order is part of the contract: name, title and
// briefing at 0 to 2, eight captain's logs at 3 to 10, five results at 12 to 16 and the same five
// again at 17 to 21. The logs follow the race numbers the rules use, for example Sorelian 2 at
// index 5 and Thessk 5 at index 8. Bracketed words such as [STARDATE] are still unfilled here.
MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    "Drill01",
    ">Combat Training<You are to take part in simulated combat against our allies",
    ">This is a simulated combat exercise against our allies.<\n"
    "\n"
    "Fleet command has arranged a training patrol with an allied squadron. For the length of the\n"
    "exercise the allied ships play the enemy: engage them as you would a hostile patrol, keep to\n"
    "your patrol zone and support the ships of your own side. Weapons are set to simulation; no\n"
    "ship is truly lost, but every hit is scored and the results go to fleet command.\n"
    "\n"
    "Dismissed\n"
    "\n",
    "Captain's Log, Stardate [STARDATE]\n"
    "Velmari command has ordered a training patrol against our allies. We will fight the\n"
    "simulation as if it were real and learn what we can.\n"
    "Captain [PLAYER_NAME]\n",
    "Trevask Training Record, Stardate [STARDATE]\n"
    "By order of Trevask command this squadron takes part in a simulated patrol. Allied\n"
    "ships play the enemy; they are to be engaged and defeated by the book.\n"
    "Commander [PLAYER_NAME]\n",
    "Sorelian Chronicle, Stardate [STARDATE]\n"
    "The Sorelian Empire sends us to a mock battle against our allies. Let them see how\n"
    "Sorelians fight, even when the guns are set to simulation.\n"
    "Fleet Commander [PLAYER_NAME]\n",
    "Hunt Log, Stardate [STARDATE]\n"
    "The Pardan hunt our allies today, but only in play. The pack trains its strikes on\n"
    "them and remembers every lesson.\n"
    "Pack Leader [PLAYER_NAME]\n",
    "Ketrel Training Report, Stardate [STARDATE]\n"
    "Ketrel command has assigned this ship to a simulated patrol against allied vessels.\n"
    "Engage them as the exercise requires and report the results.\n"
    "Patrol Leader [PLAYER_NAME]\n",
    "Thessk Record, Stardate [STARDATE]\n"
    "The Thessk send their claws against our allies in a training swarm. Strike as in\n"
    "battle; the Nest will judge the claws by the simulation.\n"
    "Swarm Leader [PLAYER_NAME]\n",
    "QSV Fleet Log, Stardate [STARDATE]\n"
    "QSV fleet command has ordered a simulated patrol against allied ships. Engage them as an\n"
    "enemy patrol and log every lesson for fleet command.\n"
    "Captain [PLAYER_NAME]\n",
    "Captain's Log, Stardate [STARDATE]\n"
    "Vuldran command sends us to a mock battle with our allies. We strike them down in\n"
    "the simulation, so that we may strike true when the battle is real.\n"
    "Warlord [PLAYER_NAME]\n",
    "All your ships have been destroyed!\nUse 'T' to view other players...",
    "Astounding Victory\n\nDrill01",
    "Victory\n\nDrill01",
    "Draw\n\nDrill01",
    "Defeat - you are lucky this was only a simulation!\n\nDrill01",
    "Devastating Defeat - you are lucky this was only a simulation!\n\nDrill01",
    "Astounding Victory\n\nDrill01",
    "Victory\n\nDrill01",
    "Draw\n\nDrill01",
    "Defeat - you are lucky this was only a simulation!\n\nDrill01",
    "Devastating Defeat - you are lucky this was only a simulation!\n\nDrill01",
    "Forfeit\n\nDrill01",
    "Training",
    "Beginning Scan...",
    "You have died.",
    "Your team has disengaged.\nUse 'T' to view other players...",
};
// The extern is needed because a const at namespace scope is otherwise local to its source file
// and could not be linked from elsewhere.
extern const std::int32_t kMissionTextCount = sizeof kMissionTexts / sizeof kMissionTexts[0];
// Adjacent string literals join, so a lost comma would merge two texts and move every later index
// down by one; the build then stops here with 26. Two texts that trade places keep the count at 27
// and pass, so the order has to be checked by hand.
static_assert(sizeof kMissionTexts / sizeof kMissionTexts[0] == 27, "the training patrol has 27 texts");

// A name belongs to a map by position alone, so adding, removing or moving one calls for the same
// change in the map table.
extern const char* const kMapVariantNames[] = {
    "Foray03Mission Map",
    "Foray03Mission Map -- Space B",
    "Foray03Mission Map -- Planet",
    "Foray03Mission Map -- Asteroids",
    "Foray03Mission Map -- Asteroids B",
    "Foray03Mission Map -- Asteroids Sun",
    "Foray03Mission Map -- Nebula",
    "Foray03Mission Map -- Nebula B",
    "Foray03Mission Map -- Nebula Planet",
    "Foray03Mission Map -- BlackHole",
    "Foray03Mission Map -- BlackHole B",
    "Foray03Mission Map -- BlackHole Moon",
};
// Follows the list by itself: the twelve names give 12, and another name would give 13 with no
// number to edit.
extern const std::int32_t kMapVariantCount = sizeof kMapVariantNames / sizeof kMapVariantNames[0];

MISSION_DATA_END
