// The sample mission plug-in driven through the headless host: exports and the spec record, map
// text, the set-up, the start, timers and state notices, the dispatcher's work and the events it drops.
#include "SampleFixture.h"

#include <cstdio>
#include <cstring>
#include <string>

// Drives a loaded mission plug-in through nHost::tSession and checks it from the outside: return
// codes, the spec and set-up records, and the host's transcript of traces, commands and random
// rolls. A test usually takes a mark with mNow, sends one event or call, and then reads only the
// transcript entries after that mark. Slot numbers such as "@5" in the expected traces depend on
// the order in which mission, teams and ships were registered. main may replace gPluginPath, and
// has to do so before the tests run, because the loading test reads it when it runs.
std::string gPluginPath = "SampleMission.scr";

namespace nSampleTest {
namespace {

// ---- Loading, exports and the spec record -------------------------------------------------------

TEST(SampleMissionLoad, MissingFileOrSecondLoadGivesAClearError)
{
    nHost::tSession session;
    EXPECT_FALSE(session.mLoad("NoSuchPlugin.scr"));
    EXPECT_NE(session.mError().find("NoSuchPlugin.scr"), std::string::npos);
    ASSERT_TRUE(session.mLoad(gPluginPath)) << session.mError();
    // A second session is tried while the first still holds the plug-in, so the refusal comes from
    // the double load and not from a bad path: the same path has just loaded.
    nHost::tSession other;
    EXPECT_FALSE(other.mLoad(gPluginPath));
    EXPECT_TRUE(session.mUnload());
}

TEST_F(SampleMission, SpecEntryChecksTheVersionAndKeepsTheRecordUntilRebuilt)
{
    tMissionSpec* first = fSession.mMissionSpec(22.0f);
    ASSERT_NE(first, nullptr);
    // Asking twice with the accepted version has to return the same address, which shows that a
    // query does not build a new record.
    EXPECT_EQ(fSession.mMissionSpec(22.0f), first);
    EXPECT_EQ(fSession.mMissionSpec(21.0f), nullptr);
    EXPECT_TRUE(fSession.mCheckVersion(22.0f));
    // 22.5 is refused as well as the lower 21.0 above, so a host newer than the expected version
    // does not pass either.
    EXPECT_FALSE(fSession.mCheckVersion(22.5f));

    first->fSpecCode = 12345;  // a mark the rebuilt record must not carry
    fSession.mCreateScript();
    // The pointer is fetched again because the old record may be gone after mCreateScript. The
    // mark decides whether the record is new; comparing addresses would not, since a new record
    // can be allocated where the old one stood.
    tMissionSpec* rebuilt = fSession.mMissionSpec(22.0f);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->fSpecCode, 0);
    EXPECT_EQ(fSession.mGetMissionSpec(), rebuilt);
}

// Every variant with its objects, and the catalogue, as text.
std::string mMapsOf(const tMissionSpec& spec)
{
    // Flattens the record into one string, so that two builds can be compared with a single
    // equality and a failure prints the whole content. The copy also stays valid when the record
    // it came from is rebuilt.
    std::string text;
    for (const tMapVariant& variant : spec.fMapVariants) {
        // A null fMapText means the variant's text was read to its end, hence "whole"; a pointer
        // left in place gives "in part". Charlie Map gives the line "Charlie Map 6x1 whole".
        text += std::string(variant.fVariantName.c_str()) + " " + std::to_string(variant.fWidth) + "x" +
                std::to_string(variant.fHeight) + (variant.fMapText ? " in part\n" : " whole\n");
        for (const tMapObject& o : variant.fObjects) {
            // The order of the fields is part of the expected text: "20 20 8 2 0 1 PL1" is kind
            // 20, sub-kind 20, catalogue value 8, column 2, row 0, placed 1 and the label. fPlaced
            // is converted explicitly because all elements of a braced list in a range-for must
            // have one type.
            for (const std::int32_t value :
                 {o.fKind, o.fSubKind, o.fCatalogueValue, o.fColumn, o.fRow, std::int32_t{o.fPlaced}}) {
                text += std::to_string(value) + " ";
            }
            text += std::string(o.fLabel.c_str()) + "\n";
        }
    }
    const auto& values = spec.fCatalogue.fCatalogueValues;
    // The catalogue is walked node by node from mFirst until mEndNode. Keys are single characters,
    // so each is turned into a one-character string before it is joined to the text.
    for (auto n = values.mFirst(); n != values.mEndNode(); n = values.mNext(n)) {
        text += std::string(1, n->fKey) + "=" + std::to_string(n->fValue) + " ";
    }
    const auto& labels = spec.fCatalogue.fCatalogueLabels;
    for (auto n = labels.mFirst(); n != labels.mEndNode(); n = labels.mNext(n)) {
        text += std::string(1, n->fKey) + "=" + n->fValue.c_str() + " ";
    }
    return text;
}

// The map text is read once a load: later records are built from what that read gave.
TEST_F(SampleMission, EveryOperationZeroBuildsTheSameMapsAndCatalogue)
{
    ASSERT_NE(fSession.mMissionSpec(), nullptr);
    const std::string first = mMapsOf(*fSession.mMissionSpec());
    EXPECT_NE(first.find("Charlie Map 6x1 whole\n20 20 8 2 0 1 PL1\n"), std::string::npos) << first;
    // The first text came from build number 1, so the loop's two rebuilds are reported as numbers
    // 2 and 3, which is again + 2.
    for (int again = 0; again < 2; ++again) {
        fSession.mCreateScript();
        ASSERT_NE(fSession.mMissionSpec(), nullptr);
        EXPECT_EQ(mMapsOf(*fSession.mMissionSpec()), first) << "operation 0 number " << again + 2;
    }
}

TEST_F(SampleMission, SpecRecordHoldsWhatOperationZeroAndTheMissionFilled)
{
    const tMissionSpec* spec = fSession.mMissionSpec();
    ASSERT_NE(spec, nullptr);
    // The version is read as the raw first four bytes, which also pins its place at the start of
    // the record. 0x41B00000 is the float 22.0: exponent field 131 gives 2^4, the fraction gives
    // 1.375, and 16 * 1.375 = 22.
    std::uint32_t version;
    std::memcpy(&version, spec, 4);
    EXPECT_EQ(version, 0x41B00000u);
    EXPECT_EQ(spec->fMissionName, "Sample Mission");
    EXPECT_EQ(spec->fSpecValue, 0x1F5);

    // The sizes are asserted rather than expected because the lines below index both vectors; a
    // short vector has to end the test here.
    ASSERT_EQ(spec->fMapVariants.size(), 4u);
    ASSERT_EQ(spec->fLocationMasks.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(spec->fMapVariants[i].fMapText, nullptr) << "variant " << i << " parsed completely";
    }
    EXPECT_EQ(spec->fMapVariants[1].fVariantName, "Bravo Map");
    EXPECT_EQ(spec->fMapVariants[1].fHeight, 3);
    EXPECT_EQ(spec->fLocationMasks[0].fMask1, 0x3FFFFFF);
    EXPECT_EQ(spec->fLocationMasks[0].fMask2, 4095);
    EXPECT_EQ(spec->fLocationMasks[0].fMask3, 31);
    // Variant 1 has only the six lowest bits set where variant 0 has 26, so masks copied from one
    // variant to another would be noticed.
    EXPECT_EQ(spec->fLocationMasks[1].fMask1, 0x3F);
    const std::int32_t* g = spec->fCatalogue.fCatalogueValues.mFind('G');
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(*g, 16);

    // Three team specs exist but only two count as active, so the third can be inspected below
    // although it is not among the active teams.
    ASSERT_EQ(spec->fTeamSpecCount, 3);
    EXPECT_EQ(spec->fActiveTeamCount, 2);
    const tTeamSpec& player = *spec->fTeamSpecs[0];
    EXPECT_EQ(player.fTeamName, "Player Team");
    EXPECT_GE(player.fClassKey, 0);
    EXPECT_EQ(player.fStrength.fShips.size(), 3u);
    EXPECT_EQ(player.fStrength.fShips[0].fHighClass, 12);
    const tTeamSpec& enemy = *spec->fTeamSpecs[1];
    ASSERT_EQ(enemy.fStrength.fShips.size(), 1u);
    EXPECT_EQ(enemy.fStrength.fShips[0].fShipFlag, 1);
    EXPECT_FLOAT_EQ(enemy.fStrength.fShips[0].fHighFactor, 1.25f);
    const tTeamSpec& third = *spec->fTeamSpecs[2];
    EXPECT_EQ(third.fTeamRaceTexts[0], "Team two, race zero");
    // Only race 0 was given a text for this team; the other 17 entries have to stay empty.
    for (int race = 1; race < 18; ++race) {
        EXPECT_TRUE(third.fTeamRaceTexts[race].empty());
    }
}

TEST_F(SampleMission, MapTextComesLineByLineAndStartsOverOnRewind)
{
    ASSERT_NE(fSession.mMissionSpec(), nullptr);
    EXPECT_STREQ(fSession.mTitle(), "Sample Mission");
    std::vector<std::string> lines;
    while (const char* line = fSession.mNextMapTextLine()) {
        lines.push_back(line);
        // Ends the test if the plug-in never returns null, which would otherwise keep this loop
        // running for ever.
        ASSERT_LT(lines.size(), 100u);
    }
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines.front(), "SampleMission");
    EXPECT_EQ(lines[1], "// SampleMission Alpha Map");
    EXPECT_EQ(lines.back(), "///");
    // The end has to be stable: after the last line each further call returns null until the text
    // is rewound, and does not start over by itself.
    EXPECT_EQ(fSession.mNextMapTextLine(), nullptr);
    EXPECT_EQ(fSession.mNextMapTextLine(), nullptr);
    fSession.mRewindMapText();
    EXPECT_STREQ(fSession.mNextMapTextLine(), "SampleMission");
}

