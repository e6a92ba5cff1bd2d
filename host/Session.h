// tSession: the headless host's driver of one plug-in. It loads the plug-in by file name, hands in
// the callbacks, calls the interface operations in the host's order, answers what the plug-in asks
// (queries, ship requests, random numbers, timers on the virtual clock), records every exchange in
// the transcript and unloads the plug-in for real. One session drives one plug-in at a time, and
// only one session can have a plug-in loaded in a process (the callbacks carry no context).
#pragma once

#include "Clock.h"
#include "Responder.h"
#include "Ships.h"
#include "Transcript.h"

#include "Interface/MissionSetup.h"
#include "Interface/ScriptEntry.h"
#include "Interface/ShipRecord.h"
#include "Interface/TeamRecord.h"
#include "Network/NetMsgClass.h"
#include "platform/DynamicLibrary.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>

namespace nHost {

// A team's result as the plug-in reported it (the result message and the final message).
struct tTeamOutcome {
    bool fHasResult = false;  // kCmdTeamText a0 = 2 arrived
    std::int32_t fEndReason = 0;
    std::int32_t fLevel = 0;
    std::int32_t fLevelValue = 0;
    std::int32_t fBonus = 0;
    bool fHasFinal = false;  // kCmdGameRequest a0 = 4 arrived (the last one counts)
    std::int32_t fFinalLevel = 0;
    std::int32_t fFinalValue = 0;
    std::int32_t fFinalBonus = 0;
    std::int32_t fReward = 0;
    float fMedals = 0.0f;
    float fExtraAward = 0.0f;
    float fLeft = 0.0f;       // the left flag
    float fAuthority = 0.0f;  // the authority flag
    std::string fNextMission;
};

// Events as the host builds them: zero-filled, ship -1 and team 20 unless a ship is named.
tShipSystemsInfo mMakeEvent(std::int32_t code);
tShipSystemsInfo mMakeShipEvent(std::int32_t code, std::int32_t ship, std::int32_t team);
// By the code's constant name ("kEvShipDestroyed"); code 0 for an unknown name.
tShipSystemsInfo mMakeEventByName(const std::string& name);

class tSession {
public:
    tSession() = default;
    ~tSession();
    tSession(const tSession&) = delete;
    tSession& operator=(const tSession&) = delete;

    // Loads the plug-in, takes its interface object and hands in the callbacks (operations 13 to
    // 17). False, with a reason in mError(), when the file fails the check of nPluginFile (cut
    // short, or built with a sanitizer this program lacks), does not load, lacks an export, or
    // another session has a plug-in loaded.
    bool mLoad(const std::string& path);
    // Unloads the plug-in; its static destructors may still send messages, which are recorded.
    // Never throws: what fails on the way is noted as the host's failure.
    bool mUnload() noexcept;
    bool mIsLoaded() const { return fEntry != nullptr; }
    const std::string& mError() const { return fError; }

    // The exports and the 20 operations, each recorded with its result.
    tMissionSpec* mMissionSpec(float version = kInterfaceVersion);
    void mCreateScript();
    // A further battle in the same load, as the game begins one: operation 0 rebuilds the mission,
    // and the host forgets the last battle (its ships, armed timers, open stores queries, results,
    // scripted answers and the ready and all-reported flags). The clock, the host identifiers and
    // the transcript go on; the names handed out so far stay valid until the session ends.
    void mNewBattle();
    void mSetup(tMissionSetup& setup);
    void mPrepareStart();
    void mStartNow();
    void mGrantAuthority();
    bool mConfirmShip(std::int32_t team, std::int32_t scriptID, std::int32_t hostID, std::int32_t classID);
    void mRewindMapText();
    const char* mNextMapTextLine();
    const char* mTitle();
    tMissionSpec* mGetMissionSpec();
    bool mCheckVersion(float version);
    std::int32_t mRelation(std::int32_t teamA, std::int32_t teamB);
    void mAddTeam(const tTeamRecord& record);
    bool mAddShip(const tShipRecord& record);

