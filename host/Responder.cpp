// tResponder: query answers, ship-request answers and random numbers.
#include "Responder.h"

#include "ShipCatalogue.h"

#include "Codes/Codes.h"
#include "Network/NetMsgClass.h"
#include "Ship/ShipRequest.h"

#include <cstdlib>
#include <string>

namespace nHost {

// Answers queries, ship requests and Random calls from scripted values, falls back on defaults,
// and counts the scripted answers it gives. mAnswer reads standing values that stay in force,
// while mAnswerCreate and mAnswerRandom take entries out of queues as they use them. Scripted
// answers carry a tag, and mUses reports the count kept under it. The filter test here serves
// mFindCreateAnswer: an unset field passes, and a null design name is replaced first, because
// comparing a std::string with a null pointer is undefined.
bool tCreateFilter::mMatches(const tShipRequest& request) const
{
    if (fTeam && *fTeam != request.fTeam) {
        return false;
    }
    if (fScriptID && *fScriptID != request.fScriptID) {
        return false;
    }
    return !fDesign || *fDesign == (request.fDesignName ? request.fDesignName : "");
}

// True means the command was a query this class handles, even if nothing was written, as for the
// damage of an unknown ship. Where it returns false, the message has not been changed.
bool tResponder::mAnswer(tShipSystemsInfo& message)
{
    const std::int32_t ship = message.fShip;
    switch (message.fCode) {
    case kCmdQueryDamage: {
        const auto found = fDamage.find(ship);
        if (found != fDamage.end()) {
            message.mSetBFloat(0, mUse(found->second));
        }
        return true;
    }
    case kCmdQueryShipCell: {
        const tCell cell = mUseOr(fCells, ship, tCell{0, 0});
        message.fColumn = cell.first;
        message.fRow = cell.second;
        return true;
    }
    case kCmdQueryShipName: {
        const auto found = fNames.find(ship);
        // For a ship without a name, mShipName stores the default one, so later queries find it in
        // the map and get the same pointer.
        message.fNarrowText = found != fNames.end() ? mUse(found->second) : mShipName(ship);
        return true;
    }
    case kCmdQueryCounterpart: message.fA[0] = mUseOr(fCounterparts, ship, 0); return true;
    case kCmdQueryDistance: {
        const std::pair<std::int32_t, std::int32_t> pair{ship, message.fA[1]};
        // Ship 5 asking about ship 7 gets the entry {5, 7} if there is one, else {5, 0}, else 0.0.
        // The lookup has a direction: {7, 5} is not tried.
        const bool paired = message.fA[1] != 0 && fDistances.count(pair) != 0;
        message.mSetBFloat(0, mUseOr(fDistances, paired ? pair : std::make_pair(ship, 0), 0.0f));
        return true;
    }
    case kCmdQueryGameInfo: {
        const tCell info = mUse(fGameInfo);
        message.fA[0] = info.first;
        message.fA[2] = info.second;
        return true;
    }
    // This code, kCmdVoice, kCmdShipSystem and kCmdGameRequest are queries only with certain
    // arguments; with others they fall to the caller as unanswered.
    case kCmdQueryCode20:
        if (message.fA[0] != -1) {
            return false;
        }
        message.fA[0] = mUse(fCode20);
        return true;
    case kCmdFindFreeCell: {
        const tCell cell = mUse(fFreeCell);
        message.fColumn = cell.first;
        message.fRow = cell.second;
        return true;
    }
    case kCmdVoice:
        if (message.fA[1] != 2) {
            return false;
        }
        message.fA[0] = mUse(fVoicePlaying) ? 1 : 0;
        return true;
    case kCmdShipSystem:
        if (message.fA[1] != 0) {
            return false;
        }
        message.fA[2] = mUseOr(fSystems, std::make_pair(ship, message.fA[0]), 0);
        return true;
    case kCmdGameRequest:
        if (message.fA[0] != 0x40 && message.fA[0] != 0x80) {
            return false;
        }
        message.fA[1] = mUseOr(fGameRequests, message.fA[0], 0);
        return true;
    default: return false;
    }
}

// Tag 0 is never counted, so asking for it gives 0.
std::int32_t tResponder::mUses(tAnswerTag tag) const
{
    const auto found = fUses.find(tag);
    return found == fUses.end() ? 0 : found->second;
}

// The map holds a bare pointer into fNameStore. A deque does not move its elements on push_back,
// so pointers handed out earlier stay valid; a vector could move them. Renaming a ship adds a
// string and keeps the old one.
void tResponder::mSetShipName(std::int32_t ship, const std::string& name, tAnswerTag tag)
{
    fNameStore.push_back(name);
    fNames[ship] = {fNameStore.back().c_str(), tag};
}

const char* tResponder::mShipName(std::int32_t ship)
{
    if (!fNames.count(ship)) {
        mSetShipName(ship, "Ship " + std::to_string(ship));
    }
    return fNames[ship].fValue;
}

// Filtered answers get a pass of their own, so a specific answer wins over an unfiltered one
// queued before it. With a queue of [no filter, team 2], a request of team 2 finds position 1 and
// one of team 3 finds position 0.
std::size_t tResponder::mFindCreateAnswer(const tShipRequest& request) const
{
    for (std::size_t i = 0; i < fCreateAnswers.size(); ++i) {
        if (fCreateAnswers[i].fFilter.mIsSet() && fCreateAnswers[i].fFilter.mMatches(request)) {
            return i;
        }
    }
    for (std::size_t i = 0; i < fCreateAnswers.size(); ++i) {
        if (!fCreateAnswers[i].fFilter.mIsSet()) {
            return i;
        }
    }
    return fCreateAnswers.size();
}

// Only looks: the answer stays queued until mAnswerCreate takes it.
bool tResponder::mHasCreateAnswerFor(const tShipRequest& request) const
{
    return mFindCreateAnswer(request) < fCreateAnswers.size();
}

tCreateAnswer tResponder::mAnswerCreate(const tShipRequest& request)
{
    // Scripted answers count too, so after one scripted ship the first default name is "Ship 2".
    ++fCreatedCount;
    const std::size_t scripted = mFindCreateAnswer(request);
    if (scripted < fCreateAnswers.size()) {
        // Copied before the erase, which destroys the queued element.
        const tCreateAnswer answer = fCreateAnswers[scripted].fAnswer;
        mCountUse(fCreateAnswers[scripted].fTag);
        fCreateAnswers.erase(fCreateAnswers.begin() + static_cast<std::ptrdiff_t>(scripted));
        return answer;
    }
    tCreateAnswer answer;
    answer.fHullClass = request.fMaxHullClass >= 0 ? request.fMaxHullClass : kClassLightCruiser;
    answer.fValue = request.fValueBudget > 0 ? request.fValueBudget : 100;
    // A null and an empty design name both count as unnamed.
    const bool named = request.fDesignName && *request.fDesignName;
    std::string design;
    // A design of the catalogue, asked for by its name, is that design.
    if (named && fUseCatalogue) {
        // A name the catalogue does not have leaves the defaults above in place.
        for (const tShipDesign& candidate : nShipCatalogue::mDesigns()) {
            if (candidate.fName == request.fDesignName) {
                answer.fHullClass = candidate.fHullClass;
                answer.fValue = candidate.fValue;
                break;
            }
        }
    }
    if (!named && fUseCatalogue && request.fMaxHullClass >= 0) {
        const tShipDesign* best = nullptr;
        for (const tShipDesign& candidate : nShipCatalogue::mDesigns()) {
            if (candidate.fHullClass < request.fMinHullClass ||
                candidate.fHullClass > request.fMaxHullClass) {
                continue;
            }
            const auto distance = [&](const tShipDesign& d) {
                // Widened to 64 bits so that the subtraction cannot overflow. The budget is
                // compared as sent, without the default of 100.
                return std::llabs(static_cast<long long>(d.fValue) - request.fValueBudget);
            };
            // The strict comparison keeps the earlier design on a tie: for a budget of 100, values
            // 90 and 110 are equally near, and the one listed first wins.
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
        // The request count sets apart ships of the same design.
        answer.fName = design + " " + std::to_string(fCreatedCount);
    } else {
        answer.fName = "Ship " + std::to_string(fCreatedCount);
    }
    return answer;
}

std::size_t tResponder::mQueuedRandomCount() const
{
    std::size_t count = fRandomAnswers.size();
    for (const auto& item : fBoundedRandomAnswers) {
        count += item.second.size();
    }
    return count;
}

tRandomAnswer tResponder::mAnswerRandom(std::int32_t lower, std::int32_t upper)
{
    tRandomAnswer answer;
    const auto bounded = fBoundedRandomAnswers.find({lower, upper});
    std::deque<tValue<std::int32_t>>* queue = nullptr;
    // The bounds must match exactly: an answer queued for 1 to 6 does not serve a call for 1 to
    // 10. A used-up queue stays in the map, hence the check for empty.
    if (bounded != fBoundedRandomAnswers.end() && !bounded->second.empty()) {
        queue = &bounded->second;
    } else if (!fRandomAnswers.empty()) {
        queue = &fRandomAnswers;
    }
    if (queue) {
        const tValue<std::int32_t> scripted = queue->front();
        // Removed before the bounds are checked, so a refused answer is not offered again. Its tag
        // is still returned, but no use is counted.
        queue->pop_front();
        answer.fTag = scripted.fTag;
        // With reversed bounds only the lower one is a legal result, so nothing else is accepted
        // as in bounds.
        const bool inBounds =
            upper < lower ? scripted.fValue == lower : scripted.fValue >= lower && scripted.fValue <= upper;
        if (inBounds || !fHoldToBounds) {
            mCountUse(scripted.fTag);
            answer.fValue = scripted.fValue;
            answer.fScripted = true;
            return answer;
        }
        answer.fRefused = scripted.fValue;
    }
    // Returns without drawing, so such a call does not shift the generator's later answers.
    if (upper < lower) {
        answer.fValue = lower;
        return answer;
    }
    // Worked out in 64 bits because the full 32-bit range has 2^32 values, which would wrap to 0
    // in 32 bits and make the modulo divide by zero. Bounds -2 and 3 give a span of 6, so
    // remainders 0 to 5 become -2 to 3.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(upper) - lower) + 1;
    answer.fValue = static_cast<std::int32_t>(lower + static_cast<std::int64_t>(fGenerator() % span));
    return answer;
}

}  // namespace nHost