// ---- Operation 1 --------------------------------------------------------------------------------

struct tVariantCase {
    const char* fWhat;
    // Zero-based, with -1 for no request. With four variants 0 to 3 are usable, and 4 or 25 falls
    // back to variant 0.
    std::int32_t fRequest;
    std::int32_t fMode;
    std::int32_t fSampleMode;  // how the mission answers
    // Answers queued for the mission's random calls, in order. A case may queue more than the
    // mission uses, as the mode 5 case does to show that no roll is made.
    std::vector<std::int32_t> fRandoms;
    // Zero-based, while the mission answers from 1: a rolled answer of 3 gives 2. The answers 0
    // and 99 match no variant and both end as 0.
    std::int32_t fExpected;
    std::size_t fRandomCalls;
};

TEST_F(SampleMission, MapVariantOnTheSideWithoutAuthority)
{
    const tVariantCase cases[] = {
        {"the mission's answer, 1-based", -1, 0, 0, {}, 1, 0},
        {"a request wins over the answer", 3, 0, 0, {}, 3, 0},
        {"a request beyond the variants", 4, 0, 0, {}, 0, 0},
        {"a far request", 25, 0, 0, {}, 0, 0},
        {"mode 5 takes the request, the mission is not asked", 2, 5, 3, {4}, 2, 0},
        {"mode 5 without a request", -1, 5, 0, {}, 0, 0},
        {"the mission answers 0", -1, 0, 1, {}, 0, 0},
        {"the mission answers 99", -1, 0, 2, {}, 0, 0},
        {"the mission rolls", -1, 0, 3, {3}, 2, 1},
        {"the mission is asked even when a request follows", 1, 0, 3, {4}, 1, 1},
    };
    ASSERT_NE(fSession.mMissionSpec(), nullptr);
    for (const tVariantCase& c : cases) {
        for (std::int32_t answer : c.fRandoms) {
            fSession.mResponder().mQueueRandom(answer);
        }
        // Taken inside the loop, so that rolls and traces of earlier cases are not counted for
        // this one.
        const std::size_t from = mNow();
        tMissionSetup setup = mSetupRecord(c.fRequest, c.fMode, c.fSampleMode);
        fSession.mSetup(setup);
        EXPECT_EQ(setup.fMapVariant, c.fExpected) << c.fWhat;
        std::size_t calls = 0;
        const auto& entries = fSession.mTranscript().mEntries();
        for (std::size_t i = from; i < entries.size(); ++i) {
            calls += entries[i].fKind == eEntryKind::kRandom ? 1 : 0;
        }
        EXPECT_EQ(calls, c.fRandomCalls) << c.fWhat;
        // -77 is neither a candidate from a list nor the -1 that the authoritative side writes
        // when nothing can be picked, so finding it afterwards shows that the field was never
        // written.
        EXPECT_EQ(setup.fRace1, -77) << c.fWhat << ": only the authoritative side picks";
        EXPECT_EQ(setup.fChoice, -77) << c.fWhat;
        EXPECT_TRUE(setup.fMapName.empty()) << c.fWhat;
        // The trace counts from 1, so the zero-based result is raised by one before it is
        // compared.
        EXPECT_TRUE(mContains(mTraces(from), "mission map variant " + std::to_string(c.fExpected + 1)))
            << c.fWhat;
        // Unused answers have to be drained before the next case, or its first roll would receive
        // a leftover from this one.
        while (fSession.mResponder().mQueuedRandomCount() > 0) {
            fSession.mResponder().mRandom(0, 0);  // answers the mission did not ask for
        }
    }
}

