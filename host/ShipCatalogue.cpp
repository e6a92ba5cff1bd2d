// The built-in ship catalogue and the choice of designs from it.
#include "ShipCatalogue.h"

#include "Ship/ShipRequest.h"

#include <limits>

namespace nHost {
namespace nShipCatalogue {

namespace {

// Serves ship designs from a fixed table, either those that fit a window of hull class and combat
// value or the one closest to it. mFitting and mNearest both walk the table that mDesigns returns,
// in its order, and hand out pointers or a reference into it rather than copies. mFitting narrows
// its result with the warship test; mNearest ranks by the distance helper and so yields a design
// even where mFitting comes back empty.
bool mIsWarship(std::int32_t hullClass)
{
    return hullClass >= kClassFrigate && hullClass <= kClassBattleship;
}

// Distance of a value from a window; 0 inside it.
std::int64_t mDistance(std::int64_t value, std::int64_t low, std::int64_t high)
{
    // The 64-bit parameters keep the subtraction from overflowing when the callers pass 32-bit
    // limits. For the window 100..150, the values 90 and 160 both give 10.
    if (value < low) {
        return low - value;
    }
    return value > high ? value - high : 0;
}

}  // namespace

const std::vector<tShipDesign>& mDesigns()
{
    // Built on the first call and kept until the program ends, so the addresses the other
    // functions hand out stay valid.
    static const std::vector<tShipDesign> designs = {
        {"Courier Shuttle", kClassShuttle, 10},
        {"Skiff Fighter", kClassPseudoFighter, 20},
        {"Bulk Freighter", kClassFreighter, 35},
        {"Picket Frigate", kClassFrigate, 60},
        {"Corsair Frigate", kClassFrigate, 70},
        {"Lance Destroyer", kClassDestroyer, 85},
        {"Sabre Destroyer", kClassDestroyer, 95},
        {"Warden War Destroyer", kClassWarDestroyer, 105},
        {"Vanguard Light Cruiser", kClassLightCruiser, 120},
        {"Ranger Light Cruiser", kClassLightCruiser, 130},
        {"Bastion Heavy Cruiser", kClassHeavyCruiser, 145},
        {"Aegis Heavy Cruiser", kClassHeavyCruiser, 155},
        {"Citadel New Heavy Cruiser", kClassNewHeavyCruiser, 165},
        {"Tempest Heavy Battlecruiser", kClassHeavyBattlecruiser, 185},
        {"Harbor Carrier", kClassCarrier, 200},
        {"Colossus Dreadnought", kClassDreadnought, 230},
        {"Monarch Battleship", kClassBattleship, 260},
        {"Sentinel Listening Post", kClassListeningPost, 40},
        {"Anchor Base Station", kClassBaseStation, 300},
        {"Rampart Battle Station", kClassBattleStation, 400},
        {"Zenith Star Base", kClassStarBase, 550},
    };
    return designs;
}

std::vector<const tShipDesign*> mFitting(std::int32_t lowClass, std::int32_t highClass, std::int32_t lowValue,
                                         std::int32_t highValue)
{
    std::vector<const tShipDesign*> all;
    std::vector<const tShipDesign*> warships;
    for (const tShipDesign& design : mDesigns()) {
        if (design.fHullClass >= lowClass && design.fHullClass <= highClass && design.fValue >= lowValue &&
            design.fValue <= highValue) {
            all.push_back(&design);
            if (mIsWarship(design.fHullClass)) {
                warships.push_back(&design);
            }
        }
    }
    // With a window open to all classes and values 10..60, Picket Frigate (60) fits and the
    // lighter non-warships are dropped; with values 10..40 no warship fits and the four other
    // designs come back.
    return warships.empty() ? all : warships;
}

const tShipDesign& mNearest(std::int32_t lowClass, std::int32_t highClass, std::int32_t lowValue,
                            std::int32_t highValue)
{
    const tShipDesign* best = &mDesigns().front();
    std::int64_t bestClass = std::numeric_limits<std::int64_t>::max();
    std::int64_t bestValue = std::numeric_limits<std::int64_t>::max();
    for (const tShipDesign& design : mDesigns()) {
        const std::int64_t classDistance = mDistance(design.fHullClass, lowClass, highClass);
        const std::int64_t valueDistance = mDistance(design.fValue, lowValue, highValue);
        // Class distance decides and value distance breaks a tie. The strict comparisons keep the
        // earlier design on a full tie: for the frigate class alone and value 65, both frigates
        // are 5 away and Picket Frigate wins.
        if (classDistance < bestClass || (classDistance == bestClass && valueDistance < bestValue)) {
            best = &design;
            bestClass = classDistance;
            bestValue = valueDistance;
        }
    }
    return *best;
}

}  // namespace nShipCatalogue
}  // namespace nHost
