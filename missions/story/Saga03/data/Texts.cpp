// Saga03's text table: 38 texts for the spec, the briefing and log, the debriefs, the legend's
// challenge, the level words, the science remarks, the mining team's turn and the reports.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0, 1: mission name and the spec's second text
    "Saga03",
    "",
    // 2: title
    "Living Legend",
    // 3: briefing, with the objectives block first, then the map legend
    ">OBJECTIVES\n"
    "(1): Neutralize the legendary captain\n"
    "(2): Call out the legendary captain as protocol expects\n"
    "\n"
    "<"
    "Kel'darrow, the legendary Corsan captain, has left the cartel and hides in Vuldran space among "
    "the ships of a mining operation. The law of the cartel is plain: call him out into single "
    "combat, as it dictates, and kill him.\n"
    "\n"
    "Green ship: your ship\n"
    "Red ships: the Vuldran workers, one of them the legend\n"
    "Red base: the Vuldran base\n",
    // 4: the ship's log
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "\tWe have been sent to dispense with a traitorous Corsan captain. First we challenge him "
    "formally, then we destroy him.\n\n",
    // 5 to 9: debriefs of levels 0 to 4
    "It had to be done, and it was done with honour. The cartel salutes you.\n\n",
    "The legend is dead, but without the protocol he deserved. The cartel is not amused.\n\n",
    "You wasted your energy carting around the sector without doing the mission.\n\n",
    "A fine start, without a result.\n\n",
    "An awful show for a Corsan. Do not show your face in the cartel's halls.\n\n",
    // 10: hail label
    "Challenge",
    // 11: the legend's reply to the challenge
    "Legend: So the cartel sends a whelp to call me out? I accept, and I will enjoy teaching you "
    "what a legend is, you worthless bilge rat!\n\n",
    // 12 to 17: level words
    "Astounding Victory!\n",
    "Victory!\n",
    "Draw.\n",
    "Defeat!\n",
    "Devastating Defeat!\n",
    "Disconnect.\n",
    // 18 to 20: science remarks on the legend, a mining ship and the mining base
    "Science Officer: There he is, the scoundrel, the so-called Legend.\n\n",
    "Science Officer: A mining ship, Vuldrans aboard.\n\n",
    "Science Officer: The Vuldran base. Its weapons are offline.\n\n",
    // 21: the mining team turns against us
    "First Officer: The meddling [TEAM5_RACE_PLURAL] are not pleased with us.\n\n"
    "[5]Security Officer: They now show signs of attack!\n\n",
    // 22 to 25: mining ship reports
    "Weapons Officer: [TEAM5_RACE] ship neutralized.\n\n",
    "Weapons Officer: [TEAM5_RACE] ship destroyed.\n\n",
    "Weapons Officer: [TEAM5_RACE] ship captured.\n\n",
    "Weapons Officer: [TEAM5_RACE] ship disengaged.\n\n",
    // 26 to 29: mining base reports
    "Weapons Officer: [TEAM5_RACE] base neutralized.\n\n",
    "Weapons Officer: [TEAM5_RACE] base destroyed.\n\n",
    "Weapons Officer: [TEAM5_RACE] base captured.\n\n",
    "Weapons Officer: [TEAM5_RACE] base disengaged.\n\n",
    // 30 to 33: legend reports
    "Weapons Officer: Legend neutralized.\n\n",
    "Weapons Officer: Legend destroyed.\n\n",
    "Weapons Officer: Legend captured.\n\n",
    "Weapons Officer: Legend disengaged.\n\n",
    // 34 to 37: objective lines and the failure text
    "All objectives complete\n",
    "Primary objective complete\n",
    "Secondary objective complete\n",
    "Mission failed\n\n",
};
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 38, "Saga03 has 38 texts");

MISSION_DATA_END
