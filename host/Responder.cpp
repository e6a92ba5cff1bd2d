// tResponder: query answers, ship-request answers and random numbers.
#include "Responder.h"

#include "ShipCatalogue.h"

#include "Codes/Codes.h"
#include "Network/NetMsgClass.h"
#include "Ship/ShipRequest.h"

#include <cstdlib>

namespace nHost {

namespace {
template <class tMap, class tKey, class tValue>
tValue mLookup(const tMap& map, const tKey& key, tValue fallback)
{
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}
}  // namespace

bool tResponder::mAnswer(tShipSystemsInfo& message)
{
    const std::int32_t ship = message.fShip;
    switch (message.fCode) {
    case kCmdQueryDamage:
        if (fDamage.count(ship)) {
            message.mSetBFloat(0, fDamage[ship]);
        }
        return true;
    case kCmdQueryShipCell: {
        const auto cell = mLookup(fCells, ship, std::pair<std::int32_t, std::int32_t>{0, 0});
        message.fColumn = cell.first;
        message.fRow = cell.second;
        return true;
    }
    case kCmdQueryShipName: message.fNarrowText = mShipName(ship); return true;
    case kCmdQueryCounterpart: message.fA[0] = mLookup(fCounterparts, ship, 0); return true;
    case kCmdQueryDistance: message.mSetBFloat(0, mLookup(fDistances, ship, 0.0f)); return true;
    case kCmdQueryGameInfo:
        message.fA[0] = fGameInfo;
        message.fA[2] = fDifficulty;
        return true;
    case kCmdQueryCode20:
        if (message.fA[0] != -1) {
            return false;
        }
        message.fA[0] = fCode20;
        return true;
    case kCmdFindFreeCell:
        message.fColumn = fFreeCell.first;
        message.fRow = fFreeCell.second;
        return true;
    case kCmdVoice:
        if (message.fA[1] != 2) {
            return false;
        }
        message.fA[0] = fVoicePlaying ? 1 : 0;
        return true;
    case kCmdShipSystem:
        if (message.fA[1] != 0) {
            return false;
        }
        message.fA[2] = mLookup(fSystems, std::make_pair(ship, message.fA[0]), 0);
        return true;
    case kCmdGameRequest:
        if (message.fA[0] != 0x40 && message.fA[0] != 0x80) {
            return false;
        }
        message.fA[1] = mLookup(fGameRequests, message.fA[0], 0);
        return true;
    default: return false;
    }
}

void tResponder::mSetShipName(std::int32_t ship, const std::string& name)
{
    fNameStore.push_back(name);
    fNames[ship] = fNameStore.back().c_str();
}

const char* tResponder::mShipName(std::int32_t ship)
{
    if (!fNames.count(ship)) {
        mSetShipName(ship, "Ship " + std::to_string(ship));
    }
    return fNames[ship];
}

tCreateAnswer tResponder::mAnswerCreate(const tShipRequest& request)
{
    ++fCreatedCount;
    if (!fCreateAnswers.empty()) {
        tCreateAnswer answer = fCreateAnswers.front();
        fCreateAnswers.pop_front();
        return answer;
    }
    tCreateAnswer answer;
    answer.fHullClass = request.fMaxHullClass >= 0 ? request.fMaxHullClass : kClassLightCruiser;
    answer.fValue = request.fValueBudget > 0 ? request.fValueBudget : 100;
    const bool named = request.fDesignName && *request.fDesignName;
    std::string design;
    if (!named && fUseCatalogue && request.fMaxHullClass >= 0) {
        const tShipDesign* best = nullptr;
        for (const tShipDesign& candidate : nShipCatalogue::mDesigns()) {
            if (candidate.fHullClass < request.fMinHullClass ||
                candidate.fHullClass > request.fMaxHullClass) {
                continue;
            }
            const auto distance = [&](const tShipDesign& d) {
                return std::llabs(static_cast<long long>(d.fValue) - request.fValueBudget);
            };
            if (!best || distance(candidate) < distance(*best)) {
                best = &candidate;
            }
        }
        if (best) {
            answer.fHullClass = best->fHullClass;
            answer.fValue = best->fValue;
            design = best->fName;
        }
    }
    if (request.fShipName && *request.fShipName) {
        answer.fName = request.fShipName;
    } else if (named) {
        answer.fName = request.fDesignName;
    } else if (!design.empty()) {
        answer.fName = design + " " + std::to_string(fCreatedCount);
    } else {
        answer.fName = "Ship " + std::to_string(fCreatedCount);
    }
    return answer;
}

std::int32_t tResponder::mRandom(std::int32_t lower, std::int32_t upper)
{
    if (!fRandomAnswers.empty()) {
        const std::int32_t answer = fRandomAnswers.front();
        fRandomAnswers.pop_front();
        return answer;
    }
    if (upper < lower) {
        return lower;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(upper) - lower) + 1;
    return static_cast<std::int32_t>(lower + static_cast<std::int64_t>(fGenerator() % span));
}

}  // namespace nHost
