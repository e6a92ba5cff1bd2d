// The story template's player team.
#include "StoryPlayerTeam.h"

#include "ClassRegistry/ClassAllocator.h"

REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
