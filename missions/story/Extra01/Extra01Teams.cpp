// Extra01's computer teams.
#include "Extra01Teams.h"

#include "ClassRegistry/ClassAllocator.h"

// Registers a class allocator for each of the four computer team classes.
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tNPC1Team);
REGISTER_CLASS_ALLOCATOR(tPirateTeam);
