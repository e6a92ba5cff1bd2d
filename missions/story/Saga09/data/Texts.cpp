// Saga09's text table: 52 texts for the spec, the briefing and log, the debriefs, the hail menus
// of the rival and the civilians with their replies, the level words, the science remarks and the
// reports.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0, 1: mission name and the spec's second text
    "Saga09",
    "",
    // 2: title
    "To Catch A Thief",
    // 3: briefing, with the objectives block first, then the map legend
    ">OBJECTIVES\n"
    "(1): Neutralize the rival pirate\n"
    "(2): Notify the rival pirate of who was responsible for the ambush\n"
    "\n"
    "<"
    "A rival pirate has been raiding our routes for too long. A Corsan freighter loaded with goods "
    "will draw him into the open; wait for him to strike, then spring the trap. Once he is hurt, "
    "make sure he knows who set it.\n"
    "\n"
    "Green ship: your ship\n"
    "Red ship: the rival pirate\n"
    "Yellow ships: bystanders\n"
    "Blue ship: the bait\n",
    // 4: the ship's log
    "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
    "\x09" "A freighter full of goods should lure the rival out of hiding. We wait for him to take the "
    "bait, and then we ambush him.\n\n",
    // 5 to 9: debriefs of levels 0 to 4
    "Outstanding. The rival is neutralized, and his cronies have been warned off our territory for "
    "good.\n\nDismissed.\n\n",
    "Well done. The rival has been dealt with.\n\nDismissed.\n\n",
    "You dealt with the rival, but what happened to your own ship spoiled the feat.\n\nDismissed.\n\n",
    "The rival was dealt with too late: the freighter and all of its goods are lost.\n\nDismissed.\n\n",
    "This is an embarassment!  Just leave now.\n\n",
    // 10, 11: the rival's labels; 12, 13: the civilians' labels at levels 0 and 1
    "Taunt",
    "Notify",
    "Inquire",
    "Inquire",
    // 14 to 17: taunts
    "Communications Officer: Look, some Trevasks -- over there!\n\n",
    "Communications Officer: I have seen sad excuses for pirates before, but never one this sad.\n\n",
    "Communications Officer: They say that if you are an Corsan and not on our side, then you must be "
    "the enemy.\n\n",
    "Communications Officer: Once upon a time, there was a rival pirate cartel -- that was crushed by "
    "us.\n\n",
    // 18, 19: the rival notified
    "[PLAYER_RANK] [PLAYER_NAME]: Signal to your friends they really should not have come in this "
    "sector.\n\n",
    "[PLAYER_RANK] [PLAYER_NAME]: We are here to stay...you are not.\n\n",
    // 20 to 23: a civilian's answers; 24, 25: its answers once annoyed
    "Target Commander: We are picking up one lone ship, closer in proximity than your ship to us, "
    "though.\n\n",
    "Target Commander: Circling around us is a lone ship.  It is likely a Pirate Cartel.\n\n",
    "Target Commander: Yes, there is another ship close by; however, we are uncertain which "
    "affiliation it is.\n\n",
    "Target Commander: Of course there is a ship around us.  Why can't your scanners pick up on it?\n\n",
    "Target Commander: Please stop bothering us.\n\n",
    "Target Commander: You are annoying.  I am ending all transmissions with your ship.\n\n",
    // 26 to 31: level words
    "Astounding Victory!\n",
    "Victory!\n",
    "Draw.\n",
    "Defeat!\n",
    "Devastating Defeat!\n",
    "Disconnect.\n",
    // 32 to 34: science remarks on the bait, the rival and a civilian
    "Science Officer: [PLAYER_RANK], that's the trap we have set.  Why did we scan this in the first "
    "place?\n\n",
    "Science Officer: That's the cocky rival that deserves everything that comes to him.\n\n",
    "Science Officer: Nothing special here.  Just some innocent bystanders.\n\n",
    // 35 to 38: rival reports
    "Weapons Officer: Rival pirate neutralized.\n\n",
    "Weapons Officer: Rival pirate destroyed.\n\n",
    "Weapons Officer: Rival pirate captured.\n\n",
    "Weapons Officer: Rival pirate disengaged.\n\n",
    // 39 to 42: bait reports
    "Weapons Officer: Bait neutralized.\n\n",
    "Weapons Officer: Bait destroyed.\n\n",
    "Weapons Officer: Bait captured.\n\n",
    "Weapons Officer: Bait disengaged.\n\n",
    // 43 to 47: civilian reports
    "Weapons Officer: That was bad.  Civilian ship neutralized.\n\n",
    "Weapons Officer: That was bad.  Civilian ship destroyed.\n\n",
    "First Officer: It really is not a good idea [PLAYER_RANK] to capture civilians.\n\n",
    "Navigation Officer: Civilian disengaged.\n\n",
    "Navigation Officer: Those civilians are disengaging.  Good job.  Way to keep them clear of the "
    "fight.\n\n",
    // 48 to 51: objective lines and the failure text
    "All objectives complete\n",
    "Primary objective complete\n",
    "Secondary objective complete\n",
    "Mission failed\n\n",
};
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 52, "Saga09 has 52 texts");

MISSION_DATA_END