    // Operation 6 with a host event; the script's three local events are refused (-1, not sent).
    std::int32_t mSendEvent(const tShipSystemsInfo& event);
    // The same for a ship event, sent only while the ship's subscription holds its bit (-1 when not).
    std::int32_t mSendShipEvent(const tShipSystemsInfo& event);
    // Operation 6 with whatever it is given, for tests of events no host would send.
    std::int32_t mSendRawEvent(const tShipSystemsInfo& event);
    // A ship the host supplies itself for a script ship identifier the plug-in already knows: the
    // host gives it the next host identifier and confirms it (operation 5); returns that identifier.
    std::int32_t mConfirmScriptShip(std::int32_t team, std::int32_t scriptID, std::int32_t classID = -2);
    // Operation 5 for every ship the host created that the plug-in has not been told about.
    void mConfirmCreatedShips();

    // A ship the host supplies for a team (operation 19 with a ship record). The plug-in asks for it
    // through CreateShip, which the host answers with this hull class, the record value as the
    // ship's value and the given name. True when the plug-in took the ship; confirm it afterwards.
    bool mSupplyShip(std::int32_t team, const std::string& design, const std::string& name,
                     std::int32_t hullClass, std::int32_t recordValue);

    // What happens to a ship in battle, by host identifier: the host's view changes, and the event
    // (naming the ship's current owner) goes to the plug-in while the ship's subscription holds its
    // bit. Each returns operation 6's result, or -1 when nothing was sent.
    std::int32_t mDestroyShip(std::int32_t hostID);
    std::int32_t mDisengageShip(std::int32_t hostID);
    std::int32_t mCaptureShip(std::int32_t hostID, std::int32_t newOwner);

    // Answers the stores queries (kCmdShipStores) the plug-in sent so far, in order, each with a
    // kEvStoresReport sent while the ship is subscribed: the initial query with the maximum (report
    // kind 2), the other with the count (report kind 0), both as the host's stores table holds them
    // (documented defaults per store kind until the plug-in sets a count). At most
    // kMaxStoresReports per call, so that a plug-in asking again on every report cannot hold the
    // host at one instant; the rest wait for the next call.
    void mAnswerStoresQueries();
    static constexpr int kMaxStoresReports = 1000;
    // Reports the ships the plug-in took out of play (stores flag of kind -1) while they were still
    // in the fight and held by the team that had them created: once the plug-in's call has
    // returned, each is destroyed for the host and its kEvShipDestroyed goes out while the ship is
    // subscribed to it, so that the rules waiting for that loss (a piece coming back, a starbase
    // lost) go on. A ship already destroyed or disengaged, or one a capture took (its loss was the
    // capture), leaves play without a further event. True when a ship was reported.
    bool mReportShipsLeftPlay();

    // Moves the virtual clock forward, delivering every timer due on the way in clock order.
    void mAdvance(double seconds);
    // Delivers the earliest timer due at or before `until` (the clock moves to its time); false when
    // none is due by then.
    bool mDeliverNextTimer(double until);
    double mNow() const { return fClock.mNow(); }

    // Learns the mission's text table, so that a shown text can carry its number: operation 9
    // answers with the address of the table's entry 0 (the mission name), and the entries from
    // there are read while they lie in the plug-in's image and point into it, up to the first null
    // entry (at most kMaxTextTableEntries). The table's length is not part of the interface and
    // holds no null: an entry past its end is read only where another table of texts follows it
    // directly (the map names and map text, in the native build); a shown text is matched by its
    // address, first entry first.
    void mReadTextTable();
    // The number of the text the plug-in showed, by its address; -1 when it is none of the table's
    // entries (a text the mission built, or a copy).
    std::int32_t mTextIndex(const char* text) const;
    static constexpr std::int32_t kMaxTextTableEntries = 4096;

    // After the plug-in reports it is ready (kCmdGameRequest 8), start the battle with operation 3
    // once the running operation returns (on by default).
    void mSetAutoStart(bool autoStart) { fAutoStart = autoStart; }
    bool mReadyReported() const { return fReadyReported; }
    bool mAllReported() const { return fAllReported; }
    const std::map<std::int32_t, tTeamOutcome>& mOutcomes() const { return fOutcomes; }
    // The relation a team last declared toward another this battle (kCmdSetRelation a0: 1 itself,
    // 2 ally, 3 friend, 4 neutral, 5 hostile, 6 at war, 7 ...), 0 when it declared none.
    std::int32_t mDeclaredRelation(std::int32_t from, std::int32_t to) const;
    // The options the hail menus offer this battle (kCmdHailOption: a0 1 offers option a1 of ship
    // S to team a4, 0 withdraws it, 0 with option -1 withdraws all of S's), in the order offered.
    struct tHailOffer {
        std::int32_t fShip = 0;
        std::int32_t fTeam = 0;
        std::int32_t fOption = 0;
    };
    const std::vector<tHailOffer>& mHailOffers() const { return fHailOffers; }