struct tRaceCase {
    const char* fWhat;
    std::vector<std::int32_t> fList;  // written as given; kTeamRace ends it when present
    // Answers come in the order the pick asks for them: a roll, and after a low roll a second
    // answer that is used as an index into the list.
    std::vector<std::int32_t> fRandoms;
    std::int32_t fExpected;
    std::size_t fRandomCalls;
};

// A high roll proposes the list's first entry and a low roll asks for an index; a refused proposal
// starts again. With {17, 22, 5} and the answers 50, 5, 2, the 50 proposes 17, which is refused,
// then the low 5 asks for an index and 2 gives race 5, after three calls. If no entry is allowed,
// the first is returned without a roll.
TEST_F(SampleMission, RacePickOnTheAuthoritativeSide)
{
    std::vector<std::int32_t> full(26, 17);  // no terminator and nothing allowed
    // Exactly as many answers as the pick may use. Each 50 proposes the refused first entry again,
    // so the limit of 1000 is what ends the rolling.
    std::vector<std::int32_t> stubborn(1000, 50);
    const tRaceCase cases[] = {
        {"only the third entry is allowed: rolls until a low roll picks it",
         {17, 22, 5, 26},
         {50, 5, 2},
         5,
         3},
        {"a low roll on a refused entry rolls again", {17, 5, 26}, {3, 0, 9, 1}, 5, 4},
        {"the first entry allowed needs no low roll", {4, 5, 26}, {50}, 4, 1},
        {"nothing allowed: the first entry without a roll", {17, 23, 26}, {}, 17, 0},
        {"an empty list", {26}, {}, -1, 0},
        {"a negative race is never taken", {-4, 3, 26}, {50, 3, 1}, 3, 3},
        {"a full list without terminator is read to its 26th entry only", full, {}, 17, 0},
        {"a host whose rolls never pick gives up after 1000 and takes the first allowed",
         {17, 5, 26},
         stubborn,
         5,
         1000},
        {"an index answer beyond the list is held to its last entry", {17, 6, 26}, {5, 40}, 6, 2},
    };
    ASSERT_NE(fSession.mMissionSpec(), nullptr);
    // Authority is granted through the session here and lasts for all cases; the next test grants
    // it through the set-up record instead.
    fSession.mGrantAuthority();
    for (const tRaceCase& c : cases) {
        tMissionSetup setup = mSetupRecord();
        // The bound of 26 keeps the copy inside the candidate array. The full list fills it
        // completely and so leaves no room for a terminator.
        for (std::size_t i = 0; i < c.fList.size() && i < 26; ++i) {
            setup.fRaceCandidates1[i] = c.fList[i];
        }
        for (std::int32_t answer : c.fRandoms) {
            fSession.mResponder().mQueueRandom(answer);
        }
        // The transcript keeps growing over the cases, so the number of rolls is the difference
        // between two counts.
        const std::size_t before = fSession.mTranscript().mFind(eEntryKind::kRandom).size();
        fSession.mSetup(setup);
        EXPECT_EQ(setup.fRace1, c.fExpected) << c.fWhat;
        EXPECT_EQ(fSession.mTranscript().mFind(eEntryKind::kRandom).size() - before, c.fRandomCalls)
            << c.fWhat;
        // The second race list and the choice list are empty in these cases. They give -1 without
        // rolling, so the counted rolls all belong to race 1.
        EXPECT_EQ(setup.fRace2, -1) << c.fWhat;
        EXPECT_EQ(setup.fChoice, -1) << c.fWhat << ": an empty choice list rolls nothing";
        while (fSession.mResponder().mQueuedRandomCount() > 0) {
            fSession.mResponder().mRandom(0, 0);
        }
    }
}

