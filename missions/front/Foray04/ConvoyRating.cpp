// The convoy raid's rating of the raiders and of the escort.
#include "ConvoyRating.h"

#include <climits>
#include <cmath>

std::int32_t SideAdjustment(std::int32_t raid, std::int32_t convoy, std::int32_t multiplier)
{
    if (raid == 0) {
        return 0;
    }
    const float value =
        (static_cast<float>(convoy) / static_cast<float>(raid) - 1.0f) * static_cast<float>(multiplier);
    if (!(value > static_cast<float>(INT32_MIN)) || !(value < static_cast<float>(INT32_MAX))) {
        return value > 0.0f ? INT32_MAX : INT32_MIN;
    }
    return static_cast<std::int32_t>(std::trunc(value));
}

tConvoyRating RateRaiders(std::int32_t lost, std::int32_t created, std::int32_t raid, std::int32_t convoy,
                          bool forcedDefeat)
{
    const std::int32_t half = created / 2;
    const std::int32_t multiplier = raid > convoy ? 125 : 50;
    tConvoyRating rating = {4, 0};
    if (!forcedDefeat && lost > half) {
        rating.fAdjustment += SideAdjustment(raid, convoy, multiplier);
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
            rating.fAdjustment += SideAdjustment(raid, convoy, 125);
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
    if (lost < half || static_cast<std::int64_t>(raid) > 2 * static_cast<std::int64_t>(convoy)) {
        rating.fAdjustment += SideAdjustment(raid, convoy, multiplier);
    }
    if (lost == created) {
        if (raid < convoy) {
            rating.fAdjustment += SideAdjustment(raid, convoy, 125);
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
