// tBattle: setting up one battle in the host's order of calls and playing it on the virtual clock.
#include "Battle.h"

#include "Codes/Codes.h"
#include "Interface/MissionSetup.h"
#include "Interface/ShipRecord.h"
#include "Interface/TeamRecord.h"
#include "Spec/MissionSpec.h"
#include "platform/CurrentTime.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace nHost {

namespace {

// A race list of the set-up record: the values, then the end marker.
template <std::size_t N>
void mFillList(std::int32_t (&list)[N], const std::vector<std::int32_t>& values, std::int32_t end)
{
    // The bound i + 1 < N holds back one slot for the end marker, so a long list is cut and never
    // left unterminated. With N = 4 and five values, three are copied and list[3] gets the marker;
    // with no values the marker lands in list[0]. Slots after the marker are not written.
    std::size_t i = 0;
    for (; i < values.size() && i + 1 < N; ++i) {
        list[i] = values[i];
    }
    list[i] = end;
}

// Relations from this number on (hostile, at war, open hostility) are a fight.
constexpr std::int32_t kRelationHostile = 5;

// Decides which of the two passes in mSetUp applies an action without a time: the one before the
// ships exist or the one after.
bool mNamesShip(const tScenarioAction& action)
{
    return action.fShip.mIsSet() || action.fOther.mIsSet();
}

}  // namespace

// fSetup points at the caller's scenario, so that object must outlive the battle. fApplied holds
// one flag per action at the same index as in fActions; mApplyAction sets it and
// mRecordUnusedAnswers reads it.
tBattle::tBattle(tSession& session, const tScenario& scenario, std::uint32_t seed,
                 std::optional<std::int32_t> mapRequest, std::int32_t number)
    : fSession(session), fScenario(scenario), fSetup(&scenario), fSeed(seed), fMapRequest(mapRequest),
      fNumber(number), fApplied(scenario.fActions.size(), false)
{
    fLimit = scenario.fLimit.value_or(kDefaultTimeLimit);
}

// A failed set-up returns at once, with the reason in fError and no "end" entry in the transcript.
// Otherwise mEnded is asked again after mPlay, because mPlay returns nothing; fStopReason is used
// only when the human teams' results did not end the battle.
tBattle::eOutcome tBattle::mRun()
{
    if (!mSetUp()) {
        return eOutcome::kFailed;
    }
    mPlay();
    const bool ended = mEnded();
    tEntry entry;
    entry.fTime = fSession.mNow();
    entry.fKind = eEntryKind::kOp;
    entry.fName = "end";
    fEndReason = ended ? "every human team has its result" : fStopReason;
    entry.fFields = {mTextField("reason", fEndReason)};
    fSession.mTranscript().mAdd(std::move(entry));
    return ended ? eOutcome::kEnded : eOutcome::kTimeLimit;
}

