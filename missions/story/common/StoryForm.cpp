// The award rule of a story mission's result record.
#include "StoryForm.h"

namespace nStory {

std::int32_t mAwardBits(const tResultRecord& record, std::int32_t level, std::int32_t bonus)
{
    const bool earned = level >= 0 && level <= record.fAwardLevel && (!record.fAwardNeedsBonus || bonus > 0);
    return earned ? record.fAwardBits : 0;
}

}  // namespace nStory
