// Saga07's text table: 39 texts for the spec, the briefing and log, the debriefs, the hail menus
// of the slave ship and the escorts, the level words, the science remarks and the reports.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0, 1: mission name and the spec's second text
    "Saga07",
    "",
    // 2: title
    "Eyes Without A Face",
    // 3: briefing, with the objectives block first, then the map legend
    ">OBJECTIVES\n"
    "(1): Capture the slave ship and escort it out of the system\n"
    "(2): Neutralize all enemy escorts\n"
    "\n"
    "<"
    "An enemy cartel is moving a shipment of slave women through this system aboard a single "
    "transport, the Jade Dancers, under the guard of three escorts. Take the transport intact and "
    "see it safely out of the system; then deal with its guards.\n"
    "\n"
    "Green ship: your ship\n"
    "Red ships: the cartel's escorts\n"
    "Gold ship: the slave ship\n",
    // 4: the ship's log
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "\x09Our sensors place a valuable shipment of slave women close by. It must be secured before "
    "the cartel moves it on.\n\n",
    // 5 to 9: debriefs of levels 0 to 4
    "Superb. The Jade Dancers are secured and not one of their escorts is left to follow them.\n\n"
    "Dismissed.\n\n",
    "You have done your job and have done it well.  Congrats on capturing the prize.\n\nDismissed.\n\n",
    "The prize slipped through your fingers, but at least every one of the escorts was taken out.\n\n"
    "Dismissed.\n\n",
    "It was almost as if you ran away.  This is a big disappointment.  Those Jade Dancers are "
    "priceless.\n\nDismissed.\n\n",
    "It is inexcusable that you even think of showing up back here after your actions.  Your image "
    "sickens me!\n\n",
    // 10, 11: the slave ship's labels at levels 1 and 0; 12: the escorts' label
    "Disengage",
    "Disengage",
    "Surrender",
    // 13: the captured slave ship agrees; 14: it refuses while the cartel holds it
    "Green Slave Officer: We are disengaging immediately.  Thank you.\n\n",
    "Enemy Officer: This ship is going nowhere with you.  This prize will make our people very "
    "happy.  Stand down!\n\n",
    // 15: the escorts refuse to surrender
    "Enemy Officer: Surrender the slaves? You must be joking. Nobody hands over a cargo like this "
    "one.\n\n",
    // 16 to 21: level words
    "Astounding Victory!\n",
    "Victory!\n",
    "Draw.\n",
    "Defeat!\n",
    "Devastating Defeat!\n",
    "Disconnect.\n",
    // 22, 23: science remarks on an escort and the slave ship
    "Science Officer: These ships are equipped with several weapons -- those weapons usually found "
    "in [TEAM3_RACE] escorts\n\n",
    "Science Officer: I count about 300 slave women aboard that ship.\n\n",
    // 24: the slave ship captured
    "Security Officer: [PLAYER_RANK], we have control of the Jade Dancers's ship.  Let's ask it to "
    "leave the system.\n\n",
    // 25 to 27: remarks and a report that no rule shows
    "Security Officer: [PLAYER_RANK], we must get back the Jade Dancers from those "
    "[TEAM2_RACE_PLURAL]!\n\n",
    "Weapons Officer: The Jade Dancers were on that ship...they have been destroyed!  This is bad.\n\n",
    "Weapons Officer: Enemy ship neutralized.\n\n",
    // 28 to 30: escort reports
    "Weapons Officer: Enemy ship destroyed.\n\n",
    "Weapons Officer: Enemy ship captured.\n\n",
    "Weapons Officer: Enemy ship disengaged.\n\n",
    // 31 to 34: slave ship reports
    "Weapons Officer: Slave ship neutralized.\n\n",
    "Weapons Officer: Slave ship destroyed.\n\n",
    "Weapons Officer: Slave ship captured.\n\n",
    "Weapons Officer: Slave ship disengaged.\n\n",
    // 35 to 38: objective lines and the failure text
    "All objectives complete\n",
    "Primary objective complete\n",
    "Secondary objective complete\n",
    "Mission failed\n\n",
};
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 39, "Saga07 has 39 texts");

MISSION_DATA_END