// Sets the battle up in a fixed order: seeds, mission spec, team records, answers that name no
// ship, set-up record, teams, ships, answers that name a ship, first confirmation. Each false
// return fills fError first.
bool tBattle::mSetUp()
{
    // The first battle takes the session as it is; later ones reset it before anything is read
    // from it.
    if (fNumber > 1) {
        fSession.mNewBattle();
    }
    // Scenario times, random event times and the limit are offsets from this moment. If the clock
    // stands at 120 s here, an action timed at 5 s is due at 125 s.
    fStart = fSession.mNow();
    tResponder& responder = fSession.mResponder();
    responder.mSeed(fSeed);
    // The plug-in seeds its standard generator with the current time at set-up: the battle's seed
    // stands in for it, so that one seed gives one battle.
    nPlatform::mPinCurrentTime(static_cast<std::int64_t>(fSeed));
    responder.mUseCatalogue(true);
    responder.mHoldRandomToBounds(true);

    tMissionSpec* spec = fSession.mMissionSpec(kInterfaceVersion);
    // The text table is read for the first battle only; battles with a higher number in the same
    // session do without this step.
    if (spec && fNumber == 1) {
        fSession.mReadTextTable();
    }
    if (!spec) {
        fError = "the plug-in gives no mission-spec record for interface version 22";
        return false;
    }
    // Default teams replace just the teams and ships: from here on those come from fSetup, while
    // actions, races, map and mode are still taken from fScenario.
    if (fScenario.fDefaultTeams) {
        nRandomBattle::mDefaultTeams(*spec, fSeed, fDefault, fScenario.fDefaultComputerTeams,
                                     fScenario.fDefaultHuman);
        fSetup = &fDefault;
    }
    if (fSetup->fTeams.empty()) {
        fError = "the battle has no teams (the mission-spec record offers none)";
        return false;
    }

    // Team records, checked against the team specs before anything is handed in.
    const std::int32_t specCount = std::clamp(spec->fTeamSpecCount, 0, tMissionSpec::kMaxTeamSpecs);
    std::vector<tTeamRecord> records;
    std::vector<std::int32_t> races;
    for (const tScenarioTeam& team : fSetup->fTeams) {
        // A team's spec is either the one it names by position in the record or, without a name,
        // the first one whose fTeamIndex matches. It may stay null if the team brings its own
        // class key.
        const tTeamSpec* teamSpec = nullptr;
        if (team.fSpec) {
            if (*team.fSpec >= specCount || !spec->fTeamSpecs[*team.fSpec]) {
                fError = fScenario.fFile + ":" + std::to_string(team.fLine) +
                         ": the mission has no team spec " + std::to_string(*team.fSpec) + " (it has " +
                         std::to_string(specCount) + ")";
                return false;
            }
            teamSpec = spec->fTeamSpecs[*team.fSpec];
        } else {
            for (std::int32_t k = 0; k < specCount && !teamSpec; ++k) {
                if (spec->fTeamSpecs[k] && spec->fTeamSpecs[k]->fTeamIndex == team.fIndex) {
                    teamSpec = spec->fTeamSpecs[k];
                }
            }
        }
        // After this check a null teamSpec means fClassKey is set, which the choice of fClassID
        // below depends on.
        if (!teamSpec && !team.fClassKey) {
            fError = fScenario.fFile + ":" + std::to_string(team.fLine) +
                     ": the mission has no team spec for team " + std::to_string(team.fIndex) +
                     "; name one with 'spec K' or a class with 'class C'";
            return false;
        }
        tTeamRecord record;
        record.fTeamIndex = team.fIndex;
        record.fRace = team.fRace;
        record.fHuman = team.fHuman ? 1 : 0;
        record.fClassID = team.fClassKey ? *team.fClassKey : teamSpec->fClassKey;
        // The side comes from the team itself, else from the spec if its value is not negative,
        // else from the team's own index. Team 2 with no side and a spec value of -1 ends up on
        // side 2.
        record.fSide = team.fSide
                           ? *team.fSide
                           : (teamSpec && teamSpec->fSpareValue >= 0 ? teamSpec->fSpareValue : team.fIndex);
        records.push_back(record);
        races.push_back(team.fRace);
        fTeams.push_back(team.fIndex);
        if (team.fHuman) {
            fHumans.push_back(team.fIndex);
        }
    }
    // The teams are handed to the plug-in in ascending index order, whatever order the scenario
    // lists them in. The races vector is not sorted with them and keeps the scenario's order.
    std::sort(records.begin(), records.end(),
              [](const tTeamRecord& a, const tTeamRecord& b) { return a.fTeamIndex < b.fTeamIndex; });
    std::sort(fTeams.begin(), fTeams.end());

    // Answers that hold from the start and name no ship: before the set-up, which may roll.
    for (const tScenarioAction& action : fScenario.fActions) {
        // Applying these here lets queued random answers and similar settings be in place when
        // mSetup runs. Actions with a time are left for mPlay.
        if (!action.fTime && !mNamesShip(action)) {
            mApplyAction(action);
        }
    }

    tMissionSetup setup;
    // Without race lists in the scenario, both candidate lists default to the races of all teams
    // in the battle. A missing choice list becomes an empty one, which is just the end marker.
    mFillList(setup.fRaceCandidates1, fScenario.fRaces1.value_or(races), kTeamRace);
    mFillList(setup.fRaceCandidates2, fScenario.fRaces2.value_or(races), kTeamRace);
    mFillList(setup.fChoiceCandidates, fScenario.fChoices.value_or(std::vector<std::int32_t>{}),
              kChoiceListEnd);
    // The map given to the constructor wins over the scenario's; -1 is passed when neither names
    // one.
    setup.fMapRequest = fMapRequest ? *fMapRequest : fScenario.fMap.value_or(-1);
    setup.fMode = fScenario.fMode;
    setup.fSetupYear = fScenario.fYear;
    setup.fSetupValue = fScenario.fSetupValue;
    setup.fSetupPair[0] = fScenario.fSetupPair[0];
    setup.fSetupPair[1] = fScenario.fSetupPair[1];
    // Authority has two independent halves, a field in the set-up record and a call on the
    // session. kSetup gives the first, kOperation the second and kBoth gives both; the call must
    // come before mSetup.
    const eAuthority authority = fScenario.fAuthority;
    setup.fAuthority = authority == eAuthority::kBoth || authority == eAuthority::kSetup ? 1 : 0;
    if (authority == eAuthority::kBoth || authority == eAuthority::kOperation) {
        fSession.mGrantAuthority();
    }
    fSession.mSetup(setup);

    for (const tTeamRecord& record : records) {
        fSession.mAddTeam(record);
    }
    for (const tScenarioShip& ship : fSetup->fShips) {
        // The highest host ID before the supply, or 0 with no ships yet. Ships created by the call
        // below are recognised by a greater ID: with 7 as the highest before, and 8 created for
        // team 1 and 9 for team 2, a label on team 2's ship gets 9.
        const std::int32_t before =
            fSession.mShips().mAll().empty() ? 0 : fSession.mShips().mAll().rbegin()->first;
        fSession.mSupplyShip(ship.fTeam, ship.fDesign, ship.fName, ship.fHullClass, ship.fValue);
        if (!ship.fLabel.empty()) {
            // The label names the first ship the host created for the team during the operation.
            for (const auto& [hostID, hostShip] : fSession.mShips().mAll()) {
                // If the operation creates no ship for the team, the label is not entered, so
                // mResolve returns 0 for it and the actions that use it are recorded as skipped. A
                // label used twice ends up with the later ship.
                if (hostID > before && hostShip.fTeam == ship.fTeam) {
                    fLabels[ship.fLabel] = hostID;
                    break;
                }
            }
        }
    }
    fSession.mPrepareStart();

    // Answers that hold from the start and name a ship, now that the ships exist and before their
    // confirmation can start the battle (ships query the host as they start).
    for (const tScenarioAction& action : fScenario.fActions) {
        if (!action.fTime && mNamesShip(action)) {
            mApplyAction(action);
        }
    }
    mAfterCall();
    // fRandom stays empty unless the scenario asks for random events, and mPlay tests it before
    // each use.
    if (fScenario.fRandomEvents) {
        fRandom.emplace(fSeed, fScenario.fRandomFrom);
    }
    return true;
}

