// tSession: loading and unloading a plug-in, the host's side of every operation and callback, the
// virtual clock's timer delivery, and the transcript of it all.
#include "Session.h"

#include "PluginFile.h"

#include "Codes/Codes.h"
#include "Ship/ShipRequest.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <utility>

namespace nHost {

// The plug-in's callbacks carry no session argument, so the static thunks at the end find their
// session through this pointer. That is why mLoad refuses to go on while another session holds it.
tSession* tSession::fActive = nullptr;

namespace {

// One entry of the plug-in's text table. Entries past the table's end may be read, which a plug-in
// built with the address sanitizer marks as outside any object, so this read is not checked.
#if defined(__GNUC__)
__attribute__((no_sanitize_address, noinline))
#endif
const char*
mReadTableEntry(const char* const* slot)
{
    // Being kept out of line confines the exemption from address checking to this one read.
    // Callers must first ask fLibrary.mHolds whether the slot lies in the plug-in's image.
    return *slot;
}

std::string mCommandName(std::int32_t code)
{
    // The qualifier is needed: without it the function would call itself. A code without a name
    // comes back as null and is written as its number, so 77 would read "code 77".
    const char* name = nCodes::mCommandName(code);
    return name ? name : "code " + std::to_string(code);
}

std::string mEventName(std::int32_t code)
{
    const char* name = nCodes::mEventName(code);
    return name ? name : "code " + std::to_string(code);
}

}  // namespace

// Marks the span of one host call into the plug-in; when the outermost one returns, a start the
// plug-in asked for is carried out.
class tSession::tOperation {
public:
    explicit tOperation(tSession& session) : fSession(session) { ++fSession.fDepth; }
    ~tOperation()
    {
        // Callers declare the operation before they record, so their own transcript entry is
        // written before a pending start is carried out here. Nested calls only lower the depth
        // and leave the start to the outermost one.
        if (--fSession.fDepth == 0) {
            // Destructors are implicitly noexcept, so an exception from the start or its recording
            // would end the process if mGuard did not catch it.
            fSession.mGuard([this] { fSession.mAfterOperation(); });
        }
    }

private:
    tSession& fSession;
};

// No exception may leave the host's side of a callback into the plug-in's code: what fails is noted
// as the host's failure, and the plug-in's call goes on.
template <class tCall>
void tSession::mGuard(tCall call) noexcept
{
    // std::bad_alloc derives from std::exception, so its handler has to come first to give the
    // plainer reason.
    try {
        call();
    } catch (const std::bad_alloc&) {
        mNoteFailure("the host ran out of memory");
    } catch (const std::exception& failure) {
        mNoteFailure(failure.what());
    } catch (...) {
        mNoteFailure("the host failed with an exception");
    }
}

void tSession::mNoteFailure(const char* reason) noexcept
{
    // Only the first failure is kept, as later ones may just follow from it. The text goes into a
    // fixed buffer, cut to fit, so that noting a lack of memory needs no allocation.
    if (fHostFailure[0] == '\0') {
        std::snprintf(fHostFailure, sizeof fHostFailure, "%s", reason);
    }
}

tShipSystemsInfo mMakeEvent(std::int32_t code)
{
    tShipSystemsInfo event(code);
    // -1 and kNoTeam mark an event that concerns no particular ship or team; a caller that needs
    // either sets it afterwards.
    event.fShip = -1;
    event.fTeam = kNoTeam;
    return event;
}

tShipSystemsInfo mMakeShipEvent(std::int32_t code, std::int32_t ship, std::int32_t team)
{
    tShipSystemsInfo event(code);
    event.fShip = ship;
    event.fTeam = team;
    return event;
}

tShipSystemsInfo mMakeEventByName(const std::string& name)
{
    return mMakeEvent(nCodes::mEventCode(name.c_str()));
}

tSession::~tSession()
{
    mUnload();
}

bool tSession::mLoad(const std::string& path)
{
    // A non-null fEntry is what marks a session as loaded. Every operation below tests it, or
    // fSpecEntry, before it calls the plug-in.
    if (fEntry) {
        fError = "a plug-in is already loaded in this session";
        return false;
    }
    if (fActive) {
        fError = "another session has a plug-in loaded";
        return false;
    }
    // The file is checked before it is opened, because opening a library already runs its
    // initialisers. mCheck puts its own reason into fError.
    if (!nPluginFile::mCheck(path, fError)) {
        return false;
    }
    if (!fLibrary.mOpen(path)) {
        fError = "cannot load " + path + ": " + fLibrary.mError();
        return false;
    }
    auto scriptEntry = reinterpret_cast<tScriptEntryExport>(fLibrary.mSymbol(kScriptEntryName));
    fSpecEntry = reinterpret_cast<tMissionSpecEntryExport>(fLibrary.mSymbol(kMissionSpecEntryName));
    if (!scriptEntry || !fSpecEntry) {
        fError = path + " does not export ScriptEntry and MissionSpecEntry";
        // The address points into the library that is about to be closed. With both pointers null
        // the session is as it was before, and mLoad can be tried again.
        fSpecEntry = nullptr;
        fLibrary.mClose();
        return false;
    }
    // Set before ScriptEntry is called, so that the session can be found from the first callback
    // on.
    fActive = this;
    {
        // If this block returns early, the operation ends after the library has been closed.
        // fEntry is null by then, so mAfterOperation does not call into it.
        tOperation operation(*this);
        fEntry = scriptEntry();
        mRecordOp("ScriptEntry", {mNumberField("result", fEntry ? 1 : 0)});
        if (!fEntry) {
            fError = path + ": ScriptEntry returned no interface object";
            fActive = nullptr;
            fSpecEntry = nullptr;
            fLibrary.mClose();
            return false;
        }
        // The callbacks are handed over before any other operation, since those may already send
        // messages, create ships or ask for random numbers.
        fEntry->mSetSendMsg(&mSendMsgThunk);
        fEntry->mSetCreateShip(&mCreateShipThunk);
        fEntry->mSetShowText(&mShowTextThunk);
        fEntry->mSetRandom(&mRandomThunk);
        fEntry->mSetSpareCallback(nullptr);
        mRecordOp("mSetCallbacks", {});
    }
    // Removes the reason a previous failed attempt may have left.
    fError.clear();
    return true;
}

bool tSession::mUnload() noexcept
{
    // With nothing loaded there is nothing to close, which counts as success; the destructor
    // relies on this after an explicit unload.
    if (!fEntry) {
        return true;
    }
    // Nothing on the way out may throw: the library is closed whatever recording it costs.
    mGuard([this] { mRecordOp("unload", {}); });
    // Cleared before the library closes, so an operation tried while its destructors run returns
    // at its null check instead of entering the plug-in.
    fEntry = nullptr;
    fSpecEntry = nullptr;
    // The callbacks stay answered while the plug-in's static destructors run.
    const bool closed = fLibrary.mClose();
    fActive = nullptr;
    return closed;
}

void tSession::mRecordMessage(eEntryKind kind, const std::string& name, const tShipSystemsInfo& message)
{
    tEntry entry;
    // Entries carry the virtual clock's time, so they show when something happened in the battle
    // and not how long the host took.
    entry.fTime = fClock.mNow();
    entry.fKind = kind;
    entry.fName = name;
    entry.fMessage = tMessageFields::mFrom(message);
    fTranscript.mAdd(std::move(entry));
}

void tSession::mRecordOp(const std::string& name, std::vector<tField> fields)
{
    tEntry entry;
    entry.fTime = fClock.mNow();
    entry.fKind = eEntryKind::kOp;
    entry.fName = name;
    entry.fFields = std::move(fields);
    fTranscript.mAdd(std::move(entry));
}

void tSession::mAfterOperation()
{
    // Without fAutoStart the request stays pending and the caller has to start the battle itself.
    if (fStartPending && fAutoStart && fEntry) {
        // Cleared before the call, because mStartNow is an operation too and its end leads back
        // here; a flag still set would start the battle again and again.
        fStartPending = false;
        mStartNow();
    }
}

tMissionSpec* tSession::mMissionSpec(float version)
{
    if (!fSpecEntry) {
        return nullptr;
    }
    tOperation operation(*this);
    tMissionSpec* spec = fSpecEntry(version);
    // The version is recorded as a whole number with its fraction cut off: 2.5 appears as 2.
    mRecordOp("MissionSpecEntry", {mNumberField("version", static_cast<std::int64_t>(version)),
                                   mNumberField("result", spec ? 1 : 0)});
    return spec;
}

void tSession::mCreateScript()
{
    if (!fEntry) {
        return;
    }
    tOperation operation(*this);
    fEntry->mCreateScript();
    mRecordOp("mCreateScript", {});
}

void tSession::mNewBattle()
{
    // The script is made first and the state reset afterwards, so whatever is still noted when the
    // call returns, such as armed timers, goes together with the finished battle's state.
    // Callbacks made during the call are still answered by the old responder.
    mCreateScript();
    // The old responder is kept, not destroyed, because the ship names given to the plug-in in
    // mOnCreateShip come from it and the plug-in may still hold those pointers.
    fRetiredResponders.push_back(std::move(fResponder));
    // The new responder starts empty: answers set for the last battle do not carry over and must
    // be given again. The transcript, the text indexes and the error count are left as they are.
    fResponder = tResponder();
    fShips.mForgetAll();
    fClock.mDisarmAll();
    fStoresQueries.clear();
    fLeftPlay.clear();
    fStores.clear();
    fOutcomes.clear();
    fRelations.clear();
    fHailOffers.clear();
    fSupplyPending = false;
    fReadyReported = false;
    fStartPending = false;
    fAllReported = false;
}

void tSession::mSetup(tMissionSetup& setup)
{
    if (!fEntry) {
        return;
    }
    tOperation operation(*this);
    // The plug-in works on the caller's own record, and the entry is made after the call, so it
    // shows the fields as the plug-in left them.
    fEntry->mSetup(&setup);
    mRecordOp("mSetup", {mNumberField("mapVariant", setup.fMapVariant), mNumberField("race1", setup.fRace1),
                         mNumberField("race2", setup.fRace2), mNumberField("choice", setup.fChoice),
                         mTextField("mapName", setup.fMapName.c_str()),
                         mTextField("missionName", setup.fMissionName.c_str())});
}

void tSession::mPrepareStart()
{
    if (!fEntry) {
        return;
    }
    tOperation operation(*this);
    fEntry->mPrepareStart();
    mRecordOp("mPrepareStart", {});
}

void tSession::mStartNow()
{
    if (!fEntry) {
        return;
    }
    tOperation operation(*this);
    fEntry->mStartNow();
    mRecordOp("mStartNow", {});
}

void tSession::mGrantAuthority()
{
    if (!fEntry) {
        return;
    }
    tOperation operation(*this);
    fEntry->mGrantAuthority();
    mRecordOp("mGrantAuthority", {});
}

bool tSession::mConfirmShip(std::int32_t team, std::int32_t scriptID, std::int32_t hostID,
                            std::int32_t classID)
{
    if (!fEntry) {
        return false;
    }
    tOperation operation(*this);
    // The ship is marked before the call, so that callbacks made during it already find it
    // confirmed. An identifier the host's table lacks is still passed on to the plug-in.
    if (tHostShip* ship = fShips.mFind(hostID)) {
        ship->fConfirmed = true;
    }
    const bool started = fEntry->mConfirmShip(team, scriptID, hostID, classID);
    mRecordOp("mConfirmShip",
              {mNumberField("team", team), mNumberField("scriptID", scriptID), mNumberField("hostID", hostID),
               mNumberField("classID", classID), mNumberField("result", started ? 1 : 0)});
    return started;
}

void tSession::mRewindMapText()
{
    if (fEntry) {
        // This and the other text, title, spec and version queries open no tOperation, so a start
        // asked for during one of them would wait for the end of the next operation.
        fEntry->mRewindMapText();
        mRecordOp("mRewindMapText", {});
    }
}

const char* tSession::mNextMapTextLine()
{
    if (!fEntry) {
        return nullptr;
    }
    const char* line = fEntry->mNextMapTextLine();
    // The result field tells the end of the text (null, 0) from an empty line (1), which the text
    // alone might not show.
    mRecordOp("mNextMapTextLine", {mNumberField("result", line ? 1 : 0), mTextField("line", line)});
    return line;
}

const char* tSession::mTitle()
{
    if (!fEntry) {
        return nullptr;
    }
    // mGetTitle gives the address of a slot, not the text itself. The slot is also the first entry
    // of the text table that mReadTextTable walks.
    const char* const* title = fEntry->mGetTitle();
    const char* text = title ? *title : nullptr;
    mRecordOp("mGetTitle", {mTextField("result", text)});
    return text;
}

void tSession::mReadTextTable()
{
    // Emptied first, so after a call without a plug-in mTextIndex finds nothing and no index from
    // an earlier table survives.
    fTextIndexes.clear();
    if (!fEntry) {
        return;
    }
    const char* const* table = fEntry->mGetTitle();
    // The order of the tests matters: the slot is read only once it is known to lie within the
    // loaded image, and the text it names is checked separately below.
    const char* title = table && fLibrary.mHolds(table, sizeof *table) ? mReadTableEntry(table) : nullptr;
    mRecordOp("mGetTitle", {mTextField("result", title && fLibrary.mHolds(title, 1) ? title : "")});
    // The table gives no length, so the walk ends at the first slot or text that fails its check,
    // or at kMaxTextTableEntries if none does. A null table gives no entries.
    for (std::int32_t i = 0; table && i < kMaxTextTableEntries; ++i) {
        const char* const* slot = table + i;
        if (!fLibrary.mHolds(slot, sizeof *slot)) {
            break;
        }
        // The table holds no null entry: the first one (or one pointing out of the image) is past
        // its end, where other tables of the plug-in may lie.
        const char* text = mReadTableEntry(slot);
        if (!text || !fLibrary.mHolds(text, 1)) {
            break;
        }
        // emplace keeps the first index for a key it already has: if entries 3 and 9 hold the same
        // pointer, the text is reported as 3.
        fTextIndexes.emplace(text, i);
    }
}

std::int32_t tSession::mTextIndex(const char* text) const
{
    const auto found = fTextIndexes.find(text);
    // -1 stands for a text that is not in the table, for instance one the plug-in put together
    // itself, and for every text until mReadTextTable has run.
    return found == fTextIndexes.end() ? -1 : found->second;
}

tMissionSpec* tSession::mGetMissionSpec()
{
    if (!fEntry) {
        return nullptr;
    }
    tMissionSpec* spec = fEntry->mGetMissionSpec();
    mRecordOp("mGetMissionSpec", {mNumberField("result", spec ? 1 : 0)});
    return spec;
}

bool tSession::mCheckVersion(float version)
{
    if (!fEntry) {
        return false;
    }
    const bool accepted = fEntry->mCheckVersion(version);
    mRecordOp("mCheckVersion", {mNumberField("result", accepted ? 1 : 0)});
    return accepted;
}

std::int32_t tSession::mRelation(std::int32_t teamA, std::int32_t teamB)
{
    if (!fEntry) {
        return 0;
    }
    tOperation operation(*this);
    // This asks the plug-in for its view of the two teams. mDeclaredRelation looks up what the
    // plug-in has told the host by message, and the two need not agree.
    const std::int32_t relation = fEntry->mGetRelation(teamA, teamB);
    mRecordOp("mGetRelation",
              {mNumberField("teamA", teamA), mNumberField("teamB", teamB), mNumberField("result", relation)});
    return relation;
}

void tSession::mAddTeam(const tTeamRecord& record)
{
    if (!fEntry) {
        return;
    }
    tOperation operation(*this);
    // The plug-in takes a pointer it could write through, so it gets a copy. The caller's record
    // stays unchanged, and the entry shows what was sent.
    tTeamRecord copy = record;
    fEntry->mAddTeam(&copy);
    mRecordOp("mAddTeam", {mNumberField("team", record.fTeamIndex), mNumberField("race", record.fRace),
                           mNumberField("human", record.fHuman), mNumberField("classID", record.fClassID),
                           mNumberField("side", record.fSide)});
}

bool tSession::mAddShip(const tShipRecord& record)
{
    if (!fEntry) {
        return false;
    }
    tOperation operation(*this);
    tShipRecord copy = record;
    // The plug-in may ask for the ship through CreateShip while this call is running; mSupplyShip
    // prepares its answer for that moment.
    const bool accepted = fEntry->mAddShip(&copy);
    mRecordOp("mAddShip",
              {mNumberField("team", record.fTeamIndex), mTextField("design", record.fDesignName),
               mTextField("shipName", record.fShipName), mNumberField("hullClass", record.fHullClass),
               mNumberField("recordValue", record.fRecordValue), mNumberField("result", accepted ? 1 : 0)});
    return accepted;
}

std::int32_t tSession::mDeliver(const tShipSystemsInfo& event)
{
    if (!fEntry) {
        return 0;
    }
    tOperation operation(*this);
    // Read once, so that an event and its result are recorded both or not at all, even if
    // recording is switched during the call.
    const bool recording = fTranscript.mIsRecording();
    if (recording) {
        // Recorded before the call, so that the commands the event provokes stand between it and
        // its mHandleEvent result in the transcript.
        mRecordMessage(eEntryKind::kEvent, mEventName(event.fCode), event);
    }
    tShipSystemsInfo copy = event;
    const std::int32_t result = fEntry->mHandleEvent(&copy);
    if (recording) {
        mRecordOp("mHandleEvent", {mNumberField("result", result)});
    }
    return result;
}

std::int32_t tSession::mSendEvent(const tShipSystemsInfo& event)
{
    // Local events are held back and answered with -1. With no plug-in loaded, an event that
    // passes this test gives 0 from mDeliver instead.
    if (nCodes::mIsLocalEvent(event.fCode)) {
        return -1;
    }
    return mDeliver(event);
}

std::int32_t tSession::mSendShipEvent(const tShipSystemsInfo& event)
{
    // The strictest of the three ways to send: the ship must be subscribed to the code, and
    // mSendEvent's test for local events still applies. mSendRawEvent skips both tests.
    if (!fShips.mIsSubscribed(event.fShip, event.fCode)) {
        return -1;
    }
    return mSendEvent(event);
}

std::int32_t tSession::mSendRawEvent(const tShipSystemsInfo& event)
{
    return mDeliver(event);
}

std::int32_t tSession::mConfirmScriptShip(std::int32_t team, std::int32_t scriptID, std::int32_t classID)
{
    // The plug-in filed this ship itself and never asked the host for it, so the table gets a
    // light cruiser of value 100 without a name.
    const std::int32_t hostID = fShips.mAdd(team, scriptID, classID, kClassLightCruiser, 100, "").fHostID;
    // The responder has to know the ship before it is confirmed, since the plug-in may ask about
    // it during that call.
    fResponder.mAddShip(hostID);
    mConfirmShip(team, scriptID, hostID, classID);
    return hostID;
}

void tSession::mConfirmCreatedShips()
{
    // The waiting ships are copied out first, because confirming one can make the plug-in create
    // another and so change the table during the walk. Ships added that way wait for the next
    // call.
    std::vector<tHostShip> waiting;
    for (const auto& item : fShips.mAll()) {
        if (!item.second.fConfirmed) {
            waiting.push_back(item.second);
        }
    }
    for (const tHostShip& ship : waiting) {
        mConfirmShip(ship.fTeam, ship.fScriptID, ship.fHostID, ship.fClassID);
    }
}

bool tSession::mSupplyShip(std::int32_t team, const std::string& design, const std::string& name,
                           std::int32_t hullClass, std::int32_t recordValue)
{
    tShipRecord record;
    record.fTeamIndex = team;
    // The record only borrows the two texts; they belong to the caller's strings, which outlive
    // the mAddShip call below.
    record.fDesignName = design.c_str();
    record.fHullClass = hullClass;
    record.fShipName = name.c_str();
    record.fRecordValue = recordValue;
    fSupplyAnswer.fHullClass = hullClass;
    fSupplyAnswer.fValue = recordValue;
    // A ship supplied without a name goes by its design: design "X" with an empty name is answered
    // as "X".
    fSupplyAnswer.fName = name.empty() ? design : name;
    // While this is set, the next CreateShip request gets fSupplyAnswer, whatever it asks for.
    // That request clears it, so a second one in the same call is answered in the ordinary way.
    fSupplyPending = true;
    const bool accepted = mAddShip(record);
    // Cleared here too, in case the plug-in asked for no ship; otherwise the answer would go to
    // some later, unrelated request.
    fSupplyPending = false;
    return accepted;
}

std::int32_t tSession::mSendShipChange(tHostShip& ship, std::int32_t code, std::int32_t a0)
{
    // The event names the team that holds the ship now, not the one it was made for: a ship of
    // team 2 captured by team 0 is reported with team 0.
    tShipSystemsInfo event = mMakeShipEvent(code, ship.fHostID, ship.fOwner);
    event.fA[0] = a0;
    return mSendShipEvent(event);
}

std::int32_t tSession::mDestroyShip(std::int32_t hostID)
{
    tHostShip* ship = fShips.mFind(hostID);
    if (!ship || ship->fDestroyed) {
        return -1;
    }
    // Set before sending, so that callbacks during the event find the ship destroyed. It holds
    // even if the ship is not subscribed, so -1 from this method can also mean "destroyed, but not
    // reported".
    ship->fDestroyed = true;
    return mSendShipChange(*ship, kEvShipDestroyed, 0);
}

std::int32_t tSession::mDisengageShip(std::int32_t hostID)
{
    tHostShip* ship = fShips.mFind(hostID);
    if (!ship || !ship->mIsActive()) {
        return -1;
    }
    ship->fDisengaged = true;
    return mSendShipChange(*ship, kEvShipDisengaged, 0);
}

std::int32_t tSession::mCaptureShip(std::int32_t hostID, std::int32_t newOwner)
{
    tHostShip* ship = fShips.mFind(hostID);
    if (!ship || !ship->mIsActive() || !mIsTeamIndex(newOwner)) {
        return -1;
    }
    // The event names the team that held the ship until now; a0 is its new owner.
    tShipSystemsInfo event = mMakeShipEvent(kEvShipCaptured, hostID, ship->fOwner);
    event.fA[0] = newOwner;
    // Changed after the event is built but before it is sent. When team 3 takes a ship from team
    // 1, the event carries team 1 with a0 = 3, while callbacks during it already find team 3 as
    // owner.
    ship->fOwner = newOwner;
    return mSendShipEvent(event);
}

namespace {

// What a ship carries until the plug-in sets its stores, maximum and count alike, by store kind
// 0 to 6 (type I drones, type IV drones, spare parts, marines, small mines or transporter bombs,
// nuclear space mines, transporter items); nothing of any other kind.
std::int32_t mDefaultStores(std::int32_t kind)
{
    constexpr std::int32_t kDefaults[] = {12, 4, 4, 8, 2, 1, 0};
    // The bound must match the length of the table: kind 3 gives 8, while kinds 7 and -1 give 0.
    return kind >= 0 && kind < 7 ? kDefaults[kind] : 0;
}

}  // namespace

tSession::tStores& tSession::mStoresOf(std::int32_t hostID, std::int32_t kind)
{
    const auto key = std::make_pair(hostID, kind);
    auto found = fStores.find(key);
    // Stores are entered when first asked about or set, so a ship the plug-in never touches needs
    // no entry and still answers with the defaults.
    if (found == fStores.end()) {
        found = fStores.emplace(key, tStores{mDefaultStores(kind), mDefaultStores(kind)}).first;
    }
    return found->second;
}

void tSession::mAnswerStoresQueries()
{
    // A report can make the plug-in ask again at once, which could go on without end, so one call
    // handles at most kMaxStoresReports queries and leaves the rest queued. Queries about ships no
    // longer in the table count as well.
    for (int sent = 0; sent < kMaxStoresReports && !fStoresQueries.empty() && fEntry; ++sent) {
        // Copied and removed before the report is sent, since the plug-in may add to the queue
        // while it handles it.
        const tStoresQuery query = fStoresQueries.front();
        fStoresQueries.pop_front();
        const tHostShip* ship = fShips.mFind(query.fHostID);
        if (!ship) {
            continue;
        }
        const tStores& stores = mStoresOf(query.fHostID, query.fStoreKind);
        tShipSystemsInfo report = mMakeShipEvent(kEvStoresReport, query.fHostID, ship->fOwner);
        report.fA[0] = query.fReportKind;
        report.fA[1] = query.fStoreKind;
        // Report kind 2 asks for the maximum, the other for the count. If a ship's store of kind 0
        // is set to 5, the count is reported as 5 and the maximum still as the default 12.
        report.fA[3] = query.fReportKind == 2 ? stores.fMaximum : stores.fCount;
        mSendShipEvent(report);
    }
}

bool tSession::mReportShipsLeftPlay()
{
    bool reported = false;
    // Ships that leave play while these events are handled join the queue and are dealt with in
    // the same call.
    while (!fLeftPlay.empty() && fEntry) {
        tHostShip* ship = fShips.mFind(fLeftPlay.front());
        fLeftPlay.pop_front();
        // A ship may have been destroyed or have disengaged since it was queued; its end is then
        // not reported a second time.
        if (ship && !ship->fDestroyed && !ship->fDisengaged) {
            ship->fDestroyed = true;
            mSendShipChange(*ship, kEvShipDestroyed, 0);
            // True means that some ship was newly marked destroyed, whether or not it was
            // subscribed to the event.
            reported = true;
        }
    }
    return reported;
}

void tSession::mAdvance(double seconds)
{
    // A negative span counts as 0, so time never runs backwards. From 10, a step of 5 delivers
    // what is due up to 15, including a timer for 14 that is armed by an earlier one during this
    // loop.
    const double until = fClock.mNow() + (seconds > 0.0 ? seconds : 0.0);
    while (mDeliverNextTimer(until)) {
    }
    fClock.mMoveTo(until);
}

bool tSession::mDeliverNextTimer(double until)
{
    const auto timer = fClock.mTakeDue(until);
    if (!timer) {
        return false;
    }
    tShipSystemsInfo event = mMakeEvent(kEvTimer);
    event.fA[0] = timer->fActor;
    event.fA[1] = timer->fState;
    event.fA[2] = timer->fTimerID;
    mSendEvent(event);
    // True tells mAdvance that a timer was due and to look for another; the plug-in's own result
    // is not used.
    return true;
}

std::int32_t tSession::mDeclaredRelation(std::int32_t from, std::int32_t to) const
{
    const auto found = fRelations.find({from, to});
    // Declarations count in one direction only: what was set for 1 towards 2 says nothing of 2
    // towards 1. Without one the answer is 0.
    return found == fRelations.end() ? 0 : found->second;
}

void tSession::mNoteHailOption(std::int32_t ship, std::int32_t offered, std::int32_t option, std::int32_t team)
{
    constexpr std::size_t kMaxHailOffers = 1000;
    auto same = [&](const tHailOffer& offer) {
        // Option -1 matches every offer of the ship, to whichever team; any other option has to
        // match in team as well.
        return offer.fShip == ship && (option == -1 || (offer.fOption == option && offer.fTeam == team));
    };
    // Matching offers are removed first in every case. Offering the same option twice thus leaves
    // one entry, and a withdrawal needs no code of its own.
    fHailOffers.erase(std::remove_if(fHailOffers.begin(), fHailOffers.end(), same), fHailOffers.end());
    // Only a real option that is being offered is added. Once the list is full, further offers are
    // dropped, which keeps a plug-in that offers endlessly from filling memory.
    if (offered == 1 && option != -1 && fHailOffers.size() < kMaxHailOffers) {
        fHailOffers.push_back({ship, team, option});
    }
}

void tSession::mOnSendMsg(tShipSystemsInfo& message)
{
    // The answer is written into the message before anything else, so the cases below and the
    // transcript see the message with the answer in it.
    fResponder.mAnswer(message);
    const std::int32_t* a = message.fA;
    switch (message.fCode) {
    case kCmdRequestTimer:
        if (a[0] == kTimerCancel) {
            fClock.mCancel(a[1], a[2], a[3]);
        } else {
            fClock.mArm(a[0], a[1], a[2], a[3], message.mGetBFloat(0));
        }
        break;
    case kCmdSetEventMask: fShips.mSetEventMask(message.fShip, a[0]); break;
    // Moves and sub-order 5 carry the ship's whole subscription, with the bit of the event that
    // answers them added, in their own fields.
    case kCmdMoveTo: fShips.mSetEventMask(message.fShip, a[1]); break;
    case kCmdMoveAtSpeed: fShips.mSetEventMask(message.fShip, a[0]); break;
    case kCmdShipOrder:
        if (a[0] == 5) {
            fShips.mSetEventMask(message.fShip, a[3]);
        }
        break;
    case kCmdShipStores:
        // Stores flag of kind -1, flag 0, value 0: the ship leaves play.
        if (a[0] == 0 && a[1] == 2 && a[2] == -1 && a[3] == 0 && message.fB[0] == 0) {
            tHostShip* ship = fShips.mFind(message.fShip);
            // Only an active ship still held by its first team is queued for mReportShipsLeftPlay;
            // a captured one is just marked as removed. The event has to wait, as the plug-in is
            // in the middle of its own call here.
            if (ship && ship->mIsActive() && ship->fOwner == ship->fTeam) {
                fLeftPlay.push_back(ship->fHostID);
            }
            if (ship) {
                ship->fRemoved = true;
            }
        }
        // A query is answered once the plug-in's call has returned; setting stores sets the count.
        if (a[0] == 1 && (a[1] == 3 || a[1] == 4) && fShips.mFind(message.fShip)) {
            // Sub-request 4 becomes report kind 2, the maximum, and 3 becomes kind 0, the count;
            // mAnswerStoresQueries sends the reports later.
            fStoresQueries.push_back({message.fShip, a[1] == 4 ? 2 : 0, a[2]});
        } else if (a[0] == 1 && a[1] == 2 && fShips.mFind(message.fShip)) {
            mStoresOf(message.fShip, a[2]).fCount = a[4];
        }
        break;
    case kCmdSetShipName:
        if (message.fNarrowText) {
            // Both copies must change together: a repeated request for a known ship takes its name
            // from the table, but the pointer the plug-in receives comes from the responder.
            fShips.mSetName(message.fShip, message.fNarrowText);
            fResponder.mSetShipName(message.fShip, message.fNarrowText);
        }
        break;
    case kCmdGameRequest:
        if (a[0] == kGameRequestReady) {
            fReadyReported = true;
            // The start is only noted, because the plug-in is still inside its own call;
            // mAfterOperation carries it out and clears this flag, while fReadyReported stays set
            // until the next battle.
            fStartPending = true;
        } else if (a[0] == 4) {
            // The team's record is made on first use. This message and kCmdTeamText fill different
            // parts of it, each with its own flag, so they may come in either order.
            tTeamOutcome& outcome = fOutcomes[message.fTeam];
            outcome.fHasFinal = true;
            outcome.fFinalLevel = a[1];
            outcome.fFinalValue = a[2];
            outcome.fFinalBonus = a[3];
            outcome.fReward = a[4];
            outcome.fMedals = message.mGetBFloat(0);
            outcome.fExtraAward = message.mGetBFloat(1);
            outcome.fLeft = message.mGetBFloat(2);
            outcome.fAuthority = message.mGetBFloat(3);
            outcome.fNextMission = message.fNarrowText ? message.fNarrowText : "";
        }
        break;
    case kCmdTeamText:
        if (a[0] == 2) {
            tTeamOutcome& outcome = fOutcomes[message.fTeam];
            outcome.fHasResult = true;
            outcome.fEndReason = a[1];
            outcome.fLevel = a[2];
            outcome.fLevelValue = a[3];
            outcome.fBonus = a[4];
        }
        break;
    case kCmdAllReported: fAllReported = true; break;
    case kCmdSetRelation:
        // Pairs with an invalid team are ignored, which also bounds the number of entries in the
        // map.
        if (mIsTeamIndex(a[1]) && mIsTeamIndex(a[2])) {
            fRelations[{a[1], a[2]}] = a[0];
        }
        break;
    case kCmdHailOption: mNoteHailOption(message.fShip, a[0], a[1], a[4]); break;
    default: break;
    }

    // Recorded after the answer, so a query's entry shows what the plug-in reads back.
    if (fTranscript.mIsRecording()) {
        mRecordMessage(eEntryKind::kCmd, mCommandName(message.fCode), message);
    }
}

void tSession::mOnCreateShip(tShipRequest& request)
{
    // The request's identifier counts only when it is marked as an existing ship; otherwise it is
    // not looked up.
    tHostShip* known = request.fExistingShip ? fShips.mFind(request.fHostID) : nullptr;
    tCreateAnswer answer;
    // The order decides who answers: a ship being supplied comes first, then a scripted answer
    // that fits the request, then what the table knows, and last the responder's ordinary answer.
    if (fSupplyPending) {
        answer = fSupplyAnswer;
        fSupplyPending = false;
    } else if (known && !fResponder.mHasCreateAnswerFor(request)) {
        // A ship the host already has is answered with what the host knows of it.
        answer.fHullClass = known->fHullClass;
        answer.fValue = known->fValue;
        answer.fName = known->fName;
    } else {
        answer = fResponder.mAnswerCreate(request);
    }
    std::int32_t hostID = 0;
    request.fHullClass = answer.fHullClass;
    request.fValue = answer.fValue;
    // Stays null if the request is refused with kNoClassType; no ship is then entered, and the
    // transcript shows host identifier 0.
    request.fName = nullptr;
    if (answer.fHullClass != kNoClassType) {
        tHostShip* ship = known;
        if (ship) {
            // A ship the table already has only takes over the new class identifier; its stored
            // hull class, value and name stay.
            ship->fClassID = request.fClassID;
        } else {
            // An existing ship the host's table lacks keeps the identifier the plug-in was told.
            if (request.fExistingShip) {
                ship = fShips.mAddWithID(request.fHostID, request.fTeam, request.fScriptID, request.fClassID,
                                         answer.fHullClass, answer.fValue, answer.fName);
            }
            // Reached with no ship both for a new one and when the requested identifier could not
            // be entered; the table then picks the identifier.
            if (!ship) {
                ship = &fShips.mAdd(request.fTeam, request.fScriptID, request.fClassID, answer.fHullClass,
                                    answer.fValue, answer.fName);
            }
            fResponder.mSetShipName(ship->fHostID, answer.fName);
            fResponder.mAddShip(ship->fHostID);
            if (request.fExistingShip) {
                ship->fConfirmed = true;  // the plug-in is confirming it right now
            }
        }
        hostID = ship->fHostID;
        // The name must come from the responder's storage, because the local answer and its string
        // are gone when this method returns. The identifier is not written back: the plug-in
        // learns it when the ship is confirmed.
        request.fName = fResponder.mShipName(hostID);
    }
    // Everything the plug-in depends on is done by now, so switching recording off cannot change
    // how a battle goes.
    if (!fTranscript.mIsRecording()) {
        return;
    }
    tEntry entry;
    entry.fTime = fClock.mNow();
    entry.fKind = eEntryKind::kCreate;
    entry.fName = "CreateShip";
    entry.fFields = {mTextField("design", request.fDesignName),
                     mTextField("shipName", request.fShipName),
                     mNumberField("maxHullClass", request.fMaxHullClass),
                     mNumberField("startColumn", request.fStartColumn),
                     mNumberField("startRow", request.fStartRow),
                     mNumberField("secondColumn", request.fSecondColumn),
                     mNumberField("secondRow", request.fSecondRow),
                     mNumberField("team", request.fTeam),
                     mNumberField("scriptID", request.fScriptID),
                     mNumberField("requestHostID", request.fHostID),
                     mNumberField("existing", request.fExistingShip),
                     mNumberField("reserved", request.fReserved),
                     mNumberField("customID", request.fCustomID),
                     mNumberField("classID", request.fClassID),
                     mNumberField("human", request.fHuman),
                     mNumberField("flags", request.fFlags),
                     mNumberField("recordValue", request.fRecordValue),
                     mNumberField("startSlot", request.fStartSlot),
                     mNumberField("minHullClass", request.fMinHullClass),
                     mNumberField("race", request.fRace),
                     mNumberField("generation", request.fGenerationParameter),
                     mNumberField("valueBudget", request.fValueBudget),
                     mNumberField("hullClass", request.fHullClass),
                     mNumberField("value", request.fValue),
                     mTextField("name", request.fName),
                     mNumberField("hostID", hostID)};
    fTranscript.mAdd(std::move(entry));
}

void tSession::mOnShowText(std::int32_t team, const char* text, std::int32_t param, std::int32_t ship)
{
    if (!fTranscript.mIsRecording()) {
        return;
    }
    tEntry entry;
    entry.fTime = fClock.mNow();
    entry.fKind = eEntryKind::kText;
    entry.fName = "ShowText";
    entry.fFields = {mNumberField("team", team), mNumberField("param", param), mNumberField("ship", ship),
                     mNumberField("index", mTextIndex(text)), mTextField("text", text)};
    fTranscript.mAdd(std::move(entry));
}

std::int32_t tSession::mOnRandom(std::int32_t lower, std::int32_t upper)
{
    const tRandomAnswer random = fResponder.mAnswerRandom(lower, upper);
    const std::int32_t answer = random.fValue;
    // A scripted answer outside the bounds is replaced by one from the generator and counted, even
    // when nothing is recorded. For Random(1, 6) with a scripted 9, the count rises by one, and
    // the transcript gets an error naming 9, followed by the number actually given.
    if (random.fRefused) {
        ++fErrorCount;
    }
    if (!fTranscript.mIsRecording()) {
        return answer;
    }
    if (random.fRefused) {
        tEntry error;
        error.fTime = fClock.mNow();
        error.fKind = eEntryKind::kError;
        error.fName = "random";
        error.fFields = {mNumberField("line", random.fTag), mNumberField("lower", lower),
                         mNumberField("upper", upper), mNumberField("refused", *random.fRefused),
                         mTextField("message", "the scripted answer " + std::to_string(*random.fRefused) +
                                                   " is outside Random(" + std::to_string(lower) + ", " +
                                                   std::to_string(upper) + "); the generator answered " +
                                                   std::to_string(answer))};
        fTranscript.mAdd(std::move(error));
    }
    tEntry entry;
    entry.fTime = fClock.mNow();
    entry.fKind = eEntryKind::kRandom;
    entry.fName = "Random";
    entry.fFields = {mNumberField("lower", lower), mNumberField("upper", upper),
                     mNumberField("answer", answer)};
    fTranscript.mAdd(std::move(entry));
    return answer;
}

void MISSION_CALLBACK tSession::mSendMsgThunk(tShipSystemsInfo* message)
{
    // A call that arrives while no session is active, or with a null message, is dropped.
    if (fActive && message) {
        fActive->mGuard([message] { fActive->mOnSendMsg(*message); });
    }
}

void MISSION_CALLBACK tSession::mCreateShipThunk(tShipRequest* request)
{
    if (fActive && request) {
        fActive->mGuard([request] { fActive->mOnCreateShip(*request); });
    }
}

void MISSION_CALLBACK tSession::mShowTextThunk(std::int32_t team, const char* text, std::int32_t param,
                                               std::int32_t ship)
{
    if (fActive) {
        fActive->mGuard([=] { fActive->mOnShowText(team, text, param, ship); });
    }
}

std::int32_t MISSION_CALLBACK tSession::mRandomThunk(std::int32_t lower, std::int32_t upper)
{
    // The plug-in needs some number even if no session is active or the host fails on the way, and
    // the lower bound is one it asked for.
    std::int32_t answer = lower;
    if (fActive) {
        fActive->mGuard([&] { answer = fActive->mOnRandom(lower, upper); });
    }
    return answer;
}

}  // namespace nHost
