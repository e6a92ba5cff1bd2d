// The texts the front missions' tables hold word for word at the same indexes, where the
// template's teams, ships and victory states show them. A table writes FRONT_TEXTS_11_TO_22 after
// its text 10 and FRONT_TEXTS_24_TO_26 after its team title (23); one that keeps the template's
// mercenary notices, FRONT_MERCENARY_TEXTS after its text 35.
#pragma once

// The debrief words of levels 0 to 4.
#define FRONT_DEBRIEF_WORDS \
    "Astounding Victory\n" \
    "\n", \
    "Victory\n" \
    "\n", \
    "Draw\n" \
    "\n", \
    "Defeat\n" \
    "\n", \
    "Devastating Defeat\n" \
    "\n"

// 11: all own ships gone; 12..16: the attack teams' debrief words, levels 0 to 4; 17..21: the
// defend teams' debrief words, the same five; 22: a team that left.
#define FRONT_TEXTS_11_TO_22 \
    "All your ships have been destroyed!\n" \
    "Use 'T' to view other players...", \
    FRONT_DEBRIEF_WORDS, \
    FRONT_DEBRIEF_WORDS, \
    "Forfeit\n" \
    "\n"

// 24: the scan notice; 25: not shown by the template; 26: the own team disengaged.
#define FRONT_TEXTS_24_TO_26 \
    "Beginning Scan...", \
    "You have died.", \
    "Your team has disengaged.\n" \
    "Use 'T' to view other players..."

// 36: the mercenary lost; 37: its replacement arrived.
#define FRONT_MERCENARY_TEXTS \
    "Science: Sir, the mercenary drone bombardment ship has been neutralised.\n" \
    "Reinforcements are due in about 5 minutes.\n", \
    "The replacement mercenary drone bombardment ship has arrived. Back to work!\n"