// Each round finds the next moment at which something is due, delivers the plug-in's timers up to
// it, moves the clock there, then applies scenario actions, a random event and a player action
// that are due. The end is tested between steps because each call into the plug-in can finish the
// battle.
void tBattle::mPlay()
{
    // Pointers and not copies, because mApplyAction works out an action's index from its address.
    std::vector<const tScenarioAction*> timed;
    for (const tScenarioAction& action : fScenario.fActions) {
        if (action.fTime) {
            timed.push_back(&action);
        }
    }
    // A stable sort keeps actions with equal times in the order the scenario gives them.
    std::stable_sort(timed.begin(), timed.end(), [](const tScenarioAction* a, const tScenarioAction* b) {
        return *a->fTime < *b->fTime;
    });
    std::size_t next = 0;

    while (!mEnded()) {
        // Times of the scenario and of the random events count from the battle's start.
        double target = fStart + fLimit;
        if (next < timed.size()) {
            target = std::min(target, fStart + *timed[next]->fTime);
        }
        if (fRandom) {
            target = std::min(target, fStart + fRandom->mNextTime());
            // The time of the next player action counts only while players may act; otherwise the
            // loop would stop at moments where nothing is done.
            if (mPlayersAct()) {
                target = std::min(target, fStart + fRandom->mNextActionTime());
            }
        }
        // Something overdue is handled now instead of pulling the clock back: with the clock at
        // 12.5 and an action due at 12, the target becomes 12.5 and the action is applied in this
        // round.
        target = std::max(target, fSession.mNow());

        // The plug-in's timers due by then, one by one, so that the battle can end between two.
        int atOneTime = 0;
        double lastTime = fSession.mNow();
        while (!mEnded() && fSession.mDeliverNextTimer(target)) {
            mAfterCall();
            if (fSession.mNow() != lastTime) {
                lastTime = fSession.mNow();
                atOneTime = 0;
            } else if (++atOneTime >= kMaxTimersAtOneTime) {
                fStopReason = "the plug-in keeps arming timers that fire at once";
                return;
            }
        }
        if (mEnded()) {
            return;
        }
        // The last timer may have fired before the target, so the clock still has to be moved to
        // it. Timers due exactly at the target have run by now and so precede scenario actions of
        // the same time.
        fSession.mClock().mMoveTo(target);

        // All actions due by the target are applied in one round, with confirmations between them.
        // If the battle ends halfway, the rest keep their false flag in fApplied, and
        // mRecordUnusedAnswers reports the answers among them.
        while (next < timed.size() && fStart + *timed[next]->fTime <= target && !mEnded()) {
            mApplyAction(*timed[next++]);
            mAfterCall();
        }
        // At most one random event and one player action happen in a round; if another is already
        // due, the next round picks it up with the target held at the current time.
        if (fRandom && fStart + fRandom->mNextTime() <= target && !mEnded()) {
            mPlayRandomEvent();
            mAfterCall();
        }
        if (fRandom && mPlayersAct() && fStart + fRandom->mNextActionTime() <= target && !mEnded()) {
            mPlayPlayerAction();
            mAfterCall();
        }
        // The limit is tested after the work of the round, so an action timed exactly at the limit
        // is still applied: with a limit of 600 and an action at 600, the action comes first and
        // then the battle stops.
        if (target >= fStart + fLimit) {
            fStopReason = "time limit";
            return;
        }
        // Nothing left that could move the battle on: no scenario events, no timers, no random
        // events that have a ship to act on.
        if (next >= timed.size() && fSession.mClock().mArmed().empty() &&
            (!fRandom || (mShipsInPlay().empty() && mLeavers().empty()))) {
            fStopReason = "nothing is left to happen";
            return;
        }
    }
}

