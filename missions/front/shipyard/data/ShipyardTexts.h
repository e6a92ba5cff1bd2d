// The texts the shipyard missions' tables hold word for word at the same indexes, where the
// shipyard template's teams, ships and victory states show them. A table writes
// SHIPYARD_LEVEL_WORDS after its text 28 and SHIPYARD_TEXTS_35_TO_46 after its text 34.
#pragma once

// 29..33: the words of levels 0 to 4.
#define SHIPYARD_LEVEL_WORDS \
    "Astounding Victory!\n\n", \
    "Victory!\n\n", \
    "Draw!\n\n", \
    "Defeat!\n\n", \
    "Devastating Defeat!\n\n"

// 35..40: the officer labels; 41..43: a defender ship destroyed, captured, disengaged; 44..46: an
// attacker ship, the same three.
#define SHIPYARD_TEXTS_35_TO_46 \
    "Helm:\n\n", \
    "Engineer:\n\n", \
    "Security Officer:\n\n", \
    "Navigation:\n\n", \
    "Weapons Officer:\n\n", \
    "Science Officer:\n\n", \
    "Defender ship destroyed.\n\n", \
    "Defender ship captured.\n\n", \
    "Defender ship disengaged.\n\n", \
    "Attacker ship destroyed.\n\n", \
    "Attacker ship captured.\n\n", \
    "Attacker ship disengaged.\n\n"
