// The missions' test harness: plug-in paths and scratch folders, lines, scenarios, whole battles
// and battles set up by hand.
#include "MissionHarness.h"

#include "GameFolder.h"
#include "Summary.h"
#include "WorkDirectory.h"

#include "Codes/Codes.h"
#include "Interface/MissionSetup.h"
#include "Interface/ShipRecord.h"
#include "Interface/TeamRecord.h"
#include "Spec/TeamSpec.h"

#include "GameFolder.h"
#include "Summary.h"
#include "WorkDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace nMissionTest {

namespace {

// The folder is fixed at the first call, so that call must come before anything changes the
// working folder; every plug-in and scratch path is built on it.
const fs::path& mStartFolder()
{
    static const fs::path folder = fs::current_path();
    return folder;
}

}  // namespace

// Calling this at the start of main also pins the start folder, as the lifecycle program does
// before its tests run.
const std::string& mPluginFolder()
{
    static const std::string folder = mStartFolder().string();
    return folder;
}

std::string mPluginPath(const std::string& deliverable)
{
    // The path is absolute, so it still finds the plug-in once the working folder has moved into a
    // scratch folder.
    return (mStartFolder() / (deliverable + ".scr")).string();
}

void mEnterScratch(const std::string& name)
{
    const fs::path scratch = mStartFolder() / "mission-scratch" / name;
    fs::current_path(mStartFolder());  // a folder in use cannot be removed on Windows
    // Whatever an earlier run left under the same name goes, so two tests that share a name would
    // wipe each other's files.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::current_path(scratch);
}

void mLeaveScratch()
{
    fs::current_path(mStartFolder());
}

// Names the scratch folder after the running test, or "battle" when no test is running.
void mEnterTestScratch()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "battle";
    for (char& c : name) {
        // Parameterized tests carry slashes in their names, which would nest folders:
        // "Maps/Play.Ends/0" becomes "Maps.Play.Ends.0".
        if (c == '/') {
            c = '.';
        }
    }
    mEnterScratch(name);
}

bool mFileExists(const std::string& path)
{
    return fs::exists(path);
}

// A file that cannot be opened reads as the empty string, just like an empty one; mFileExists
// tells the two apart.
std::string mReadText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits at line feeds and drops one carriage return before each, so "a\r\n\nb" gives "a", "" and
// "b". A line feed at the very end adds no empty line.
std::vector<std::string> mLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> mReadLines(const std::string& path)
{
    return mLines(mReadText(path));
}

// A parse error fails the test without stopping it, and the caller still receives the scenario in
// whatever state the parser left it.
nHost::tScenario mScenario(const std::string& text)
{
    nHost::tScenario scenario;
    nHost::tScenarioError error;
    EXPECT_TRUE(nHost::mParseScenario(text, "inline.scn", scenario, error)) << error.mText();
    return scenario;
}

nHost::tScenario mScenarioFile(const std::string& path)
{
    nHost::tScenario scenario;
    nHost::tScenarioError error;
    EXPECT_TRUE(nHost::mLoadScenario(path, scenario, error)) << error.mText();
    return scenario;
}

nHost::tScenario mDefaultBattle()
{
    nHost::tScenario scenario;
    scenario.fDefaultTeams = true;
    scenario.fRandomEvents = true;
    return scenario;
}

// The pointers lead into fEntries, so they hold only while this tPlayed lives and its entries are
// unchanged.
std::vector<const nHost::tEntry*> tPlayed::mFind(nHost::eEntryKind kind, const std::string& name) const
{
    std::vector<const nHost::tEntry*> found;
    for (const nHost::tEntry& entry : fEntries) {
        if (entry.fKind == kind && entry.fName == name) {
            found.push_back(&entry);
        }
    }
    return found;
}

// A team's texts reach the transcript in two forms, as text entries and as team-text commands.
// Both are gathered in transcript order, and commands whose text is empty are left out.
std::vector<std::string> tPlayed::mTextsOf(std::int32_t team) const
{
    std::vector<std::string> texts;
    for (const nHost::tEntry& entry : fEntries) {
        if (entry.fKind == nHost::eEntryKind::kText && entry.mNumber("team") == team) {
            texts.push_back(entry.mText("text"));
        } else if (entry.fKind == nHost::eEntryKind::kCmd && entry.fMessage.fCode == kCmdTeamText &&
                   entry.fMessage.fTeam == team && !entry.fMessage.fWide.empty()) {
            texts.push_back(entry.fMessage.fWide);
        }
    }
    return texts;
}