// The battle is over when the session says all have reported or when every human team has a
// result. With two human teams and one computer team, the two human results are enough. A battle
// without human teams can end only through the session's answer, since an empty list must not
// count as all done.
bool tBattle::mEnded() const
{
    if (fSession.mAllReported()) {
        return true;
    }
    if (fHumans.empty()) {
        return false;
    }
    for (std::int32_t team : fHumans) {
        const auto found = fSession.mOutcomes().find(team);
        if (found == fSession.mOutcomes().end() || !found->second.fHasResult) {
            return false;
        }
    }
    return true;
}

void tBattle::mAfterCall()
{
    // The host confirms every ship it created as soon as the plug-in's call returns, then answers
    // the stores queries of the call and reports the ships it took out of play as destroyed; what
    // the plug-in does on those reports is confirmed and answered the same way.
    constexpr int kMaxRounds = 1000;
    // Repeats until no further ship has left play, as the plug-in may create or lose ships while
    // it handles a report. The limit on rounds keeps a plug-in that does so without end from
    // holding up the host.
    for (int round = 0; round < kMaxRounds; ++round) {
        fSession.mConfirmCreatedShips();
        fSession.mAnswerStoresQueries();
        if (!fSession.mReportShipsLeftPlay()) {
            break;
        }
    }
}

// The human teams still without a result, by the same test as in mEnded. A team with no outcome
// entry at all counts as still playing.
std::vector<std::int32_t> tBattle::mLeavers() const
{
    std::vector<std::int32_t> leavers;
    for (std::int32_t team : fHumans) {
        const auto found = fSession.mOutcomes().find(team);
        if (found == fSession.mOutcomes().end() || !found->second.fHasResult) {
            leavers.push_back(team);
        }
    }
    return leavers;
}

std::vector<tRandomShip> tBattle::mShipsInPlay() const
{
    std::vector<tRandomShip> ships;
    const std::set<std::int32_t> teams(fTeams.begin(), fTeams.end());
    for (const auto& [hostID, ship] : fSession.mShips().mAll()) {
        // Ships not yet confirmed, out of the fight or owned by a team outside this battle are
        // left out. The owner is what counts here, not fTeam, by which mResolve numbers a team's
        // ships.
        if (ship.fConfirmed && ship.mIsActive() && teams.count(ship.fOwner)) {
            // The damage is the last value this battle gave the responder for the ship, or 0 if it
            // gave none.
            const auto damage = fDamage.find(hostID);
            ships.push_back(
                tRandomShip{hostID, ship.fOwner, damage == fDamage.end() ? 0.0f : damage->second});
        }
    }
    return ships;
}

// Turns a scenario's ship reference into a host ID, with 0 for a reference that is unset or
// matches no ship. Callers that must tell those two apart ask mIsSet first.
std::int32_t tBattle::mResolve(const tShipRef& ref) const
{
    switch (ref.fKind) {
    case tShipRef::eKind::kHostID: return fSession.mShips().mAll().count(ref.fHostID) ? ref.fHostID : 0;
    case tShipRef::eKind::kLabel: {
        const auto found = fLabels.find(ref.fLabel);
        return found == fLabels.end() ? 0 : found->second;
    }
    case tShipRef::eKind::kTeamOrdinal: {
        // Ordinals start at 1 and follow the order of host IDs. If team 2 has ships 3, 5 and 8,
        // its ordinal 2 is ship 5 and its ordinal 4 gives 0.
        std::int32_t seen = 0;
        for (const auto& [hostID, ship] : fSession.mShips().mAll()) {
            if (ship.fTeam == ref.fTeam && ++seen == ref.fOrdinal) {
                return hostID;
            }
        }
        return 0;
    }
    case tShipRef::eKind::kNone: break;
    }
    return 0;
}

void tBattle::mSkipped(int line, const std::string& what, const std::string& reason)
{
    tEntry entry;
    entry.fTime = fSession.mNow();
    entry.fKind = eEntryKind::kOp;
    entry.fName = "skipped";
    entry.fFields = {mNumberField("line", line), mTextField("what", what), mTextField("reason", reason)};
    fSession.mTranscript().mAdd(std::move(entry));
}

