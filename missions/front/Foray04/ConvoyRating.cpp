// The convoy raid's rating of the raiders and of the escort.
#include "ConvoyRating.h"

#include "ValueAdjustment.h"

// Turns the number of freighters lost and the two sides' values into a level and an adjustment,
// once for the raiders and once for the escort. Both functions depend on their arguments alone and
// start from level 4 with no adjustment, which is what a forced defeat returns. The order of the
// branches matters: losing them all is tested before losing more than half or just one, so 1 lost
// of 1 counts as all.
tConvoyRating RateRaiders(std::int32_t lost, std::int32_t created, std::int32_t raid, std::int32_t convoy,
                          bool forcedDefeat)
{
    // Integer division rounds down: 5 created gives 2, so 3 lost is more than half, while 1 lost
    // of 3 is not.
    const std::int32_t half = created / 2;
    const std::int32_t multiplier = raid > convoy ? 125 : 50;
    tConvoyRating rating = {4, 0};
    if (!forcedDefeat && lost > half) {
        rating.fAdjustment += ValueRatioAdjustment(raid, convoy, multiplier);
    }
    if (forcedDefeat) {
        rating.fLevel = 4;
    } else if (lost == created) {
        rating.fLevel = 0;
    } else if (lost > half) {
        rating.fLevel = 1;
    } else if (lost == 1) {
        rating.fLevel = 3;
    } else if (lost != 0) {
        rating.fLevel = 2;
    } else {
        if (raid > convoy) {
            rating.fAdjustment += ValueRatioAdjustment(raid, convoy, 125);
        }
        rating.fLevel = 4;
    }
    return rating;
}

tConvoyRating RateEscort(std::int32_t lost, std::int32_t created, std::int32_t raid, std::int32_t convoy,
                         bool forcedDefeat)
{
    const std::int32_t half = created / 2;
    const std::int32_t multiplier = raid > convoy ? 125 : 50;
    tConvoyRating rating = {4, 0};
    if (forcedDefeat) {
        return rating;
    }
    // Doubled in 64 bits because a convoy value above 1073741823 would overflow. Exactly half
    // lost, such as 2 of 4, is adjusted only through the second test.
    if (lost < half || static_cast<std::int64_t>(raid) > 2 * static_cast<std::int64_t>(convoy)) {
        rating.fAdjustment += ValueRatioAdjustment(raid, convoy, multiplier);
    }
    if (lost == created) {
        // With counts and values of zero or more this never adds to the step above: all lost is
        // not below half, and raid < convoy rules out raid > 2 * convoy.
        if (raid < convoy) {
            rating.fAdjustment += ValueRatioAdjustment(raid, convoy, 125);
        }
        rating.fLevel = 4;
    } else if (lost > half) {
        rating.fLevel = 3;
    } else if (lost == 1) {
        rating.fLevel = 1;
    } else if (lost == 0) {
        rating.fLevel = 0;
    } else {
        rating.fLevel = 2;
    }
    return rating;
}