nHost::tBattle::eOutcome mPlayDefault(nHost::tSession& session, std::uint32_t seed, bool again)
{
    // A session that has already played needs mNewBattle before its next battle; pass again as
    // false only for the first one after loading.
    if (again) {
        session.mNewBattle();
    }
    const nHost::tScenario scenario = mDefaultBattle();
    nHost::tBattle battle(session, scenario, seed, std::nullopt);
    const nHost::tBattle::eOutcome outcome = battle.mRun();
    // Only kFailed fails the test here; any other way of stopping is returned for the caller to
    // judge.
    EXPECT_NE(outcome, nHost::tBattle::eOutcome::kFailed) << battle.mError();
    return outcome;
}

// Plays one battle in a fresh session and returns copies of what it recorded. The working folder
// stays in the scratch folder afterwards, so relative paths still resolve there; mLeaveScratch
// goes back.
tPlayed mPlay(const std::string& deliverable, const nHost::tScenario& scenario, std::uint32_t seed,
              const std::string& scratch, const std::string& reportName,
              std::optional<std::int32_t> mapRequest)
{
    // Entered before the session exists, so files written to relative paths during the battle land
    // in the scratch folder, where the report is looked for.
    mEnterScratch(scratch);
    tPlayed played;
    {
        nHost::tSession session;
        EXPECT_TRUE(session.mLoad(mPluginPath(deliverable))) << session.mError();
        nHost::tBattle battle(session, scenario, seed, mapRequest);
        played.fOutcome = battle.mRun();
        EXPECT_NE(played.fOutcome, nHost::tBattle::eOutcome::kFailed) << battle.mError();
        session.mUnload();
        // Read after unloading, so that anything recorded during the unload is included, but
        // before the block ends and destroys the session.
        played.fEntries = session.mTranscript().mEntries();
        played.fOutcomes = session.mOutcomes();
    }
    if (!reportName.empty()) {
        // The report is read once the session is gone; a missing file gives an empty fReport and
        // no failure.
        played.fReport = mReadText(reportName);
    }
    return played;
}

// Plays the deliverable's default battle several times in one load and returns the summary table
// of the last alone. Setup errors add a failure and return an empty string. With battles below 1
// nothing is played and the summary holds no battle.
std::string mLastBattleTable(const std::string& deliverable, std::uint32_t seed, std::int32_t battles)
{
    nHost::tScenario scenario;
    nHost::tScenarioError scenarioError;
    if (!nHost::mLoadDefaultBattle(mPluginPath(deliverable), scenario, scenarioError)) {
        ADD_FAILURE() << deliverable << ": " << scenarioError.mText();
        return "";
    }
    nHost::tWorkDirectory folder;
    nHost::tRegistryPatch registry;
    std::string error;
    // The scenario is laid only when the folder was entered; the || stops at the first failure, so
    // error describes that one.
    if (!folder.mEnter("", error) || !nHost::mLayScenario(scenario, folder, registry, error)) {
        ADD_FAILURE() << deliverable << ": " << error;
        return "";
    }
    nHost::tRunSummary summary;
    {
        nHost::tSession session;
        EXPECT_TRUE(session.mLoad(mPluginPath(deliverable))) << session.mError();
        for (std::int32_t number = 1; number <= battles; ++number) {
            const double start = session.mNow();
            // Each battle takes the next seed: seed 5 with 3 battles plays 5, 6 and 7, and the
            // table shows the one under 7.
            nHost::tBattle battle(session, scenario, seed + static_cast<std::uint32_t>(number - 1),
                                  std::nullopt, number);
            const nHost::tBattle::eOutcome outcome = battle.mRun();
            EXPECT_NE(outcome, nHost::tBattle::eOutcome::kFailed) << deliverable << ": " << battle.mError();
            // Earlier battles serve only to bring the loaded mission to the state the last one
            // starts from, though a failed one still fails the test.
            if (number < battles) {
                continue;
            }
            nHost::tBattleSummary last;
            last.fEnded = outcome == nHost::tBattle::eOutcome::kEnded;
            last.fEndReason = battle.mEndReason();
            // The session's clock is read before and after, so the time is this battle's own even
            // if the clock runs on from battle to battle.
            last.fTime = session.mNow() - start;
            for (const nHost::tBattle::tTeamSummary& team : battle.mTeams()) {
                last.fTeams.push_back({team.fTeam, team.fHuman, team.fOutcome});
            }
            summary.fBattles.push_back(last);
        }
        session.mUnload();
    }
    // The registry and folder are given up only after the block above has unloaded the mission and
    // destroyed the session.
    registry.mRestore();
    folder.mAbandon();
    return nHost::mSummaryTable(summary);
}