// Three routes: a raw event goes out with no checks, a subscribed one goes straight to the ship's
// subscription, and the rest are sorted by code so that the host's own view of the ships changes
// with them. The event is a copy, so changes made here do not reach the caller.
void tBattle::mSendHostEvent(tShipSystemsInfo event, bool raw, int line, const std::string& what,
                             bool subscribed)
{
    if (raw) {
        fSession.mSendRawEvent(event);
        return;
    }
    if (subscribed) {
        // A negative result means the plug-in has not subscribed this ship to the event. This
        // route does not touch the host's record of the ship, even for a code such as destroyed.
        if (fSession.mSendShipEvent(event) < 0) {
            mSkipped(line, what,
                     "ship " + std::to_string(event.fShip) + " is not subscribed to " +
                         nCodes::mEventName(event.fCode));
        }
        return;
    }
    if (!nCodes::mIsShipEvent(event.fCode)) {
        fSession.mSendEvent(event);
        return;
    }
    const tHostShip* ship = fSession.mShips().mFind(event.fShip);
    if (!ship) {
        mSkipped(line, what, "no such ship");
        return;
    }
    // Destroyed, disengaged and captured change the host's own view whether or not the plug-in
    // hears of it; a ship already out of the fight cannot suffer them again.
    std::int32_t result = 0;
    switch (event.fCode) {
    case kEvShipDestroyed:
        // Destruction is refused only for a ship already destroyed, while the cases below need an
        // active ship. A ship inactive for another reason can therefore still be destroyed.
        if (ship->fDestroyed) {
            mSkipped(line, what, "ship " + std::to_string(event.fShip) + " is already destroyed");
            return;
        }
        result = fSession.mDestroyShip(event.fShip);
        break;
    case kEvShipDisengaged:
    case kEvShipCaptured:
        if (!ship->mIsActive()) {
            mSkipped(line, what, "ship " + std::to_string(event.fShip) + " is out of the fight");
            return;
        }
        // For a capture, fA[0] holds the capturing team; scenario actions and mPlayRandomEvent
        // both put it there.
        result = event.fCode == kEvShipCaptured ? fSession.mCaptureShip(event.fShip, event.fA[0])
                                                : fSession.mDisengageShip(event.fShip);
        break;
    default:
        // The ship's current owner replaces any team the caller put in the event.
        event.fTeam = ship->fOwner;
        result = fSession.mSendShipEvent(event);
        break;
    }
    if (result < 0) {
        mSkipped(line, what,
                 "ship " + std::to_string(event.fShip) + " is not subscribed to " +
                     nCodes::mEventName(event.fCode));
    }
}