TEST_F(SampleMission, AuthoritativeSetupPicksRacesChoiceAndWritesNames)
{
    ASSERT_NE(fSession.mMissionSpec(), nullptr);
    // Requests variant 2, which is why the record is later expected to carry the name "Charlie
    // Map".
    tMissionSetup setup = mSetupRecord(2);
    setup.fAuthority = 1;  // the record's byte grants authority
    const std::int32_t races1[] = {3, 26};
    const std::int32_t races2[] = {5, 2, 26};  // the mission's second mask allows races 0 to 3
    // All four values are real choices and no terminator follows them, unlike the two race lists
    // above.
    const std::int32_t choices[] = {4, 6, 8, 10};
    std::copy(std::begin(races1), std::end(races1), setup.fRaceCandidates1);
    std::copy(std::begin(races2), std::end(races2), setup.fRaceCandidates2);
    std::copy(std::begin(choices), std::end(choices), setup.fChoiceCandidates);
    // race 1: roll 50 (first entry); race 2: roll 50 (5, refused), roll 1 then index 1 (2);
    // choice: roll 74, then index 2.
    for (std::int32_t answer : {50, 50, 1, 1, 74, 2}) {
        fSession.mResponder().mQueueRandom(answer);
    }
    fSession.mSetup(setup);
    EXPECT_EQ(setup.fRace1, 3);
    EXPECT_EQ(setup.fRace2, 2);
    EXPECT_EQ(setup.fChoice, 8);
    EXPECT_EQ(setup.fMapVariant, 2);
    EXPECT_EQ(setup.fMapName, "Charlie Map");
    EXPECT_EQ(setup.fMissionName, "Sample Mission");
    EXPECT_EQ(setup.fSpecValue, 0x1F5);

    // 75 is the lowest roll that takes the first choice: 74 above still asked for an index and
    // gave 8. These records do not set fAuthority themselves; the authority granted by the first
    // record still holds in the session. With empty race lists the single queued answer goes to
    // the choice.
    for (std::int32_t roll : {75, 100}) {
        tMissionSetup again = mSetupRecord();
        std::copy(std::begin(choices), std::end(choices), again.fChoiceCandidates);
        fSession.mResponder().mQueueRandom(roll);
        fSession.mSetup(again);
        EXPECT_EQ(again.fChoice, 4) << "roll " << roll;
    }
}

TEST_F(SampleMission, MapCharactersAreFoundInTheChosenVariantsGrid)
{
    ASSERT_NE(fSession.mMissionSpec(), nullptr);
    // Each pair is a requested variant and the trace it has to cause; -1,-1 is the answer for a
    // grid without a G.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "mission finds G at 1,1"},
        {1, "mission finds G at 5,2"},  // the ruler is not counted as a row
        {2, "mission finds G at -1,-1"},
    };
    for (const auto& c : cases) {
        const std::size_t from = mNow();
        tMissionSetup setup = mSetupRecord(c.first);
        fSession.mSetup(setup);
        EXPECT_TRUE(mContains(mTraces(from), c.second)) << c.second;
    }
}

// ---- Start, timers and state changes ------------------------------------------------------------

TEST_F(SampleMission, StartWaitsForEveryShipThenTheHostStartsTheBattle)
{
    tMissionSpec* spec = fSession.mMissionSpec();
    ASSERT_NE(spec, nullptr);
    tMissionSetup setup = mSetupRecord();
    setup.fAuthority = 1;
    fSession.mSetup(setup);
    tTeamRecord record;
    // The class key comes from the spec record and is not written as a constant, because the test
    // cannot know which number the registry gave the class.
    record.fClassID = spec->fTeamSpecs[0]->fClassKey;
    fSession.mAddTeam(record);
    // Preparing makes the team request its ships, but the mission must not enter its first state
    // until all of them are confirmed.
    fSession.mPrepareStart();
    EXPECT_TRUE(mTraces(0).empty() || !mContains(mTraces(0), "mission@0 enter tMissionState"));

    // The team requested its two ships; the host confirms them one by one.
    const std::vector<std::int32_t> ships = fSession.mShips().mOfTeam(0);
    ASSERT_EQ(ships.size(), 2u);
    const std::size_t from = mNow();
    const nHost::tHostShip* first = fSession.mShips().mFind(ships[0]);
    fSession.mConfirmShip(0, first->fScriptID, first->fHostID, first->fClassID);
    // One of the two ships is still open. Reporting ready now would let the host start a battle
    // with a ship missing.
    EXPECT_FALSE(fSession.mReadyReported());
    const std::int32_t host = ships[1];
    fSession.mConfirmShip(0, 2, host, fSession.mShips().mFind(host)->fClassID);
    EXPECT_TRUE(fSession.mReadyReported());
    const auto masks = mCommands(kCmdSetEventMask, from);
    // Index 1 is read below, so at least two mask commands have to be there; the second belongs to
    // the ship confirmed last.
    ASSERT_GE(masks.size(), 2u);
    EXPECT_EQ(masks[1].fShip, host);
    EXPECT_EQ(masks[1].fA[0], 0x20007);
    const auto ready = mCommands(kCmdGameRequest, from);
    // Readiness is sent once for the whole start and not once for each confirmed ship.
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0].fA[0], 8);

    // The host answered with operation 3: mission first, then the team, then its ships.
    const auto traces = mTraces(from);
    ASSERT_GE(traces.size(), 3u);
    EXPECT_EQ(traces[0], "mission@0 enter tMissionState");
    EXPECT_TRUE(mContains(traces, "team0@1 enter tWaitingState"));
    // The ship confirmed last stands in slot 3: the mission has 0, the team 1 and the first ship
    // 2.
    EXPECT_TRUE(mContains(traces, "ship" + std::to_string(host) + "@3 start"));

    // Operation 3 again changes nothing.
    const std::size_t again = mNow();
    // A repeated start must not enter the states or register the actors a second time.
    fSession.mStartNow();
    EXPECT_TRUE(mTraces(again).empty());
}

