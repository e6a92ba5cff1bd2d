// Saga04's text table: 39 texts for the spec, the briefing and log, the debriefs, the Glimmerwing's
// hail menu and its replies, the level words, the science remarks and the reports.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0, 1: mission name and the spec's second text
    "Saga04",
    "",
    // 2: title
    "Bug Hunt",
    // 3: briefing, with the objectives block first
    ">OBJECTIVES\n"
    "(1): Brainwash the Glimmerwing\n"
    "(2): Neutralize all enemies\n"
    "\n"
    "<"
    "The QSV have hired us to enter the Ketrel monster reserve. Eliminate the Ketrel resistance "
    "first: their guard ships show as red ship icons. Then find a Glimmerwing and capture it with "
    "the QSV technology we carry aboard.\n",
    // 4: the ship's log
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "\tA task for the QSV: capturing a glimmerwing from Ketrel space. The science officer warns "
    "that the monsters here are attracted to bright, shiny things, and our hull is both.\n\n",
    // 5 to 9: debriefs of levels 0 to 4
    "Excellent job, [PLAYER_RANK]. The Glimmerwing is ours, and the QSV will pay in full.\n\n",
    "No luck with the Glimmerwing, but the Ketrels were dealt with. The QSV will pay something.\n\n",
    "It was an OK effort.\n\nDismissed.\n\n",
    "A bad showing. The payment from the QSV is likely lost.\n\n",
    "An ugly showing. Leave now, before the QSV ask for their money back.\n\n",
    // 10, 11: hail labels
    "Brainwash",
    "Brainwash",
    // 12 to 14: the science officer's refusals while the guards remain
    "Science Officer: The Ketrel forces prevent the use of the QSV technology.\n\n",
    "Science Officer: It is blocked by an electrical field of the Ketrels.\n\n",
    "Science Officer: We must take out the Ketrels first.\n\n",
    // 15: the brainwashing
    "Science Officer: Brainwashing successful.\n\n",
    // 16 to 21: level words
    "Astounding Victory!\n",
    "Victory!\n",
    "Draw.\n",
    "Defeat!\n",
    "Devastating Defeat!\n",
    "Disconnect.\n",
    // 22 to 24: science remarks on the guards, the Glimmerwing and the other monsters
    "Science Officer: That is a ship of the [TEAM3_RACE_PLURAL], one of the reserve's guards.\n\n",
    "Science Officer: This is the Glimmerwing we are looking for. Use the QSV technology on it.\n\n",
    "Science Officer: One of the monsters the Ketrels keep here with the pulsars. Harmless enough.\n\n",
    // 25 to 28: reports on the monsters
    "Weapons Officer: Monster neutralized.\n\n",
    "Weapons Officer: Monster destroyed.\n\n",
    "Weapons Officer: Monster destroyed.\n\n",
    "Weapons Officer: Monster destroyed.\n\n",
    // 29 to 32: reports on the guards
    "Weapons Officer: [TEAM3_RACE] ship neutralized.\n\n",
    "Weapons Officer: [TEAM3_RACE] ship destroyed.\n\n",
    "Weapons Officer: [TEAM3_RACE] ship captured.\n\n",
    "Weapons Officer: [TEAM3_RACE] ship disengaged.\n\n",
    // 33, 34: the Glimmerwing
    "Science Officer: Glimmerwing brainwashed.\n\n",
    "Science Officer: Glimmerwing destroyed.\n\n",
    // 35 to 38: objective lines and the failure text
    "All objectives complete\n",
    "Primary objective complete\n",
    "Secondary objective complete\n",
    "Mission failed.\n\n",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 39, "Saga04 has 39 texts");

MISSION_DATA_END