// Carries out one scenario action, from mSetUp if it has no time and from mPlay otherwise. If a
// ship it names cannot be found, the action is recorded as skipped.
void tBattle::mApplyAction(const tScenarioAction& action)
{
    // The index is the distance from the start of fActions, so the argument must be an element of
    // that vector; a copy would give a meaningless index. The flag is set before ships are looked
    // up, so a skipped action also counts as applied.
    fApplied[static_cast<std::size_t>(&action - fScenario.fActions.data())] = true;
    tResponder& responder = fSession.mResponder();
    // Answers are tagged with their scenario line, and mRecordUnusedAnswers later asks the
    // responder for the uses under that same number.
    const tAnswerTag tag = action.fLine;
    const std::int32_t ship = action.fShip.mIsSet() ? mResolve(action.fShip) : 0;
    if (action.fShip.mIsSet() && ship == 0) {
        mSkipped(action.fLine, action.fWhat, "no ship " + action.fShip.mText());
        return;
    }
    // The numbers are read by position and not counted here, so the action must carry as many as
    // its kind reads: three for kConfirm, two for kRelation, one for kAnswerCode20.
    const std::vector<std::int32_t>& n = action.fNumbers;
    switch (action.fKind) {
    case eActionKind::kEvent: {
        tShipSystemsInfo event = mMakeEvent(action.fCode);
        for (int i = 0; i < 5; ++i) {
            event.fA[i] = action.fA[i];
            event.fB[i] = action.fB[i];
        }
        event.fColumn = action.fColumn;
        event.fRow = action.fRow;
        // The team defaults to the ship's owner, and a team named in the action overrides it. On
        // the default route of mSendHostEvent the owner is put back for ship events.
        if (action.fShip.mIsSet()) {
            event.fShip = ship;
            event.fTeam = fSession.mShips().mFind(ship)->fOwner;
        }
        if (action.fTeam) {
            event.fTeam = *action.fTeam;
        }
        // These slots are filled after the plain numbers were copied, so a ship reference replaces
        // the number in its slot. One unknown ship drops the whole event before anything is sent.
        for (const auto& [slot, ref] : action.fShipArgs) {
            const std::int32_t other = mResolve(ref);
            if (other == 0) {
                mSkipped(action.fLine, action.fWhat, "no ship " + ref.mText());
                return;
            }
            event.fA[slot] = other;
        }
        // A hail choice carries the choosing team in fA[3], as mPlayPlayerAction fills it. A raw
        // event keeps exactly the numbers of the scenario.
        if (action.fCode == kEvHailChosen && !action.fRaw) {
            event.fA[3] = event.fTeam;
        }
        if (action.fOther.mIsSet()) {
            // The ship at the other end of a tractor beam or link: the plug-in asks for it.
            const std::int32_t other = mResolve(action.fOther);
            if (other == 0) {
                mSkipped(action.fLine, action.fWhat, "no ship " + action.fOther.mText());
                return;
            }
            // Must be set before the event is sent, since the plug-in may ask while it handles the
            // event. It carries no tag, as this action is an event and not an answer whose uses
            // are counted.
            responder.mSetCounterpart(ship, other);
        }
        event.fWideText.mAssignText(action.fWide.c_str());
        // The event borrows the action's own characters, so the pointer holds only as long as the
        // scenario's text does. Null means no text was given, which differs from an empty one.
        event.fNarrowText = action.fNarrow ? action.fNarrow->c_str() : nullptr;
        mSendHostEvent(event, action.fRaw, action.fLine, action.fWhat, action.fSubscribed);
        break;
    }
    case eActionKind::kConfirm: fSession.mConfirmScriptShip(n[0], n[1], n[2]); break;
    case eActionKind::kStart: fSession.mStartNow(); break;
    case eActionKind::kRelation: fSession.mRelation(n[0], n[1]); break;
    case eActionKind::kAnswerDamage:
        responder.mSetDamage(ship, action.fFloat, tag);
        // Kept alongside the responder's value so that mShipsInPlay shows the random events the
        // same damage the plug-in is told.
        fDamage[ship] = action.fFloat;
        break;
    case eActionKind::kAnswerVoice: responder.mSetVoicePlaying(action.fFlag, tag); break;
    case eActionKind::kAnswerGameInfo: responder.mSetGameInfo(n[0], n[1], tag); break;
    case eActionKind::kAnswerRandom:
        for (std::int32_t answer : n) {
            if (action.fBounds) {
                responder.mQueueRandomFor(action.fBounds->first, action.fBounds->second, answer, tag);
            } else {
                responder.mQueueRandom(answer, tag);
            }
        }
        break;
    case eActionKind::kAnswerName: responder.mSetShipName(ship, action.fText, tag); break;
    case eActionKind::kAnswerCell: responder.mSetShipCell(ship, n[0], n[1], tag); break;
    case eActionKind::kAnswerDistance:
    case eActionKind::kAnswerCounterpart: {
        // The other ship the answer names, 0 when it names none.
        const std::int32_t other = action.fOther.mIsSet() ? mResolve(action.fOther) : 0;
        // A ship that was named but not found must not go on as 0, because 0 here stands for an
        // answer that names no other ship.
        if (action.fOther.mIsSet() && other == 0) {
            mSkipped(action.fLine, action.fWhat, "no ship " + action.fOther.mText());
            return;
        }
        if (action.fKind == eActionKind::kAnswerDistance) {
            responder.mSetDistance(ship, action.fFloat, tag, other);
        } else {
            responder.mSetCounterpart(ship, other, tag);
        }
        break;
    }
    case eActionKind::kAnswerFreeCell: responder.mSetFreeCell(n[0], n[1], tag); break;
    case eActionKind::kAnswerCode20: responder.mSetCode20(n[0], tag); break;
    case eActionKind::kAnswerSystem: responder.mSetSystemValue(ship, n[0], n[1], tag); break;
    case eActionKind::kAnswerStores: fSession.mSetStoresCount(ship, n[0], n[1]); break;
    case eActionKind::kAnswerGameRequest: responder.mSetGameRequestAnswer(n[0], n[1], tag); break;
    case eActionKind::kAnswerCreate: {
        tCreateAnswer answer;
        answer.fHullClass = n[0];
        answer.fValue = n[1];
        answer.fName = action.fText;
        responder.mQueueCreateAnswer(answer, action.fCreateFor, tag);
        break;
    }
    }
}

