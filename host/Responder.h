// tResponder: the host's answers to query commands, to ship requests and to Random calls, each
// scriptable by a test or scenario, with documented defaults for everything not scripted.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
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
    //   kCmdQueryDistance     b0 = the ship's scripted distance (default 0.0)
    //   kCmdQueryGameInfo     a0 (default 0) and a2, the difficulty (default 1)
    //   kCmdQueryCode20       a0 = the scripted value when a0 is -1 (default 0)
    //   kCmdFindFreeCell      column, row of a free cell (default 0, 0)
    //   kCmdVoice             with a1 = 2: a0 = 1 while a clip plays (default 0)
    //   kCmdShipSystem        with a1 = 0: a2 = the item's value (default 0)
    //   kCmdGameRequest       with a0 = 0x40 or 0x80: a1 = the scripted answer (default 0)
    bool mAnswer(tShipSystemsInfo& message);

    void mSetDamage(std::int32_t ship, float percent) { fDamage[ship] = percent; }
    // A ship the host has created: undamaged (0 %) until a damage answer is scripted for it.
    void mAddShip(std::int32_t ship) { fDamage.emplace(ship, 0.0f); }
    void mSetShipCell(std::int32_t ship, std::int32_t column, std::int32_t row)
    {
        fCells[ship] = {column, row};
    }
    void mSetShipName(std::int32_t ship, const std::string& name);
    void mSetCounterpart(std::int32_t ship, std::int32_t other) { fCounterparts[ship] = other; }
    void mSetDistance(std::int32_t ship, float distance) { fDistances[ship] = distance; }
    void mSetGameInfo(std::int32_t a0, std::int32_t difficulty)
    {
        fGameInfo = a0;
        fDifficulty = difficulty;
    }
    void mSetCode20(std::int32_t value) { fCode20 = value; }
    void mSetFreeCell(std::int32_t column, std::int32_t row) { fFreeCell = {column, row}; }
    void mSetVoicePlaying(bool playing) { fVoicePlaying = playing; }
    void mSetSystemValue(std::int32_t ship, std::int32_t item, std::int32_t value)
    {
        fSystems[{ship, item}] = value;
    }
    void mSetGameRequestAnswer(std::int32_t subRequest, std::int32_t answer)
    {
        fGameRequests[subRequest] = answer;
    }

    // The ship's name as the host knows it; the text stays valid for the responder's life.
    const char* mShipName(std::int32_t ship);

    // Ship requests: scripted answers in order, then the default: accepted, hull class = the
    // request's maximum when it names one (else kClassLightCruiser), value = its value budget when
    // positive (else 100), name = the requested ship name, else the design name, else "Ship <n>".
    void mQueueCreateAnswer(const tCreateAnswer& answer) { fCreateAnswers.push_back(answer); }
    bool mHasQueuedCreateAnswer() const { return !fCreateAnswers.empty(); }
    tCreateAnswer mAnswerCreate(const tShipRequest& request);
    // With the built-in ship catalogue on, an unscripted generated request (no design name, a hull
    // class window) gets the catalogue design in its window whose value is nearest its budget.
    void mUseCatalogue(bool on) { fUseCatalogue = on; }

    // Random: scripted answers in order (given exactly as scripted, even out of range), then a
    // seeded generator (the same seed gives the same answers in both builds). An upper bound below
    // the lower one answers the lower bound.
    void mSeed(std::uint32_t seed) { fGenerator.seed(seed); }
    void mQueueRandom(std::int32_t answer) { fRandomAnswers.push_back(answer); }
    std::size_t mQueuedRandomCount() const { return fRandomAnswers.size(); }
    std::int32_t mRandom(std::int32_t lower, std::int32_t upper);

private:
    std::map<std::int32_t, float> fDamage;
    std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> fCells;
    std::map<std::int32_t, const char*> fNames;
    std::deque<std::string> fNameStore;  // every name handed out, kept for the responder's life
    std::map<std::int32_t, std::int32_t> fCounterparts;
    std::map<std::int32_t, float> fDistances;
    std::int32_t fGameInfo = 0;
    std::int32_t fDifficulty = 1;
    std::int32_t fCode20 = 0;
    std::pair<std::int32_t, std::int32_t> fFreeCell{0, 0};
    bool fVoicePlaying = false;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> fSystems;
    std::map<std::int32_t, std::int32_t> fGameRequests;
    std::deque<tCreateAnswer> fCreateAnswers;
    bool fUseCatalogue = false;
    std::int32_t fCreatedCount = 0;
    std::deque<std::int32_t> fRandomAnswers;
    std::mt19937 fGenerator;
};

}  // namespace nHost
