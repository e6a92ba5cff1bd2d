// Saga05's text table: 37 texts for the spec, the briefing and log, the debriefs, the liner's hail
// menu, the level words, the science remarks, the princess's whereabouts and the reports.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0, 1: mission name and the spec's second text
    "Saga05",
    "",
    // 2: title
    "Hard Road To Travel",
    // 3: briefing, with the objectives block first, then the map legend
    ">OBJECTIVES\n"
    "(1): Kidnap the princess\n"
    "(2): Neutralize all enemy ships\n"
    "\n"
    "<"
    "A beloved Thessk princess flies through this sector aboard a luxury liner. Kidnap her: beam "
    "her aboard your ship, then disengage before you are captured or destroyed.\n"
    "\n"
    "Green ship: your ship\n"
    "Red ships: the princess's escorts\n"
    "Gold icon: the luxury liner\n",
    // 4: the ship's log
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "\tOur assignment is to capture the Thessk princess flying through this sector.\n\n",
    // 5 to 9: debriefs of levels 0 to 4
    "Perfect. The princess is ours, and not one of her escorts is left to tell the tale.\n\n",
    "Magnificent!  Perfect execution on the kidnapping of the princess.\n\nDismissed.\n\n",
    "You missed the primary objective, but every escort is gone.\n\n",
    "Your performance was hardly applaudable.\n\nDismissed.\n\n",
    "Great job! Now stay away from anything that matters to us.\n\n",
    // 10, 11: hail labels
    "Disengage",
    "Disengage",
    // 12: the captured liner disengages
    "Communications Officer: Our officers are already bringing the liner out of the system.\n\n",
    // 13: the liner refuses
    "Security Officer: We must gain control of the luxury liner before requesting its "
    "disengagement.\n\n",
    // 14 to 19: level words
    "Astounding Victory!\n",
    "Victory!\n",
    "Draw.\n",
    "Defeat!\n",
    "Devastating Defeat!\n",
    "Disconnect.\n",
    // 20, 21: science remarks on an escort and the liner
    "Science Officer: Scanners indicate several [TEAM3_RACE_PLURAL] aboard that ship.\n\n",
    "Science Officer: The Thessk princess is aboard that transport.\n\n",
    // 22 to 24: where the princess is
    "Security Officer: We have the [TEAM3_RACE] Princess.\n\n",
    "Security Officer: The [TEAM3_RACE_PLURAL] have regained control of the Princess.\n\n",
    "Security Officer: The princess was on that ship...she has been destroyed\n\n",
    // 25 to 28: escort reports
    "Weapons Officer: [TEAM3_RACE] ship neutralized.\n\n",
    "Weapons Officer: [TEAM3_RACE] ship destroyed\n\n",
    "Weapons Officer: [TEAM3_RACE] ship captured\n\n",
    "Weapons Officer: [TEAM3_RACE] ship disengaged\n\n",
    // 29 to 32: liner reports
    "Weapons Officer: Luxury liner neutralized\n\n",
    "Weapons Officer: Luxury liner destroyed\n\n",
    "Weapons Officer: Luxury liner captured\n\n",
    "Weapons Officer: Luxury liner disengaged\n\n",
    // 33 to 36: objective lines and the failure text
    "All objectives complete\n",
    "Primary objective complete\n",
    "Secondary objective complete\n",
    "Mission failed\n\n",
};
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 37, "Saga05 has 37 texts");

MISSION_DATA_END