void tBattle::mPlayRandomEvent()
{
    // A team fights another unless it declared it its ally, friend or neutral (or itself); a human
    // team's player besides fires back at a team that declared itself hostile to his.
    const auto fights = [this](std::int32_t from, std::int32_t to) {
        const std::int32_t relation = fSession.mDeclaredRelation(from, to);
        if (relation == 0 || relation >= kRelationHostile) {
            return true;
        }
        return std::find(fHumans.begin(), fHumans.end(), from) != fHumans.end() &&
               fSession.mDeclaredRelation(to, from) >= kRelationHostile;
    };
    const tRandomEvent picked = fRandom->mPick(mShipsInPlay(), fTeams, mLeavers(), fights);
    if (picked.fKind == tRandomEvent::eKind::kNone) {
        return;
    }
    if (picked.fKind == tRandomEvent::eKind::kLeave) {
        tShipSystemsInfo left = mMakeEvent(kEvTeamLeft);
        left.fA[1] = picked.fTeam;
        mSendHostEvent(left, false, 0, "random leave");
        return;
    }
    // The kinds without a ship have returned by now, so the remaining ones all concern
    // picked.fShip.
    const tHostShip* ship = fSession.mShips().mFind(picked.fShip);
    tShipSystemsInfo event;
    std::string what;
    switch (picked.fKind) {
    case tRandomEvent::eKind::kDamage:
        event = mMakeShipEvent(kEvShipDamaged, picked.fShip, ship->fOwner);
        event.fA[0] = picked.fAttacker;
        event.fA[1] = picked.fDamageKind;
        what = "random damage";
        break;
    case tRandomEvent::eKind::kDestroy:
        event = mMakeShipEvent(kEvShipDestroyed, picked.fShip, ship->fOwner);
        what = "random destroy";
        break;
    case tRandomEvent::eKind::kDisengage:
        event = mMakeShipEvent(kEvShipDisengaged, picked.fShip, ship->fOwner);
        what = "random disengage";
        break;
    case tRandomEvent::eKind::kCapture:
        event = mMakeShipEvent(kEvShipCaptured, picked.fShip, ship->fOwner);
        event.fA[0] = picked.fTeam;
        what = "random capture";
        break;
    case tRandomEvent::eKind::kScan:
        event = mMakeShipEvent(kEvScan, picked.fShip, ship->fOwner);
        event.fA[0] = picked.fFlag;
        what = "random scan";
        break;
    // Both kinds were dealt with above; they are listed so that the switch names them too.
    case tRandomEvent::eKind::kNone:
    case tRandomEvent::eKind::kLeave: return;
    }
    // The new damage is in place before the event goes out, so a query made while the plug-in
    // handles the event gets the new value. An amount of 0 leaves the earlier one standing.
    if (picked.fDamage > 0.0f) {
        fSession.mResponder().mSetDamage(picked.fShip, picked.fDamage);
        fDamage[picked.fShip] = picked.fDamage;
    }
    mSendHostEvent(event, false, 0, what);
}

// Lists what the players could do at this moment, lets the random generator pick one and sends it
// as a raw event. The list is built afresh each time because ships and hail offers change during
// the battle.
void tBattle::mPlayPlayerAction()
{
    // The things the human teams' players can do now: a control for each of their ships in play,
    // a choice of each option a hail menu offers one of their teams, for a hailed ship in play.
    struct tAction {
        std::int32_t fShip = 0;    // the player's ship
        std::int32_t fHailed = 0;  // a hail: the hailed ship; 0 for a control
        std::int32_t fOption = 0;
    };
    const std::set<std::int32_t> humans(fHumans.begin(), fHumans.end());
    std::map<std::int32_t, std::int32_t> firstShip;  // a human team's first ship in play
    std::set<std::int32_t> inPlay;
    std::vector<tAction> actions;
    for (const tRandomShip& ship : mShipsInPlay()) {
        inPlay.insert(ship.fHostID);
        if (humans.count(ship.fOwner)) {
            // emplace keeps the first entry for a team, and ships come in host ID order, so this
            // is the team's ship with the lowest ID in play. All hail choices of the team are made
            // from that ship.
            firstShip.emplace(ship.fOwner, ship.fHostID);
            if (fScenario.fRandomControls) {
                actions.push_back({ship.fHostID, 0, 0});
            }
        }
    }
    if (fScenario.fRandomHails) {
        // An offer counts only if its team is human with a ship in play and the hailed ship is in
        // play too. With controls and hails both on, two human ships and three such offers give
        // five actions to pick from.
        for (const tSession::tHailOffer& offer : fSession.mHailOffers()) {
            const auto player = firstShip.find(offer.fTeam);
            if (player != firstShip.end() && inPlay.count(offer.fShip)) {
                actions.push_back({player->second, offer.fShip, offer.fOption});
            }
        }
    }
    const std::optional<std::size_t> picked = fRandom->mPickAction(actions.size());
    if (!picked) {
        return;
    }
    // The game reports what the player did for his ship, as a scenario's raw event does.
    const tAction& action = actions[*picked];
    const std::int32_t team = fSession.mShips().mFind(action.fShip)->fOwner;
    // A nonzero fHailed tells a hail from a control. The event goes out raw, so mSendHostEvent
    // adds nothing and the ship, team and hail slots must be complete here.
    tShipSystemsInfo event = mMakeEvent(action.fHailed ? kEvHailChosen : kEvCode8000);
    event.fShip = action.fShip;
    event.fTeam = team;
    if (action.fHailed) {
        event.fA[0] = action.fOption;
        event.fA[1] = action.fHailed;
        event.fA[3] = team;
    }
    mSendHostEvent(event, true, 0, action.fHailed ? "random hail" : "random control");
}