TEST_F(SampleMission, TimersFireInTheirStateAndNeverAfterTheStateChanged)
{
    mStartBattle();
    // Runs well past the 10 s of timer 3, so the list below holds everything that fired in that
    // time and not just the first timers.
    fSession.mAdvance(30.0);
    std::vector<std::int32_t> fired;
    for (const nHost::tEntry* entry : fSession.mTranscript().mFind(eEntryKind::kEvent, "kEvTimer")) {
        fired.push_back(entry->fMessage.fA[2]);
    }
    // Both teams: timer 1 at 5 s moves them on, which cancels timer 2; timer 3 follows at 10 s.
    EXPECT_EQ(fired, (std::vector<std::int32_t>{1, 1, 3, 3}));
    const auto cancels = mCommands(kCmdRequestTimer, fMark);
    std::vector<std::int32_t> cancelled;
    for (const auto& c : cancels) {
        // Requests and cancellations share one command, and a first field of 5 selects the
        // cancellations. The timer number is in fA[3] here, but in fA[2] of the timer event above.
        if (c.fA[0] == 5) {
            cancelled.push_back(c.fA[3]);
        }
    }
    // Leaving the state cancels both of its timers for each team, including timer 1, which has
    // already fired by then.
    EXPECT_EQ(cancelled, (std::vector<std::int32_t>{1, 2, 1, 2}));
    const auto traces = mNewTraces();
    EXPECT_TRUE(mContains(traces, "team0@1 timer 3 in tAlertState"));
    EXPECT_FALSE(mContains(traces, "team0@1 timer 2 in tWaitingState"));
    EXPECT_FALSE(mContains(traces, "team0@1 timer 2 in tAlertState"));
}

TEST_F(SampleMission, ATimerForAnotherStateOfATeamIsDroppedByTheTeam)
{
    mStartBattle();
    fSession.mAdvance(5.0);  // both teams now in tAlertState (index 1)
    const std::size_t from = mNow();
    tShipSystemsInfo timer = mMakeEvent(kEvTimer);
    // A timer event names the receiver's slot in fA[0], the state it was set for in fA[1] and the
    // timer number in fA[2].
    timer.fA[0] = 1;  // team 0's slot
    timer.fA[1] = 0;  // tWaitingState
    timer.fA[2] = 9;
    // The result is 1 although no trace appears: the dispatcher accepts the event, and the team
    // itself discards it because state 0 is no longer its current one.
    EXPECT_EQ(fSession.mSendEvent(timer), 1);
    EXPECT_TRUE(mTraces(from).empty());
    // -1 stands for any state, so the same timer now reaches the team in tAlertState.
    timer.fA[1] = -1;
    fSession.mSendEvent(timer);
    EXPECT_EQ(mTraces(from), (std::vector<std::string>{"team0@1 timer 9 in tAlertState"}));
}

TEST_F(SampleMission, StateNoticesReachEveryActorReentrantlyInSlotOrder)
{
    mStartBattle();
    // Slots: mission 0, team 0 at 1 with ships at 2 and 3, team 1 at 4 with ships at 5 and 6.
    tShipSystemsInfo timer = mMakeEvent(kEvTimer);
    // -1 in place of a slot sends the timer to all registered actors, and -1 in the next field
    // leaves out the check of the state.
    timer.fA[0] = -1;
    timer.fA[1] = -1;
    timer.fA[2] = 1;
    fSession.mSendEvent(timer);
    const std::string s2 = "ship" + std::to_string(fHost[0][0]) + "@2";
    const std::string s3 = "ship" + std::to_string(fHost[0][1]) + "@3";
    const std::string s5 = "ship" + std::to_string(fHost[1][0]) + "@5";
    const std::string s6 = "ship" + std::to_string(fHost[1][1]) + "@6";
    std::vector<std::string> expected = {"mission@0 timer 1 in tMissionState",
                                         "team0@1 timer 1 in tWaitingState"};
    for (const std::string& who :
         {std::string("mission@0"), std::string("team0@1"), s2, s3, std::string("team1@4"), s5, s6}) {
        // The notices about leaving come before the exit hook runs, and those about entering come
        // after the enter hook. The team that changes is among the receivers and sees its own
        // change.
        expected.push_back(who + " saw team0@1 left tWaitingState");
    }
    expected.push_back("team0@1 exit tWaitingState");
    expected.push_back("team0@1 enter tAlertState");
    for (const std::string& who :
         {std::string("mission@0"), std::string("team0@1"), s2, s3, std::string("team1@4"), s5, s6}) {
        expected.push_back(who + " saw team0@1 entered tAlertState");
    }
    // The timer goes on to slot 2 only now. All notices above were delivered while the timer was
    // still being handled in slot 1, so the dispatcher has to stand being entered again during its
    // own loop.
    expected.push_back(s2 + " timer 1 in tTraceState");
    const auto traces = mNewTraces();
    // Only the beginning is compared, since the timer continues to the remaining slots afterwards.
    // The size check keeps the range taken below within the vector.
    ASSERT_GE(traces.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(traces.begin(), traces.begin() + expected.size()), expected);
}

