// The ambush skirmish's 34 texts, at the indexes the defend-and-ambush template fixes: name,
// description, briefing, rules, the opening logs by race, the alert and waking reports, the
// debriefs, and the displayed name.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name (interface title)
    "Duel03",
    // 1: short description
    "Perform a sneak attack on an enemy fleet before they attack you.",
    // 2: briefing: objectives, then the background
    "<Destroy as many enemy ships as possible>\n"
    "<Disengage>\n"
    "\n"
    "Intelligence has discovered an enemy task force gathering at a staging area just across the\n"
    "border, preparing an attack on our space. Cross the border into their space and strike first,\n"
    "before the fleet is ready to move against us.",
    // 3: rules
    "A-F: Determine sides.\nA team is considered the victor if all other teams are eliminated.",
    // 4 to 12: opening log entries by race (4 race 0, 5 race 1, 6 race 2, 7 race 3, 8 race 5, 9 race 7,
    // 10 race 4, 11 race 6, 12 the Corsan cartel, not used)
    "[PLAYER_NAME]'s log, stardate [STARDATE]. An enemy fleet is massing at its staging area across the\n"
    "border. We will raid it before it can launch its attack on Velmari space.",
    "Captain's log, stardate [STARDATE]. The enemy gathers its ships to attack the Trevask. We strike at\n"
    "their staging area first and leave them nothing to attack with.",
    "Captain's log, stardate [STARDATE]. Our spies report an enemy fleet preparing to attack. The\n"
    "Sorelian fleet will raid its staging area before it is ready.",
    "Captain's log, stardate [STARDATE]. An enemy task force assembles against the Pardan Empire. We\n"
    "cross the border and attack it at its staging area before it can sail.",
    "Captain's log, stardate [STARDATE]. The enemy readies a fleet to fall upon the Thessk. We raid its\n"
    "staging area and break it before the attack begins.",
    "Captain's log, stardate [STARDATE]. Our sensors have found an enemy fleet preparing an attack. We\n"
    "will surprise it at its staging area and destroy it before it moves.",
    "Captain's log, stardate [STARDATE]. An enemy fleet threatens Ketrel space from its staging area.\n"
    "We strike first, before it can attack.",
    "[PLAYER_NAME]'s log, stardate [STARDATE]. The enemy gathers a fleet for an attack on the\n"
    "QSV. We raid its staging area before it is ready.",
    "Captain's log, stardate [STARDATE]. A rival's fleet is massing at its staging area, a fine prize\n"
    "for the cartel. We raid it before it can attack.",
    // 13: the fleet has noticed the players
    "Science Officer: We have been detected Captain.  The enemy ships are beginning to power up.",
    // 14 to 23: a ship of a hull class woke (16 and 19 not used)
    "Science Officer: A Frigate just became active Captain.",
    "Science Officer: A Destroyer just became active Captain.",
    "Science Officer: A War Destroyer just became active Captain.",
    "Science Officer: Captain a Light Cruiser just became active.",
    "Science Officer: A Heavy Cruiser just became active Captain.",
    "Science Officer: A New Heavy Cruiser just became active Captain.",
    "Science Officer: Captain a Heavy Battlecruiser just became active.",
    "Science Officer: A Carrier just became active Captain.",
    "Science Officer: Captain a Dreadnought just became active.",
    "Science Officer: The Battleship has just became active Captain.",
    // 24 to 28: levels 0 to 4
    "Astounding Victory\n\n",
    "Victory\n\n",
    "Draw\n\n",
    "Defeat\n\n",
    "Devastating Defeat\n\n",
    // 29: own side disengaged
    "Your team has disengaged.\nUse 'T' to view other players...",
    // 30: own ships all lost
    "All your ships have been destroyed!\nUse 'T' to view other players...",
    // 31: team left
    "Forfeit\n\n",
    // 32: displayed name and team 0's title
    "The Surprise Reversed",
    // 33: not used
    "Beginning Scan...",
};
extern const std::int32_t kMissionTextCount = 34;

MISSION_DATA_END
