// Lookups in a template-B mission's tables.
#include "StoryBTables.h"

namespace nStoryB {

const tHailMenu& mHailMenu(const tStoryBTables& tables, std::int32_t role)
{
    static const tHailMenu kNoMenu = {nullptr, 0, 0};
    return tables.fMenus && role >= 0 && role < tables.fMenuCount ? tables.fMenus[role] : kNoMenu;
}

}  // namespace nStoryB