TEST_F(SampleMission, FullStateTableAndFullRegistryIgnoreTheAddition)
{
    mStartBattle(4);
    const auto traces = mTraces(0);
    // One addition beyond the 64 is ignored, and state 63 is the last valid index. The registry
    // fills in the same way: the mission in slot 0 and 63 more make 64, and the next registration
    // gets -1.
    EXPECT_TRUE(mContains(traces, "mission states 64 of 65"));
    EXPECT_TRUE(mContains(traces, "mission in state 63"));
    EXPECT_TRUE(mContains(traces, "mission registered 63 more, then -1"));
    // The teams found no slot: their registration hooks never ran.
    EXPECT_FALSE(mContains(traces, "team0@1 enter tWaitingState"));
}

// ---- The dispatcher's work per event ------------------------------------------------------------

TEST_F(SampleMission, ADestroyedShipIsRemovedOnlyAfterEveryActorSawIt)
{
    mStartBattle();
    const std::int32_t ship = fHost[1][0];
    // The message names team 0; the ship is found in team 1 by the search over all teams.
    EXPECT_EQ(fSession.mSendEvent(mMakeShipEvent(kEvShipDestroyed, ship, 0)), 1);
    const std::string who = "ship" + std::to_string(ship) + "@5";
    std::size_t seen = 0;
    for (const std::string& trace : mNewTraces()) {
        if (trace.find(" destroyed " + who) != std::string::npos) {
            // "held" in the trace shows that the ship could still be reached through its team when
            // this actor was told; removing it earlier would break handlers that look it up.
            EXPECT_NE(trace.find(" held"), std::string::npos) << trace;
            ++seen;
        }
    }
    // Seven is the mission, two teams and four ships, the destroyed ship included.
    EXPECT_EQ(seen, 7u) << "every registered actor";
    const auto withdraw = mCommands(kCmdHailOption, fMark);
    ASSERT_EQ(withdraw.size(), 1u);
    EXPECT_EQ(withdraw[0].fShip, ship);
    EXPECT_EQ(withdraw[0].fA[1], -1);
    const auto masks = mCommands(kCmdSetEventMask, fMark);
    ASSERT_EQ(masks.size(), 1u);
    // 0x20007 without its lowest bit. The single mask command shows that the ship is not
    // subscribed to its destruction again.
    EXPECT_EQ(masks[0].fA[0], 0x20006);

    // Gone: the next event about it is dropped.
    EXPECT_EQ(fSession.mSendEvent(mMakeShipEvent(kEvShipDisengaged, ship, 1)), 0);
}

TEST_F(SampleMission, AHandlerThatClearsTheCodeKeepsTheShip)
{
    mStartBattle();
    const std::int32_t immortal = fHost[1][1];  // custom identifier 77
    EXPECT_EQ(fSession.mSendEvent(mMakeShipEvent(kEvShipDestroyed, immortal, 1)), 1);
    // The second call is the real check: had the first removed the ship, this one would return 0,
    // as it does for a ship that is gone.
    EXPECT_EQ(fSession.mSendEvent(mMakeShipEvent(kEvShipDestroyed, immortal, 1)), 1);
}

TEST_F(SampleMission, CapturedDisengagedAndDamagedKeepTheShipInStep)
{
    mStartBattle();
    const std::int32_t ship = fHost[0][0];  // removal flag 0x4000
    tShipSystemsInfo capture = mMakeShipEvent(kEvShipCaptured, ship, 0);
    // The new owner is in fA[0], while the event itself still names team 0, which holds the ship.
    capture.fA[0] = 1;
    fSession.mSendEvent(capture);
    EXPECT_TRUE(mContains(mNewTraces(), "team1@4 captured ship" + std::to_string(ship) + "@2 owner 1"));
    auto masks = mCommands(kCmdSetEventMask, fMark);
    // Delivery clears the bit of the event, 0x20007 - 0x2 = 0x20005, and the second command
    // restores it, so a later capture is reported too.
    ASSERT_EQ(masks.size(), 2u);
    EXPECT_EQ(masks[0].fA[0], 0x20005);  // cleared on delivery
    EXPECT_EQ(masks[1].fA[0], 0x20007);  // subscribed again afterwards

    std::size_t from = mNow();
    fSession.mSendEvent(mMakeShipEvent(kEvShipDisengaged, ship, 0));
    const auto stores = mCommands(kCmdShipStores, from);
    // The command comes from the ship's removal flag 0x4000, and the fields below pin down its
    // exact content.
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(stores[0].fA[0], 0);
    EXPECT_EQ(stores[0].fA[1], 2);
    EXPECT_EQ(stores[0].fA[2], -1);
    EXPECT_EQ(stores[0].fA[3], 0);
    EXPECT_EQ(stores[0].fB[0], 0);

    // Damage: queried until the host reports more than 0, then never again.
    const std::int32_t other = fHost[1][0];
    tShipSystemsInfo damaged = mMakeShipEvent(kEvShipDamaged, other, 1);
    damaged.fA[0] = fHost[0][1];
    damaged.fA[1] = 3;
    fSession.mResponder().mSetDamage(other, 0.0f);
    from = mNow();
    fSession.mSendEvent(damaged);
    fSession.mResponder().mSetDamage(other, 35.0f);
    fSession.mSendEvent(damaged);
    fSession.mSendEvent(damaged);
    // Three damage events cause two queries: the first gets 0 and so does not count, the second
    // gets 35, and the third no longer asks.
    EXPECT_EQ(mCommands(kCmdQueryDamage, from).size(), 2u);
    EXPECT_TRUE(mContains(mTraces(from), "team0@1 damaged ship" + std::to_string(other) + "@5 by ship" +
                                             std::to_string(fHost[0][1]) + "@3 kind 3"));
}

