// Saga01's text table: 53 texts for the spec, the briefing and log, the debriefs, the hail menus
// of the allied and fellow pirate ships, the level words, the science remarks and the reports.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0, 1: mission name and the spec's second text
    "Saga01",
    "",
    // 2: title
    "Dead End",
    // 3: briefing, with the objectives block first
    ">OBJECTIVES\n"
    "(1): Neutralize the QSV starbase\n"
    "(2): Neutralize all QSV fighter ships\n"
    "\n"
    "<"
    "The QSV have hunted free captains across the sector for long enough. [TEAM2_EMPIRE] "
    "has hired every pirate it could find, and a few honest ships besides, to bring about the "
    "final downfall of the QSV.\n"
    "\n"
    "Their last starbase lies ahead, guarded by a wing of fighter ships. Freighters still run "
    "supplies to it. Break the station and the fleet is finished; break the fighters too and "
    "nobody will ever rebuild it.\n",
    // 4: the ship's log
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "\tWe have been hired to neutralize the QSV starbase in this system. If we can, we are to "
    "take out the ships around it as well. Our allies and a few fellow pirates are with us.\n\n",
    // 5 to 9: debriefs of levels 0 to 4
    "The starbase is taken and every ship around it with it. The QSV will not rise again, and "
    "your name will be spoken in every port of the sector.\n\n",
    "The starbase is taken. A few of its fighters got away, but the QSV have lost their last "
    "stronghold.\n\n",
    "Every fighter ship is gone, but the starbase still stands. The QSV will lick their wounds "
    "behind its shields.\n\n",
    "The starbase was not taken. The job is not done, and your employers are not pleased.\n\n",
    "Pitiful. The QSV laughed you out of their system.\n\n",
    // 10, 11: hail labels
    "Hail",
    "Hail",
    // 12 to 14: an allied officer's replies to the first hail
    "Allied Officer: We are in the middle of a fight. Talk to us later!\n\n",
    "Allied Officer: We are in the middle of a fight right now!\n\n",
    "Allied Officer: FIGHT!\n\n",
    // 15: the reply to the second hail
    "Communications Officer: [PLAYER_RANK], there is no response.\n\n",
    // 16 to 21: level words
    "Astounding Victory!\n",
    "Victory!\n",
    "Draw.\n",
    "Defeat!\n",
    "Devastating Defeat!\n",
    "Disconnect.\n",
    // 22 to 26: science remarks on the allied ships, the starbase, a freighter, the fellow
    // pirates and a fighter ship
    "Science Officer: Those are our buddy ships, hired for the same job as we are.\n\n",
    "Science Officer: The QSV starbase. Over 900 [TEAM3_RACE_PLURAL] aboard, and every gun "
    "manned.\n\n",
    "Science Officer: Nothing special here.\n\n",
    "Science Officer: Those are our fellow pirates.\n\n",
    "Science Officer: A fighter ship full of [TEAM6_RACE_PLURAL], eager for a fight.\n\n",
    // 27, 28: group lines
    "Security Officer: All alliance ships neutralized.\n\n",
    "Weapons Officer: All pirate ships neutralized.\n\n",
    // 29 to 48: reports per role: neutralized, destroyed, captured, disengaged
    "Security Officer: Ally ship neutralized.\n\n",
    "Security Officer: Ally ship destroyed.\n\n",
    "Security Officer: Ally ship captured.\n\n",
    "Security Officer: Ally ship disengaged.\n\n",
    "Security Officer: Fellow pirate ship neutralized.\n\n",
    "Security Officer: Fellow pirate ship destroyed.\n\n",
    "Security Officer: Fellow pirate ship captured.\n\n",
    "Security Officer: Fellow pirate ship disengaged.\n\n",
    "Weapons Officer: QSV fighter ship neutralized.\n\n",
    "Weapons Officer: QSV fighter ship destroyed.\n\n",
    "Weapons Officer: QSV fighter ship captured.\n\n",
    "Weapons Officer: QSV fighter ship disengaged.\n\n",
    "Weapons Officer: QSV starbase neutralized.\n\n",
    "Weapons Officer: QSV starbase destroyed.\n\n",
    "Weapons Officer: QSV starbase captured.\n\n",
    "Weapons Officer: QSV starbase disengaged.\n\n",
    "Weapons Officer: QSV freighter neutralized.\n\n",
    "Weapons Officer: QSV freighter destroyed.\n\n",
    "Weapons Officer: QSV freighter captured.\n\n",
    "Weapons Officer: QSV freighter disengaged.\n\n",
    // 49 to 52: objective lines and the failure text
    "All objectives complete\n",
    "Primary objective complete\n",
    "Secondary objective complete\n",
    "Mission failed\n\n",
};

extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 53, "Saga01 has 53 texts");

MISSION_DATA_END
