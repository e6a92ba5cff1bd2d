// The host's small built-in ship catalogue: design names with their hull class and combat value,
// and the choice of a design for a strength window or a generated-ship request.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nHost {

struct tShipDesign {
    std::string fName;
    std::int32_t fHullClass = 0;
    std::int32_t fValue = 0;
};

namespace nShipCatalogue {

// Every design of the built-in catalogue, in ascending hull class (README lists them).
const std::vector<tShipDesign>& mDesigns();

// The designs whose hull class lies in [lowClass, highClass] and value in [lowValue, highValue],
// in catalogue order. Warships (frigate to battleship) are preferred: when the window holds any,
// only they are returned.
std::vector<const tShipDesign*> mFitting(std::int32_t lowClass, std::int32_t highClass, std::int32_t lowValue,
                                         std::int32_t highValue);

// The design nearest a window that nothing fits: the nearest hull class, then the value nearest the
// window; never null.
const tShipDesign& mNearest(std::int32_t lowClass, std::int32_t highClass, std::int32_t lowValue,
                            std::int32_t highValue);

}  // namespace nShipCatalogue
}  // namespace nHost