TEST_F(SampleMission, AShipConfirmedAfterTheStartIsHandedOverStartedAndRegistered)
{
    mStartBattle();
    fSession.mSendEvent(mMakeEvent(kEvCode8000));  // team 0 files script ship 50
    const std::size_t from = mNow();
    EXPECT_TRUE(fSession.mConfirmShip(0, 50, 150, -2));
    const auto traces = mTraces(from);
    ASSERT_GE(traces.size(), 3u);
    // "@-1" is a ship without a slot, so its start hook runs before it is registered. It then gets
    // slot 7, the first one after 0 to 6.
    EXPECT_EQ(std::vector<std::string>(traces.begin(), traces.begin() + 3),
              (std::vector<std::string>{"mission ship added ship150@-1", "ship150@-1 start",
                                        "ship150@7 enter tTraceState"}))
        << "handed to the mission, started, then registered into the next free slot";
    const auto masks = mCommands(kCmdSetEventMask, from);
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(masks[0].fA[0], 0x20007);
    std::size_t later = mNow();
    EXPECT_TRUE(fSession.mConfirmShip(0, 50, 150, -2));
    for (const std::string& trace : mTraces(later)) {
        EXPECT_EQ(trace.find(" enter "), std::string::npos) << "confirmed twice, registered once: " << trace;
    }
    later = mNow();
    // The call reports success even for a missing team, so the result proves nothing; the empty
    // transcript checks below show that nothing was done.
    EXPECT_TRUE(fSession.mConfirmShip(9, 1, 152, -2)) << "a team that does not exist";
    EXPECT_TRUE(mTraces(later).empty());
    EXPECT_TRUE(mCommands(kCmdSetEventMask, later).empty());
    EXPECT_TRUE(mEntries(eEntryKind::kCreate, later).empty());
}

TEST_F(SampleMission, PlayerShipChangeIsSubscribedAgainAfterDelivery)
{
    mStartBattle();
    tShipSystemsInfo changed = mMakeShipEvent(kEvPlayerShipChanged, fHost[0][1], 0);
    changed.fA[0] = fHost[0][1];
    EXPECT_EQ(fSession.mSendEvent(changed), 1);
    const auto masks = mCommands(kCmdSetEventMask, fMark);
    ASSERT_EQ(masks.size(), 2u);
    // 0x20007 without 0x20000 leaves 0x7, the state during delivery; the second command sets the
    // bit again.
    EXPECT_EQ(masks[0].fA[0], 0x7);
    EXPECT_EQ(masks[1].fA[0], 0x20007);
}

TEST_F(SampleMission, StoresReportsChooseTheirHandlerByA4)
{
    mStartBattle();
    tShipSystemsInfo report = mMakeShipEvent(kEvStoresReport, fHost[0][1], 0);
    fSession.mSendEvent(report);
    // The same record is sent twice and only this field differs, so it alone accounts for the
    // second handler being called.
    report.fA[4] = 7;
    fSession.mSendEvent(report);
    const std::string who = "ship" + std::to_string(fHost[0][1]) + "@3";
    EXPECT_TRUE(mContains(mNewTraces(), "mission@0 stores " + who));
    EXPECT_TRUE(mContains(mNewTraces(), "mission@0 stores2 " + who));
}

TEST_F(SampleMission, ATeamThatLeftIsEndedAndItsStatesSeeNothingMore)
{
    mStartBattle();
    tShipSystemsInfo left = mMakeEvent(kEvTeamLeft);
    left.fA[1] = 1;
    EXPECT_EQ(fSession.mSendEvent(left), 1);
    EXPECT_TRUE(mContains(mNewTraces(), "mission@0 team left 0 1"));
    // The mission is told about the departure, but the departed team's own states are not: they
    // are ended before the event is handed round.
    EXPECT_FALSE(mContains(mNewTraces(), "team1@4 team left 0 1"));
    const std::size_t from = mNow();
    // A general event sent afterwards shows that the end is lasting: team 0 still receives it and
    // team 1 does not.
    fSession.mSendEvent(mMakeEvent(kEvCode8000));
    EXPECT_TRUE(mContains(mTraces(from), "team0@1 code8000"));
    EXPECT_FALSE(mContains(mTraces(from), "team1@4 code8000"));
}

TEST_F(SampleMission, AuthorityGrantedReachesEveryState)
{
    mStartBattle();
    fSession.mSendEvent(mMakeEvent(kEvAuthorityGranted));
    EXPECT_TRUE(mContains(mNewTraces(), "mission@0 authority"));
    EXPECT_EQ(fSession.mRelation(0, 0), 1);
    EXPECT_EQ(fSession.mRelation(0, 1), 0);
    EXPECT_EQ(fSession.mRelation(25, 0), 0);
}