// Team 0 is the human one and all others are computer teams. An index outside the spec's teams, or
// a missing spec, gives class 0 where tHandBattle::mSetUp gives -1.
void mAddTeam(nHost::tSession& session, std::int32_t index)
{
    const tMissionSpec* spec = session.mGetMissionSpec();
    tTeamRecord team;
    team.fTeamIndex = index;
    team.fHuman = index == 0 ? 1 : 0;
    team.fClassID =
        spec && index >= 0 && index < spec->fTeamSpecCount ? spec->fTeamSpecs[index]->fClassKey : 0;
    session.mAddTeam(team);
}

// Brings a session to the started state without tBattle: script, setup, teams, one ship for team
// 0, then the start. The spec is checked first because mAddTeam takes each class key from it.
// False means no spec or a refused ship, and the start steps have then not run.
bool mSetUpByHand(nHost::tSession& session, std::initializer_list<std::int32_t> teams,
                  const std::string& shipName)
{
    session.mCreateScript();
    if (!session.mGetMissionSpec()) {
        return false;
    }
    tMissionSetup setup;
    session.mSetup(setup);
    for (std::int32_t index : teams) {
        mAddTeam(session, index);
    }
    if (!session.mSupplyShip(0, "Sabre Destroyer", shipName, 4, 95)) {
        return false;
    }
    session.mPrepareStart();
    session.mConfirmCreatedShips();
    return true;
}

// An empty name matches any ship of the team, and the first match in the table's order wins; 0
// means none was found.
std::int32_t mShipOf(nHost::tSession& session, std::int32_t team, const std::string& name)
{
    for (const auto& [hostID, ship] : session.mShips().mAll()) {
        if (ship.fTeam == team && (name.empty() || ship.fName == name)) {
            return hostID;
        }
    }
    return 0;
}

// The mark is a transcript index, usually its size before the step under test, so only later
// entries count. Among the team's text commands those with 2 in fA[0] are taken, and fA[1] is the
// value returned.
std::vector<std::int32_t> mEndReasonsSince(nHost::tSession& session, std::size_t mark, std::int32_t team)
{
    std::vector<std::int32_t> reasons;
    const std::vector<nHost::tEntry>& entries = session.mTranscript().mEntries();
    for (std::size_t i = mark; i < entries.size(); ++i) {
        const nHost::tMessageFields& message = entries[i].fMessage;
        if (entries[i].fKind == nHost::eEntryKind::kCmd && message.fCode == kCmdTeamText &&
            message.fTeam == team && message.fA[0] == 2) {
            reasons.push_back(message.fA[1]);
        }
    }
    return reasons;
}

// Returns one numeric field, chosen by name, from each of the team's create entries after the
// mark, in the order they were recorded.
std::vector<std::int32_t> mCreatedSince(nHost::tSession& session, std::size_t mark, std::int32_t team,
                                        const char* field)
{
    std::vector<std::int32_t> values;
    const std::vector<nHost::tEntry>& entries = session.mTranscript().mEntries();
    for (std::size_t i = mark; i < entries.size(); ++i) {
        if (entries[i].fKind == nHost::eEntryKind::kCreate && entries[i].mNumber("team") == team) {
            values.push_back(static_cast<std::int32_t>(entries[i].mNumber(field)));
        }
    }
    return values;
}

bool mDamageQueriedSince(nHost::tSession& session, std::size_t mark, std::int32_t hostID)
{
    const std::vector<nHost::tEntry>& entries = session.mTranscript().mEntries();
    for (std::size_t i = mark; i < entries.size(); ++i) {
        if (entries[i].fKind == nHost::eEntryKind::kCmd && entries[i].fMessage.fCode == kCmdQueryDamage &&
            entries[i].fMessage.fShip == hostID) {
            return true;
        }
    }
    return false;
}

// Must succeed before mSetUp, which reads the class keys through fSpec. It returns false both for
// a failed load and for a plug-in without a spec record, and the working folder is the test's
// scratch folder in either case.
bool tHandBattle::mLoad(const std::string& deliverable)
{
    mEnterTestScratch();
    if (!fSession.mLoad(mPluginPath(deliverable))) {
        return false;
    }
    fSpec = fSession.mMissionSpec();
    return fSpec != nullptr;
}