// One summary for each team, in ascending index order. A team the session has no outcome for keeps
// the default outcome, so callers need not look for gaps.
std::vector<tBattle::tTeamSummary> tBattle::mTeams() const
{
    std::vector<tTeamSummary> teams;
    const std::set<std::int32_t> humans(fHumans.begin(), fHumans.end());
    for (std::int32_t team : fTeams) {
        tTeamSummary summary;
        summary.fTeam = team;
        summary.fHuman = humans.count(team) > 0;
        const auto found = fSession.mOutcomes().find(team);
        if (found != fSession.mOutcomes().end()) {
            summary.fOutcome = found->second;
        }
        teams.push_back(summary);
    }
    return teams;
}

// Teams without a result get an entry as well, with "reported" at 0, so the transcript has one
// line for each team in the battle.
void tBattle::mRecordResults()
{
    for (const tTeamSummary& team : mTeams()) {
        const tTeamOutcome& outcome = team.fOutcome;
        tEntry entry;
        entry.fTime = fSession.mNow();
        entry.fKind = eEntryKind::kResult;
        entry.fName = "team";
        entry.fFields = {mNumberField("battle", fNumber),
                         mNumberField("team", team.fTeam),
                         mNumberField("human", team.fHuman ? 1 : 0),
                         mNumberField("reported", outcome.fHasResult ? 1 : 0),
                         mNumberField("endReason", outcome.fEndReason),
                         mNumberField("level", outcome.fLevel),
                         mNumberField("levelValue", outcome.fLevelValue),
                         mNumberField("bonus", outcome.fBonus),
                         mNumberField("final", outcome.fHasFinal ? 1 : 0),
                         mNumberField("finalLevel", outcome.fFinalLevel),
                         mNumberField("finalValue", outcome.fFinalValue),
                         mNumberField("finalBonus", outcome.fFinalBonus),
                         mNumberField("reward", outcome.fReward),
                         mFloatField("medals", outcome.fMedals),
                         mFloatField("extraAward", outcome.fExtraAward),
                         mFloatField("left", outcome.fLeft),
                         mFloatField("authority", outcome.fAuthority),
                         mTextField("nextMission", outcome.fNextMission)};
        fSession.mTranscript().mAdd(std::move(entry));
    }
}

// Writes a warning for each scenario answer that was not fully used and returns the number of
// warnings, not of unused values: one line with two unused random numbers counts once.
std::int32_t tBattle::mRecordUnusedAnswers()
{
    const tResponder& responder = fSession.mResponder();
    std::int32_t unused = 0;
    for (std::size_t i = 0; i < fScenario.fActions.size(); ++i) {
        const tScenarioAction& action = fScenario.fActions[i];
        // A stores answer sets the host's stores table, which every query reads; it is not counted.
        if (action.fWhat.rfind("answer ", 0) != 0 || action.fKind == eActionKind::kAnswerStores) {
            continue;
        }
        std::string message;
        const std::int32_t uses = responder.mUses(action.fLine);
        const bool queued =
            action.fKind == eActionKind::kAnswerRandom || action.fKind == eActionKind::kAnswerCreate;
        // A random action queues one answer per number under a single tag, so its uses are
        // compared with that count; a creation answer is queued once.
        const std::int32_t given = action.fKind == eActionKind::kAnswerRandom
                                       ? static_cast<std::int32_t>(action.fNumbers.size())
                                       : 1;
        // Tested first, because an answer that was never given also has no uses and would
        // otherwise be reported as one the plug-in never asked for.
        if (!fApplied[i]) {
            char time[32];
            std::snprintf(time, sizeof time, "%.3f", action.fTime.value_or(0.0));
            message = std::string("never used: the battle ended before ") + time + " s";
        } else if (queued && uses < given) {
            if (action.fKind == eActionKind::kAnswerRandom) {
                message =
                    std::to_string(given - uses) + " of " + std::to_string(given) + " answers never used:";
                // Queued answers are taken from the front, so the first ones are gone and the rest
                // are listed. For 4, 7 and 9 with one use, the message reads "2 of 3 answers never
                // used: 7 9".
                for (std::size_t k = static_cast<std::size_t>(uses); k < action.fNumbers.size(); ++k) {
                    message += " " + std::to_string(action.fNumbers[k]);
                }
            } else {
                message = "never used: no ship request it answers came";
            }
        } else if (!queued && uses == 0) {
            message = "never used: the plug-in never asked for it";
        }
        if (message.empty()) {
            continue;
        }
        ++unused;
        tEntry entry;
        entry.fTime = fSession.mNow();
        entry.fKind = eEntryKind::kWarning;
        entry.fName = "unused";
        entry.fFields = {mNumberField("battle", fNumber), mNumberField("line", action.fLine),
                         mTextField("what", action.fWhat), mTextField("message", message)};
        fSession.mTranscript().mAdd(std::move(entry));
    }
    return unused;
}

}  // namespace nHost