TEST_F(SampleMission, BadEventsAreDroppedBeforeAnyActorSeesThem)
{
    mStartBattle();
    struct tBad {
        const char* fWhat;
        tShipSystemsInfo fEvent;
    };
    auto timerFor = [](std::int32_t actor) {
        tShipSystemsInfo timer = mMakeEvent(kEvTimer);
        timer.fA[0] = actor;
        // The state check is left out and the timer number is an ordinary one, so a drop can only
        // be caused by the slot given.
        timer.fA[1] = -1;
        timer.fA[2] = 1;
        return timer;
    };
    auto teamLeft = [](std::int32_t team) {
        tShipSystemsInfo left = mMakeEvent(kEvTeamLeft);
        left.fA[1] = team;
        return left;
    };
    auto local = [](std::int32_t code) {
        tShipSystemsInfo event = mMakeEvent(code);
        event.fA[0] = 1;
        return event;
    };
    // The values sit at the edges: slots end at 63, -1 would mean all actors so -2 is the first
    // bad negative, and teams end at 19. Team 7 is within the range but nobody occupies it.
    const tBad bad[] = {
        {"timer for actor 64", timerFor(64)},
        {"timer for actor -2", timerFor(-2)},
        {"team 20 left", teamLeft(20)},
        {"team -1 left", teamLeft(-1)},
        {"ship event with team 20", mMakeShipEvent(kEvShipDestroyed, fHost[0][0], 20)},
        {"ship event with team -1", mMakeShipEvent(kEvShipDestroyed, fHost[0][0], -1)},
        {"ship event naming an empty slot", mMakeShipEvent(kEvShipDestroyed, fHost[0][0], 7)},
        {"ship no team holds", mMakeShipEvent(kEvShipDestroyed, 999, 0)},
        {"state change from the host", local(kEvStateChanged)},
        {"hail level from the host", local(kEvCode200000)},
        {"team created from the host", local(kEvTeamCreated)},
    };
    for (const tBad& b : bad) {
        const std::size_t from = mNow();
        // Sent raw because the host library's normal call refuses local events itself with -1, as
        // checked after the loop; the plug-in's own check would then never be reached.
        EXPECT_EQ(fSession.mSendRawEvent(b.fEvent), 0) << b.fWhat;
        EXPECT_TRUE(mTraces(from).empty()) << b.fWhat;
    }
    EXPECT_EQ(fSession.mSendEvent(local(kEvStateChanged)), -1) << "the host library refuses local events";
    // The ship named above is still there.
    EXPECT_EQ(fSession.mSendEvent(mMakeShipEvent(kEvShipDisengaged, fHost[0][0], 0)), 1);
}

// ---- Rebuild and unload -------------------------------------------------------------------------

TEST_F(SampleMission, RebuildingClearsTheRegistryAndUnloadEndsTheActors)
{
    mStartBattle();
    // Deletes the mission with its teams and ships while they are registered. Entries left in the
    // registry would point at deleted actors, and the timer sent to all slots below would reach
    // them.
    fSession.mCreateScript();
    std::size_t from = mNow();
    tShipSystemsInfo timer = mMakeEvent(kEvTimer);
    timer.fA[0] = -1;
    timer.fA[1] = -1;
    fSession.mSendEvent(timer);
    EXPECT_TRUE(mTraces(from).empty()) << "no actor of the deleted mission is left in the registry";

    mStartBattle();
    from = mNow();
    EXPECT_TRUE(fSession.mUnload());
    // The teams' destructors cancel their timers while the plug-in unloads.
    EXPECT_EQ(mCommands(kCmdRequestTimer, from).size(), 4u);
    // Each team leaves its state as it goes (the actor is only a tActor by then).
    std::size_t exits = 0;
    for (const std::string& trace : mTraces(from)) {
        // Only the end of the trace is searched for, without a team name, because the actor's
        // derived part is already destroyed when the state is left.
        exits += trace.find(" exit tWaitingState") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(exits, 2u);
}

}  // namespace
}  // namespace nSampleTest

int main(int argc, char** argv)
{
    // GoogleTest takes its own options out of argv first, so what remains at index 1 is the
    // plug-in's path and not a test option.
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        gPluginPath = argv[1];
    }
    return RUN_ALL_TESTS();
}

// Stands after main but still runs, because TEST registers itself during static initialisation,
// before main is entered. It loads a plug-in of its own by a fixed name, so the path given on the
// command line does not affect it.
TEST(UnloadOrder, AMissionRecordIsDestroyedAfterTheInterfaceDeletedTheMission)
{
    // Missions write their record files from such globals: the mission must be gone by then, on
    // either loader, whatever the link order.
    std::remove("UnloadOrder.txt");
    {
        // The inner block destroys the session before the file is opened, so nothing of the
        // plug-in is still at work when the result is read.
        nHost::tSession session;
        ASSERT_TRUE(session.mLoad("UnloadOrder.scr")) << session.mError();
        ASSERT_NE(session.mMissionSpec(), nullptr);
        ASSERT_TRUE(session.mUnload());
    }
    std::FILE* file = std::fopen("UnloadOrder.txt", "r");
    ASSERT_NE(file, nullptr);
    char line[64] = {};
    // fgets keeps the line break, which is why the expected text ends with one. The file is closed
    // and removed before the comparison, so a wrong text does not leave it behind.
    ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
    std::fclose(file);
    std::remove("UnloadOrder.txt");
    EXPECT_STREQ(line, "mission deleted first\n");
}
