// tResponder: the host's answers to query commands, to ship requests and to Random calls, each
// scriptable by a test or scenario, with documented defaults for everything not scripted.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>

class tShipSystemsInfo;
struct tShipRequest;

namespace nHost {

// How the host answers one ship request.
struct tCreateAnswer {
    std::int32_t fHullClass = 0;  // -1 refuses the request
    std::int32_t fValue = 0;
    std::string fName;
};

// The ship requests a scripted create answer is for: every field set must match (none set: the next
// request the host does not answer from a ship of its own).
struct tCreateFilter {
    std::optional<std::int32_t> fTeam;
    std::optional<std::int32_t> fScriptID;
    std::optional<std::string> fDesign;

    bool mIsSet() const { return fTeam || fScriptID || fDesign; }
    bool mMatches(const tShipRequest& request) const;
};

// Names the scripted answer an answer came from (a scenario line), so that the host can tell
// which were never used; 0 for the host's own values.
using tAnswerTag = std::int32_t;

// One Random call's answer and where it came from.
struct tRandomAnswer {
    std::int32_t fValue = 0;
    tAnswerTag fTag = 0;  // the scripted answer given, or the one refused
    bool fScripted = false;
    // With answers held to their bounds: a scripted answer outside the call's bounds, which the
    // generator's answer replaced.
    std::optional<std::int32_t> fRefused;
};

class tResponder {
public:
    tResponder() : fGenerator(1) {}

    // Writes the answer of a query command into the message; false when the command asks nothing.
    //   kCmdQueryDamage       b0 = the ship's scripted damage percentage, else 0 for a ship the
    //                         host has (mAddShip); a ship it does not have: left as sent (100.0)
    //   kCmdQueryShipCell     column, row of the ship (default 0, 0)
    //   kCmdQueryShipName     narrow text: the ship's name (default "Ship <host id>"), valid for the
    //                         responder's life
    //   kCmdQueryCounterpart  a0 = the ship at the other end of its link (default 0: none)
    //   kCmdQueryDistance     b0 = the ship's scripted distance to the other ship (a1), else its
    //                         scripted distance to any ship (default 0.0)
    //   kCmdQueryGameInfo     a0 (default 0) and a2, the difficulty (default 1)
    //   kCmdQueryCode20       a0 = the scripted value when a0 is -1 (default 0)
    //   kCmdFindFreeCell      column, row of a free cell (default 0, 0)
    //   kCmdVoice             with a1 = 2: a0 = 1 while a clip plays (default 0)
    //   kCmdShipSystem        with a1 = 0: a2 = the item's value (default 0)
    //   kCmdGameRequest       with a0 = 0x40 or 0x80: a1 = the scripted answer (default 0)
    bool mAnswer(tShipSystemsInfo& message);

    // Each answer holds until it is set again; a tag names the scripted answer it came from.
    void mSetDamage(std::int32_t ship, float percent, tAnswerTag tag = 0) { fDamage[ship] = {percent, tag}; }
    // A ship the host has created: undamaged (0 %) until a damage answer is scripted for it.
    void mAddShip(std::int32_t ship) { fDamage.emplace(ship, tValue<float>{0.0f, 0}); }
    void mSetShipCell(std::int32_t ship, std::int32_t column, std::int32_t row, tAnswerTag tag = 0)
    {
        fCells[ship] = {{column, row}, tag};
    }
    void mSetShipName(std::int32_t ship, const std::string& name, tAnswerTag tag = 0);
    void mSetCounterpart(std::int32_t ship, std::int32_t other, tAnswerTag tag = 0)
    {
        fCounterparts[ship] = {other, tag};
    }
    // The distance of `ship` to `other`; other 0: to any ship no answer of its own names.
    void mSetDistance(std::int32_t ship, float distance, tAnswerTag tag = 0, std::int32_t other = 0)
    {
        fDistances[{ship, other}] = {distance, tag};
    }
    void mSetGameInfo(std::int32_t a0, std::int32_t difficulty, tAnswerTag tag = 0)
    {
        fGameInfo = {{a0, difficulty}, tag};
    }
    void mSetCode20(std::int32_t value, tAnswerTag tag = 0) { fCode20 = {value, tag}; }
    void mSetFreeCell(std::int32_t column, std::int32_t row, tAnswerTag tag = 0)
    {
        fFreeCell = {{column, row}, tag};
    }
    void mSetVoicePlaying(bool playing, tAnswerTag tag = 0) { fVoicePlaying = {playing, tag}; }
    void mSetSystemValue(std::int32_t ship, std::int32_t item, std::int32_t value, tAnswerTag tag = 0)
    {
        fSystems[{ship, item}] = {value, tag};
    }
    void mSetGameRequestAnswer(std::int32_t subRequest, std::int32_t answer, tAnswerTag tag = 0)
    {
        fGameRequests[subRequest] = {answer, tag};
    }

