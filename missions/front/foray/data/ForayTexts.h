// The texts of the foray patrols, by their index in the text table. A patrol's table is its name
// and FORAY_PATROL_TEXTS, with its own briefing, race 7's opening log and forfeit text (the
// Foray02 wording: FORAY_BRIEFING, FORAY_OPENING_LOG_7, FORAY_FORFEIT).
#pragma once

// 1: title
#define FORAY_TITLE ">Patrol duty<You have been assigned patrol duty for part of this sector"

// 2: briefing, without the legend of ship colours that closes it
#define FORAY_BRIEFING_ORDERS \
    ">Patrol this sector.  Engage the enemy if encountered.  Disengage if heavily outnumbered.<\n" \
    "\n" \
    "Command has assigned your squadron a patrol sweep through this part of the sector.\n" \
    "Enemy patrols have been reported on the same routes. Keep to your patrol zone,\n" \
    "engage any enemy ship you meet and support the allied ships patrolling with you.\n" \
    "Should the enemy prove far stronger than your force, do not throw your ships away:\n" \
    "disengage and report what you have seen.\n" \
    "\n" \
    "Dismissed\n" \
    "\n"
#define FORAY_LEGEND_PLAYER "Blue Ship  >> Your ship\n"
#define FORAY_BRIEFING FORAY_BRIEFING_ORDERS FORAY_LEGEND_PLAYER

// 3..9: opening logs of races 0 to 6 (race 7's follows in each table)
#define FORAY_OPENING_LOGS_0_TO_6 \
    "Captain's Log, Stardate [STARDATE]\n" \
    "Velmari command has given us patrol duty in this sector. We will meet any\n" \
    "enemy ship on our route with honour and engage it. If we are heavily\n" \
    "outnumbered we will disengage and carry word back to command.\n" \
    "Captain [PLAYER_NAME]\n", \
    "Trevask Patrol Record, Stardate [STARDATE]\n" \
    "By order of Trevask command this squadron patrols the sector. Enemy ships\n" \
    "met on patrol are to be engaged and destroyed. Against overwhelming numbers the\n" \
    "squadron disengages; a lost ship serves the Trevask in nothing.\n" \
    "Commander [PLAYER_NAME]\n", \
    "Sorelian Chronicle, Stardate [STARDATE]\n" \
    "The Sorelian Empire sends us to patrol this sector. Let every enemy we find feel\n" \
    "our guns. Should they come upon us in far greater numbers, we withdraw, and\n" \
    "return another day to finish it.\n" \
    "Fleet Commander [PLAYER_NAME]\n", \
    "Hunt Log, Stardate [STARDATE]\n" \
    "The Pardan Empire has given us this sector to patrol. Any enemy that crosses our\n" \
    "path is prey, and we strike. If the pack we meet is far larger than ours, we break\n" \
    "away and live to hunt again.\n" \
    "Pack Leader [PLAYER_NAME]\n", \
    "Ketrel Patrol Report, Stardate [STARDATE]\n" \
    "Ketrel command has assigned this ship to patrol the sector. Enemy vessels\n" \
    "encountered are to be engaged. If we are heavily outnumbered, our orders\n" \
    "are to disengage and report.\n" \
    "Patrol Leader [PLAYER_NAME]\n", \
    "Thessk Record, Stardate [STARDATE]\n" \
    "The Thessk send their claws to patrol this sector. Every enemy we meet on the\n" \
    "patrol is to be torn apart. Should the enemy swarm be far greater than ours, the\n" \
    "claws withdraw to the Nest.\n" \
    "Swarm Leader [PLAYER_NAME]\n", \
    "QSV Fleet Log, Stardate [STARDATE]\n" \
    "QSV fleet command has assigned this ship to patrol the sector. Engage any enemy\n" \
    "encountered on patrol. If the enemy is present in overwhelming strength,\n" \
    "disengage and report to fleet command.\n" \
    "Captain [PLAYER_NAME]\n"

// 10: race 7's opening log as the Foray02 patrol words it
#define FORAY_OPENING_LOG_7 \
    "Captain's Log, Stardate [STARDATE]\n" \
    "Vuldran command sends us to patrol this sector. Any enemy we find on patrol\n" \
    "we strike down. If they come in far greater numbers, we withdraw from the fight\n" \
    "and strike again when the odds are ours.\n" \
    "Warlord [PLAYER_NAME]\n"

// 11..21: the last ship lost, then the debrief words of levels 0 to 4 for the attack teams and
// again for the defend teams
#define FORAY_LOST_AND_DEBRIEFS \
    "All your ships have been destroyed!\nUse 'T' to view other players...", \
    "Astounding Victory\n\n", "Victory\n\n", "Draw\n\n", "Defeat\n\n", "Devastating Defeat\n\n", \
    "Astounding Victory\n\n", "Victory\n\n", "Draw\n\n", "Defeat\n\n", "Devastating Defeat\n\n"

// 22: the debrief of a team without a level
#define FORAY_FORFEIT "Forfeit\n\n"

// 23..26: the title of teams 0 to 5, the scan notice, a text the patrols never show, the team
// disengaged
#define FORAY_CLOSING_TEXTS \
    "Patrol", \
    "Beginning Scan...", \
    "You have died.", \
    "Your team has disengaged.\nUse 'T' to view other players..."

// Texts 1 to 26 of a patrol.
#define FORAY_PATROL_TEXTS(briefing, openingLog7, forfeit) \
    FORAY_TITLE, briefing, FORAY_OPENING_LOGS_0_TO_6, openingLog7, FORAY_LOST_AND_DEBRIEFS, forfeit, \
        FORAY_CLOSING_TEXTS

// The names of a patrol's five maps, in the order of its map table.
#define FORAY_MAP_NAMES(patrol) \
    patrol "Mission Map", patrol "Mission Map -- Sun", patrol "Mission Map -- Asteroids", \
        patrol "Mission Map -- Nebula", patrol "Mission Map -- BlackHole"