    // Scripted Random answers outside their call's bounds that the host refused (each one is an
    // `error` entry in the transcript); a battle with any has failed.
    std::int32_t mErrorCount() const { return fErrorCount; }

    // What failed on the host's side of a callback (the host out of memory, say), which the plug-in
    // could not be told; empty when nothing did. A run with a failure has failed.
    const char* mHostFailure() const { return fHostFailure; }

    tTranscript& mTranscript() { return fTranscript; }
    const tTranscript& mTranscript() const { return fTranscript; }
    tResponder& mResponder() { return fResponder; }
    // The count of one kind of stores aboard a ship, as later stores reports give it.
    void mSetStoresCount(std::int32_t hostID, std::int32_t kind, std::int32_t count)
    {
        mStoresOf(hostID, kind).fCount = count;
    }
    tClock& mClock() { return fClock; }
    tShips& mShips() { return fShips; }

private:
    class tOperation;

    void mRecordOp(const std::string& name, std::vector<tField> fields);
    void mRecordMessage(eEntryKind kind, const std::string& name, const tShipSystemsInfo& message);
    template <class tCall>
    void mGuard(tCall call) noexcept;
    void mNoteFailure(const char* reason) noexcept;
    void mAfterOperation();
    void mOnSendMsg(tShipSystemsInfo& message);
    void mOnCreateShip(tShipRequest& request);
    void mOnShowText(std::int32_t team, const char* text, std::int32_t param, std::int32_t ship);
    std::int32_t mOnRandom(std::int32_t lower, std::int32_t upper);
    std::int32_t mDeliver(const tShipSystemsInfo& event);
    std::int32_t mSendShipChange(tHostShip& ship, std::int32_t code, std::int32_t a0);

    static void MISSION_CALLBACK mSendMsgThunk(tShipSystemsInfo* message);
    static void MISSION_CALLBACK mCreateShipThunk(tShipRequest* request);
    static void MISSION_CALLBACK mShowTextThunk(std::int32_t team, const char* text, std::int32_t param,
                                                std::int32_t ship);
    static std::int32_t MISSION_CALLBACK mRandomThunk(std::int32_t lower, std::int32_t upper);
    static tSession* fActive;

    nPlatform::tDynamicLibrary fLibrary;
    tScriptEntry* fEntry = nullptr;
    tMissionSpecEntryExport fSpecEntry = nullptr;
    std::string fError;
    tTranscript fTranscript;
    tResponder fResponder;
    std::deque<tResponder> fRetiredResponders;  // the names they handed out stay valid
    tClock fClock;
    tShips fShips;
    std::map<std::int32_t, tTeamOutcome> fOutcomes;
    void mNoteHailOption(std::int32_t ship, std::int32_t offered, std::int32_t option, std::int32_t team);
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> fRelations;  // (from, to) -> relation
    std::vector<tHailOffer> fHailOffers;
    struct tStoresQuery {
        std::int32_t fHostID;
        std::int32_t fReportKind;
        std::int32_t fStoreKind;
    };
    std::deque<tStoresQuery> fStoresQueries;
    std::deque<std::int32_t> fLeftPlay;  // ships taken out of play, not yet reported destroyed
    struct tStores {
        std::int32_t fMaximum;
        std::int32_t fCount;
    };
    std::map<std::pair<std::int32_t, std::int32_t>, tStores> fStores;  // by host identifier and kind
    tStores& mStoresOf(std::int32_t hostID, std::int32_t kind);
    bool fSupplyPending = false;  // the next CreateShip answers the ship of mSupplyShip
    tCreateAnswer fSupplyAnswer;
    int fDepth = 0;
    bool fAutoStart = true;
    bool fReadyReported = false;
    bool fStartPending = false;
    bool fAllReported = false;
    std::int32_t fErrorCount = 0;
    char fHostFailure[128] = {};
    std::map<const char*, std::int32_t> fTextIndexes;
};

}  // namespace nHost