    // How often the host answered from the scripted answer of this tag (a query, a ship request or
    // a Random call it answered).
    std::int32_t mUses(tAnswerTag tag) const;

    // The ship's name as the host knows it; the text stays valid for the responder's life.
    const char* mShipName(std::int32_t ship);

    // Ship requests: the first scripted answer whose filter matches the request, else the first
    // one without a filter, each used once; then the default: accepted, hull class = the request's
    // maximum when it names one (else kClassLightCruiser), value = its value budget when positive
    // (else 100), name = the requested ship name, else the design name, else "Ship <n>".
    void mQueueCreateAnswer(const tCreateAnswer& answer, const tCreateFilter& filter = {}, tAnswerTag tag = 0)
    {
        fCreateAnswers.push_back({answer, filter, tag});
    }
    bool mHasCreateAnswerFor(const tShipRequest& request) const;
    tCreateAnswer mAnswerCreate(const tShipRequest& request);
    // With the built-in ship catalogue on, an unscripted generated request (no design name, a hull
    // class window) gets the catalogue design in its window whose value is nearest its budget.
    void mUseCatalogue(bool on) { fUseCatalogue = on; }

    // Random: the scripted answers for the call's exact bounds in order, else the scripted answers
    // for any call in order, else a seeded generator (the same seed gives the same answers in both
    // builds). An upper bound below the lower one answers the lower bound. Answers for any call are
    // given exactly as scripted, even out of range, unless they are held to their bounds: then one
    // outside the call's bounds is refused (fRefused) and the generator answers instead.
    void mSeed(std::uint32_t seed) { fGenerator.seed(seed); }
    void mQueueRandom(std::int32_t answer, tAnswerTag tag = 0) { fRandomAnswers.push_back({answer, tag}); }
    void mQueueRandomFor(std::int32_t lower, std::int32_t upper, std::int32_t answer, tAnswerTag tag = 0)
    {
        fBoundedRandomAnswers[{lower, upper}].push_back({answer, tag});
    }
    void mHoldRandomToBounds(bool on) { fHoldToBounds = on; }
    std::size_t mQueuedRandomCount() const;
    tRandomAnswer mAnswerRandom(std::int32_t lower, std::int32_t upper);
    std::int32_t mRandom(std::int32_t lower, std::int32_t upper)
    {
        return mAnswerRandom(lower, upper).fValue;
    }

private:
    template <class T>
    struct tValue {
        T fValue{};
        tAnswerTag fTag = 0;
    };
    using tCell = std::pair<std::int32_t, std::int32_t>;
    struct tQueuedCreate {
        tCreateAnswer fAnswer;
        tCreateFilter fFilter;
        tAnswerTag fTag;
    };
    // The value, counting a use of its scripted answer.
    template <class T>
    T mUse(const tValue<T>& value)
    {
        mCountUse(value.fTag);
        return value.fValue;
    }
    template <class tMap, class tKey, class T>
    T mUseOr(const tMap& map, const tKey& key, T fallback)
    {
        const auto found = map.find(key);
        return found == map.end() ? fallback : mUse(found->second);
    }
    void mCountUse(tAnswerTag tag)
    {
        if (tag != 0) {
            ++fUses[tag];
        }
    }
    // The position of the scripted answer for the request; the queue's size when none.
    std::size_t mFindCreateAnswer(const tShipRequest& request) const;

    std::map<std::int32_t, tValue<float>> fDamage;
    std::map<std::int32_t, tValue<tCell>> fCells;
    std::map<std::int32_t, tValue<const char*>> fNames;
    std::deque<std::string> fNameStore;  // every name handed out, kept for the responder's life
    std::map<std::int32_t, tValue<std::int32_t>> fCounterparts;
    std::map<std::pair<std::int32_t, std::int32_t>, tValue<float>> fDistances;  // by ship and other
    tValue<tCell> fGameInfo{{0, 1}, 0};                                         // a0 and the difficulty
    tValue<std::int32_t> fCode20;
    tValue<tCell> fFreeCell;
    tValue<bool> fVoicePlaying;
    std::map<std::pair<std::int32_t, std::int32_t>, tValue<std::int32_t>> fSystems;
    std::map<std::int32_t, tValue<std::int32_t>> fGameRequests;
    std::deque<tQueuedCreate> fCreateAnswers;
    bool fUseCatalogue = false;
    std::int32_t fCreatedCount = 0;
    std::deque<tValue<std::int32_t>> fRandomAnswers;
    std::map<tCell, std::deque<tValue<std::int32_t>>> fBoundedRandomAnswers;
    bool fHoldToBounds = false;
    std::map<tAnswerTag, std::int32_t> fUses;
    std::mt19937 fGenerator;
};

}  // namespace nHost