// Order matters here: setup, then all teams, then the queued answers, then the ships, and last the
// start. Ships refer to teams by index, so every team is added before the first ship.
void tHandBattle::mSetUp(const std::vector<tTeamPlan>& teams, const std::vector<std::int32_t>& randomAnswers)
{
    tMissionSetup setup;
    // Both candidate lists are filled to their full length with the same value, leaving no entry
    // at its default.
    for (std::int32_t i = 0; i < kRaceListLength; ++i) {
        setup.fRaceCandidates1[i] = setup.fRaceCandidates2[i] = kTeamRace;
    }
    setup.fChoiceCandidates[0] = kChoiceListEnd;
    setup.fAuthority = 1;
    fSession.mSetup(setup);
    for (const tTeamPlan& plan : teams) {
        tTeamRecord record;
        record.fTeamIndex = plan.fTeam;
        record.fRace = plan.fRace;
        record.fHuman = plan.fHuman ? 1 : 0;
        // The range check keeps a plan with a team the mission lacks from reading past fTeamSpecs;
        // such a team is added with class -1.
        record.fClassID = fSpec && plan.fTeam >= 0 && plan.fTeam < fSpec->fTeamSpecCount
                              ? fSpec->fTeamSpecs[plan.fTeam]->fClassKey
                              : -1;
        // Teams 0 to 2 go on side 0 and teams from 3 up on side 1, whatever the mission's spec
        // says.
        record.fSide = plan.fTeam < 3 ? 0 : 1;
        fSession.mAddTeam(record);
    }
    // Queued in the given order before any ship is added, so they are already waiting when adding
    // ships or the start draws a random number.
    for (std::int32_t answer : randomAnswers) {
        fSession.mResponder().mQueueRandom(answer);
    }
    for (const tTeamPlan& plan : teams) {
        for (const tShipPlan& ship : plan.fShips) {
            if (plan.fHuman) {
                // The answer has to be in the queue before the mAddShip below. Only human teams'
                // ships get one, with the same hull class, value and name as the record.
                fSession.mResponder().mQueueCreateAnswer({ship.fHullClass, ship.fValue, ship.fName});
            }
            tShipRecord record;
            record.fTeamIndex = plan.fTeam;
            // The record borrows the plan's strings, so these pointers are good only as long as
            // the caller's teams list exists unchanged.
            record.fDesignName = ship.fDesign.c_str();
            record.fHullClass = ship.fHullClass;
            record.fShipName = ship.fName.c_str();
            record.fRecordValue = ship.fValue;
            fSession.mAddShip(record);
        }
    }
    fSession.mPrepareStart();
    fSession.mConfirmCreatedShips();
}

// Finds the host's ID through the transcript's create entries, skipping those with hull class -1.
// The first match wins and 0 means no such ship was created.
std::int32_t tHandBattle::mHostID(std::int32_t customID) const
{
    for (const nHost::tEntry* entry : fSession.mTranscript().mFind(nHost::eEntryKind::kCreate)) {
        if (entry->mNumber("customID") == customID && entry->mNumber("hullClass") != -1) {
            return static_cast<std::int32_t>(entry->mNumber("hostID"));
        }
    }
    return 0;
}

// Sends an event for a ship known by its custom ID, the host ID and team being looked up. A ship
// not in the table does not stop it: the event goes out with team 20, and with host ID 0 if no
// create entry matched.
std::int32_t tHandBattle::mShipEvent(std::int32_t code, std::int32_t customID, std::int32_t a0,
                                     std::int32_t a1, std::int32_t a2, std::int32_t a3)
{
    const std::int32_t hostID = mHostID(customID);
    const nHost::tHostShip* ship = fSession.mShips().mFind(hostID);
    tShipSystemsInfo event = nHost::mMakeShipEvent(code, hostID, ship ? ship->fTeam : 20);
    event.fA[0] = a0;
    event.fA[1] = a1;
    event.fA[2] = a2;
    event.fA[3] = a3;
    return fSession.mSendShipEvent(event);
}

// The pointers lead into the session's transcript, so use them before it records more. A mark at
// or past the end gives an empty list.
std::vector<const nHost::tEntry*> tHandBattle::mSince(std::size_t mark) const
{
    std::vector<const nHost::tEntry*> entries;
    const auto& all = fSession.mTranscript().mEntries();
    for (std::size_t i = mark; i < all.size(); ++i) {
        entries.push_back(&all[i]);
    }
    return entries;
}

}  // namespace nMissionTest
