// Ships, ship requests and teams through the headless host: the fields, cells, flags and script
// identifiers of named and generated requests, formation groups and start slots, refused requests,
// ships the host supplies, confirmation, and the rules that keep a ship in play.
#include "SampleFixture.h"

#include "Ship/ShipRequest.h"

namespace nSampleTest {
namespace {

// The ship requests the host received since a mark.
class Ships : public SampleMission {
protected:
    // Copies: the transcript grows (and moves its entries) with every exchange.
    std::vector<nHost::tEntry> mCreates(std::size_t from) const
    {
        std::vector<nHost::tEntry> creates;
        for (const nHost::tEntry* entry : mEntries(eEntryKind::kCreate, from)) {
            creates.push_back(*entry);
        }
        return creates;
    }

    // The class identifier the sample mission's own ships are requested with.
    std::int32_t mSampleShipClass() const
    {
        const auto creates = mCreates(0);
        return creates.empty() ? -1 : static_cast<std::int32_t>(creates.front().mNumber("classID"));
    }

    static std::vector<std::int32_t> mCells(const nHost::tEntry& create)
    {
        return {static_cast<std::int32_t>(create.mNumber("startColumn")),
                static_cast<std::int32_t>(create.mNumber("startRow")),
                static_cast<std::int32_t>(create.mNumber("secondColumn")),
                static_cast<std::int32_t>(create.mNumber("secondRow"))};
    }

    // The last trace that starts with "counts <team>:".
    std::string mCounts(std::int32_t team)
    {
        const std::size_t from = mNow();
        mCommand({kTraceCounts});
        const std::string prefix = "counts " + std::to_string(team) + ":";
        for (const std::string& trace : mTraces(from)) {
            if (trace.compare(0, prefix.size(), prefix) == 0) {
                return trace;
            }
        }
        return "no team " + std::to_string(team);
    }
};

// ---- Named and generated requests ---------------------------------------------------------------

struct tNamedCase {
    const char* fWhat;
    std::int32_t fTeam;
    std::int32_t fSlot;
    std::int32_t fCustom;
    std::int32_t fFlags;
    std::vector<std::int32_t> fCells;     // as the mission gives them, 1-based
    std::vector<std::int32_t> fExpected;  // as the host receives them, 0-based
    std::int32_t fExpectedFlags;
};

TEST_F(Ships, NamedRequestsCarryTheirFieldsCellsAndScriptIdentifiers)
{
    mStartBattle(kModeNormal, 3);
    const tNamedCase cases[] = {
        {"slot 20 raises cells below 1", 2, 20, 7, 0x1001, {0, 0, -1, -1}, {0, 0, 0, 0}, 0x1001},
        {"another slot keeps the cells; after the start it gets group 0x90",
         2,
         3,
         -1,
         0x1001,
         {0, 0, -1, -1},
         {-1, -1, -2, -2},
         0x1091},
        {"slot 20 with every cell given", 2, 20, 3, 0, {5, 7, 9, 2}, {4, 6, 8, 1}, 0},
        {"a slot without the group bit", 2, 3, 3, 0x4000, {2, 2, 3, 3}, {1, 1, 2, 2}, 0x4090},
        {"a human team's request", 0, 20, 1, 0x2000, {3, 4, 0, 9}, {2, 3, 2, 8}, 0x2000},
    };
    std::int32_t accepted[3] = {2, 2, 0};  // ships each team already has
    for (const tNamedCase& c : cases) {
        const std::size_t from = mNow();
        mCommand({kNamedRequest, c.fTeam, c.fSlot, c.fCustom, c.fFlags},
                 {c.fCells[0], c.fCells[1], c.fCells[2], c.fCells[3], 250});
        const auto creates = mCreates(from);
        ASSERT_EQ(creates.size(), 1u) << c.fWhat;
        const nHost::tEntry& r = creates[0];
        EXPECT_EQ(r.mText("design"), "Sample Design") << c.fWhat;
        EXPECT_EQ(r.mText("shipName"), "Named One") << c.fWhat;
        EXPECT_EQ(r.mNumber("maxHullClass"), -1) << c.fWhat;
        EXPECT_EQ(mCells(r), c.fExpected) << c.fWhat;
        EXPECT_EQ(r.mNumber("team"), c.fTeam) << c.fWhat;
        EXPECT_EQ(r.mNumber("scriptID"), c.fTeam * kStride + 1 + accepted[c.fTeam]) << c.fWhat;
        EXPECT_EQ(r.mNumber("existing"), 0) << c.fWhat;
        EXPECT_EQ(r.mNumber("customID"), c.fCustom) << c.fWhat;
        EXPECT_EQ(r.mNumber("classID"), mSampleShipClass()) << c.fWhat;
        EXPECT_EQ(r.mNumber("human"), c.fTeam == 0 ? 1 : 0) << c.fWhat;
        EXPECT_EQ(r.mNumber("flags"), c.fExpectedFlags) << c.fWhat;
        EXPECT_EQ(r.mNumber("recordValue"), 250) << c.fWhat;
        EXPECT_EQ(r.mNumber("startSlot"), c.fSlot) << c.fWhat;
        EXPECT_EQ(r.mNumber("minHullClass"), 0) << c.fWhat;
        EXPECT_EQ(r.mNumber("race"), c.fTeam) << c.fWhat << ": the team's own race";
        EXPECT_EQ(r.mNumber("generation"), 0) << c.fWhat;
        EXPECT_EQ(r.mNumber("valueBudget"), 0) << c.fWhat;
        EXPECT_TRUE(mContains(mTraces(from), "named request 1")) << c.fWhat;
        ++accepted[c.fTeam];
    }

    // Confirmation: every new ship is subscribed to exactly destroyed, captured, disengaged and
    // player ship changed.
    const std::size_t from = mNow();
    fSession.mConfirmCreatedShips();
    const auto masks = mCommands(kCmdSetEventMask, from);
    ASSERT_EQ(masks.size(), 5u);
    for (const auto& mask : masks) {
        EXPECT_EQ(mask.fA[0], 0x20007);
    }
}

TEST_F(Ships, GeneratedShipsOfOneCallStandOnTheSpiralAroundTheFirstCell)
{
    mStartBattle(kModeNormal, 3);
    // Eleven ships at column 5, row 5; the second cells (-1, -1) follow the first.
    std::size_t from = mNow();
    mCommand({kGroupRequest, 2, 11, 20, 0x1001}, {5, 5, -1, -1, 300});
    const std::int32_t offsets[11][2] = {{0, 0},  {0, -1}, {1, -1},  {1, 0},   {1, 1}, {0, 1},
                                         {-1, 1}, {-1, 0}, {-1, -1}, {-1, -2}, {0, -2}};
    auto creates = mCreates(from);
    ASSERT_EQ(creates.size(), 11u);
    for (std::size_t k = 0; k < 11; ++k) {
        const nHost::tEntry& r = creates[k];
        const std::int32_t column = 4 + offsets[k][0];
        const std::int32_t row = 4 + offsets[k][1];
        EXPECT_EQ(mCells(r), (std::vector<std::int32_t>{column, row, column, row})) << "ship " << k;
        EXPECT_EQ(r.mNumber("scriptID"), 2 * kStride + 1 + static_cast<std::int32_t>(k));
        EXPECT_EQ(r.mText("design"), "");
        EXPECT_EQ(r.mNumber("maxHullClass"), kClassHeavyCruiser);
        EXPECT_EQ(r.mNumber("minHullClass"), kClassFrigate);
        EXPECT_EQ(r.mNumber("generation"), 15);
        EXPECT_EQ(r.mNumber("valueBudget"), 300);
        EXPECT_EQ(r.mNumber("customID"), 5) << "one custom identifier for the whole call";
        EXPECT_EQ(r.mNumber("flags"), 0x1001) << "slot 20 leaves the flags alone";
        EXPECT_EQ(r.mNumber("startSlot"), 20);
    }

    // Near the corner the cells left of or above the map stand on column or row 1.
    from = mNow();
    mCommand({kGroupRequest, 2, 3, 20, 0}, {1, 1, -1, -1, 100});
    creates = mCreates(from);
    ASSERT_EQ(creates.size(), 3u);
    EXPECT_EQ(mCells(creates[0]), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(mCells(creates[1]), (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(mCells(creates[2]), (std::vector<std::int32_t>{1, 0, 1, 0}));

    // Twelve ships or none at all: nothing is requested.
    from = mNow();
    mCommand({kGroupRequest, 2, 12, 20, 0}, {5, 5, -1, -1, 100});
    mCommand({kGroupRequest, 2, 0, 20, 0}, {5, 5, -1, -1, 100});
    mCommand({kGroupRequest, 2, -3, 20, 0}, {5, 5, -1, -1, 100});
    EXPECT_TRUE(mCreates(from).empty());
}

TEST_F(Ships, RequestsForStartSlotsGetFormationGroupsAndTheSlotsLetters)
{
    // Team 2 requests before it starts: named ships for slots 2, 4, 5 and 6, then generated
    // groups from slot 0 (at the letters G and g of the chosen map) and from slot 18.
    mStartBattle(kModeGroups, 3);
    std::vector<nHost::tEntry> team2;
    for (const nHost::tEntry& create : mCreates(0)) {
        if (create.mNumber("team") == 2) {
            team2.push_back(create);
        }
    }
    struct tExpected {
        std::int32_t fSlot;
        std::int32_t fFlags;
    };
    const tExpected expected[] = {
        {2, 0x1091}, {2, 0x1011}, {2, 0x1021},  // the first of a slot gets 0x90, the next 0x10, 0x20
        {4, 0x1091},                            // another slot starts again at 0x90
        {5, 0x1031}, {5, 0xB0},                 // a group asked for is kept; no group bit: 0x90 added
        {6, 0x1091}, {6, 0x1011}, {6, 0x1021}, {6, 0x1031}, {6, 0x1041}, {6, 0x1051},
        {6, 0x1061}, {6, 0x1071}, {6, 0x1001}, {6, 0x1091},  // the ninth gets group 0, the tenth 0x90 again
        {0, 0x1091}, {1, 0x1091}, {2, 0x1031},               // one call: slot 0, then the slots after it
        {18, 0x91},  {19, 0x91},  {19, 0x11},                // a group never runs past slot 19
    };
    ASSERT_EQ(team2.size(), sizeof expected / sizeof expected[0]);
    for (std::size_t i = 0; i < team2.size(); ++i) {
        EXPECT_EQ(team2[i].mNumber("startSlot"), expected[i].fSlot) << "request " << i;
        EXPECT_EQ(team2[i].mNumber("flags"), expected[i].fFlags) << "request " << i;
        EXPECT_EQ(team2[i].mNumber("scriptID"), 2 * kStride + 1 + static_cast<std::int32_t>(i))
            << "request " << i;
    }
    // Named requests for a slot keep their cells; the group stands at slot 0's letters (G at
    // column 5, row 2 of the chosen map; no g), whatever slot each ship gets.
    EXPECT_EQ(mCells(team2[0]), (std::vector<std::int32_t>{-1, -1, -2, -2}));
    for (std::size_t i = 16; i < 19; ++i) {
        EXPECT_EQ(mCells(team2[i]), (std::vector<std::int32_t>{4, 1, -2, -2})) << "request " << i;
    }
    EXPECT_EQ(mCells(team2[19]), (std::vector<std::int32_t>{-2, -2, -2, -2})) << "no letter for slot 18";

    // After the start every request for a slot gets 0x90 added, even one that asks for a group.
    const std::size_t from = mNow();
    mCommand({kNamedRequest, 2, 7, -1, 0x1031}, {1, 1, 1, 1, 0});
    const auto late = mCreates(from);
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].mNumber("flags"), 0x10B1);
}

// ---- Refused requests ---------------------------------------------------------------------------

TEST_F(Ships, ARefusedRequestLeavesNoShipAndKeepsTheScriptIdentifier)
{
    mStartBattle(kModeNormal, 3);
    nHost::tCreateAnswer refuse;
    refuse.fHullClass = kNoClassType;
    fSession.mResponder().mQueueCreateAnswer(refuse);
    std::size_t from = mNow();
    mCommand({kNamedRequest, 2, 20, -1, 0}, {1, 1, 1, 1, 0});
    EXPECT_TRUE(mContains(mTraces(from), "named request 0"));
    ASSERT_EQ(mCreates(from).size(), 1u);
    EXPECT_EQ(mCreates(from)[0].mNumber("hostID"), 0) << "the host created nothing";

    // A class the registry does not know is refused before the host is asked.
    from = mNow();
    mCommand({kUnlistedRequest, 2});
    EXPECT_TRUE(mContains(mTraces(from), "unlisted request 0"));
    EXPECT_TRUE(mCreates(from).empty());

    // Neither used up a script identifier.
    from = mNow();
    mCommand({kNamedRequest, 2, 20, -1, 0}, {1, 1, 1, 1, 0});
    ASSERT_EQ(mCreates(from).size(), 1u);
    EXPECT_EQ(mCreates(from)[0].mNumber("scriptID"), 2 * kStride + 1);
    fSession.mConfirmCreatedShips();
    EXPECT_EQ(mCounts(2), "counts 2: play 1 owned 1 custom5 0 confirmed 1");
}

TEST_F(Ships, OperationFiveCreatesAShipTheScriptDidNotKnowUnlessTheHostRefuses)
{
    mStartBattle();
    const std::int32_t sampleClass = mSampleShipClass();

    // Accepted: the team builds the existing ship's request itself and confirms the ship.
    std::size_t from = mNow();
    EXPECT_TRUE(fSession.mConfirmShip(1, kStride + 40, 300, sampleClass));
    auto creates = mCreates(from);
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0].mNumber("existing"), 1);
    EXPECT_EQ(creates[0].mNumber("hostID"), 300);
    EXPECT_EQ(creates[0].mNumber("scriptID"), kStride + 40);
    EXPECT_EQ(creates[0].mNumber("classID"), sampleClass);
    EXPECT_EQ(creates[0].mNumber("startSlot"), 20);
    EXPECT_EQ(creates[0].mText("shipName"), "");
    EXPECT_EQ(mCells(creates[0]), (std::vector<std::int32_t>{-1, -1, -1, -1}));
    auto masks = mCommands(kCmdSetEventMask, from);
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(masks[0].fShip, 300);
    EXPECT_EQ(masks[0].fA[0], 0x20007);
    auto traces = mTraces(from);
    ASSERT_GE(traces.size(), 3u);
    EXPECT_EQ(traces[0], "mission ship added ship300@-1");
    EXPECT_EQ(traces[1], "ship300@-1 start");
    EXPECT_EQ(traces[2], "ship300@7 enter tTraceState");
    const nHost::tHostShip* host = fSession.mShips().mFind(300);
    ASSERT_NE(host, nullptr) << "the host keeps the identifier it gave";
    EXPECT_TRUE(host->fConfirmed);

    // Refused by the host (hull class -1): nothing is confirmed.
    nHost::tCreateAnswer refuse;
    refuse.fHullClass = kNoClassType;
    fSession.mResponder().mQueueCreateAnswer(refuse);
    from = mNow();
    EXPECT_TRUE(fSession.mConfirmShip(1, kStride + 41, 301, sampleClass));
    EXPECT_EQ(mCreates(from).size(), 1u);
    EXPECT_TRUE(mCommands(kCmdSetEventMask, from).empty());
    EXPECT_TRUE(mTraces(from).empty());

    // A class identifier the registry does not know: the host is not even asked.
    from = mNow();
    EXPECT_TRUE(fSession.mConfirmShip(1, kStride + 42, 302, 9999));
    EXPECT_TRUE(mCreates(from).empty());
    EXPECT_TRUE(mCommands(kCmdSetEventMask, from).empty());
}

// ---- Ships the host supplies --------------------------------------------------------------------

TEST_F(Ships, HostSuppliedShipsAreNamedRequestsOfThePlainShipClass)
{
    tMissionSpec* spec = fSession.mMissionSpec();
    ASSERT_NE(spec, nullptr);
    tMissionSetup setup = mSetupRecord();
    setup.fAuthority = 1;
    fSession.mSetup(setup);
    for (std::int32_t team = 0; team < 2; ++team) {
        tTeamRecord record;
        record.fTeamIndex = team;
        record.fRace = team + 3;
        record.fClassID = spec->fTeamSpecs[0]->fClassKey;
        fSession.mAddTeam(record);
    }
    std::size_t from = mNow();
    EXPECT_TRUE(fSession.mSupplyShip(1, "Host Design", "Host Ship", kClassDestroyer, 150));
    EXPECT_FALSE(fSession.mSupplyShip(6, "Host Design", "Nobody's", kClassDestroyer, 150)) << "no team 6";
    tShipRecord unnamed;  // null names become empty ones
    unnamed.fTeamIndex = 0;
    EXPECT_TRUE(fSession.mAddShip(unnamed));
    auto creates = mCreates(from);
    ASSERT_EQ(creates.size(), 2u);
    const nHost::tEntry supplied = creates[0];
    EXPECT_EQ(supplied.mText("design"), "Host Design");
    EXPECT_EQ(supplied.mText("shipName"), "Host Ship");
    EXPECT_EQ(supplied.mNumber("startSlot"), 1) << "the record's team index";
    EXPECT_EQ(mCells(supplied), (std::vector<std::int32_t>{-1, -1, -2, -2}));
    EXPECT_EQ(supplied.mNumber("flags"), 0x1091);
    EXPECT_EQ(supplied.mNumber("recordValue"), 150);
    EXPECT_EQ(supplied.mNumber("customID"), -1);
    EXPECT_EQ(supplied.mNumber("race"), 4);
    EXPECT_EQ(supplied.mNumber("scriptID"), kStride + 1);
    EXPECT_EQ(supplied.mNumber("hullClass"), kClassDestroyer);
    EXPECT_EQ(supplied.mNumber("value"), 150);
    EXPECT_EQ(supplied.mText("name"), "Host Ship");
    EXPECT_EQ(creates[1].mText("design"), "");
    EXPECT_EQ(creates[1].mText("shipName"), "");
    const std::int32_t plainClass = static_cast<std::int32_t>(supplied.mNumber("classID"));
    EXPECT_GE(plainClass, 0) << "created through the class registry";
    EXPECT_EQ(creates[1].mNumber("classID"), plainClass);

    // The team's own ships follow with the next script identifiers and the mission's ship class.
    from = mNow();
    fSession.mPrepareStart();
    creates = mCreates(from);
    ASSERT_EQ(creates.size(), 4u);
    EXPECT_EQ(creates[2].mNumber("scriptID"), kStride + 2);
    EXPECT_NE(creates[2].mNumber("classID"), plainClass);
    fSession.mConfirmCreatedShips();
    // The supplied ships are plain ships: registered at the start, but without the sample
    // ship's start hook.
    const std::int32_t suppliedHost = static_cast<std::int32_t>(supplied.mNumber("hostID"));
    for (const std::string& trace : mTraces(from)) {
        EXPECT_NE(trace, "ship" + std::to_string(suppliedHost) + "@-1 start") << trace;
        EXPECT_EQ(trace.find("ship" + std::to_string(suppliedHost) + "@"), std::string::npos) << trace;
    }
    // Slots: mission, team 0 with its plain ship and two sample ships, team 1 with the supplied one.
    const std::int32_t sampleHost = static_cast<std::int32_t>(creates[2].mNumber("hostID"));
    EXPECT_TRUE(mContains(mTraces(from), "ship" + std::to_string(sampleHost) + "@7 start"));
}

// ---- Confirmation after the start ---------------------------------------------------------------

TEST_F(Ships, AShipOfATeamThatHasNotStartedWaitsForItsTeam)
{
    mStartBattle();
    // A team the host adds after the start has not been started.
    tTeamRecord record;
    record.fTeamIndex = 3;
    record.fRace = 2;
    record.fClassID = fTeamClass;
    fSession.mAddTeam(record);
    const std::size_t from = mNow();
    EXPECT_TRUE(fSession.mConfirmShip(3, 3 * kStride + 1, 400, mSampleShipClass()));
    EXPECT_EQ(mTraces(from), (std::vector<std::string>{"mission ship added ship400@-1"}))
        << "handed to the mission, neither started nor registered";
    ASSERT_EQ(mCommands(kCmdSetEventMask, from).size(), 1u);
    EXPECT_EQ(mCommands(kCmdSetEventMask, from)[0].fA[0], 0x20007);
}

// ---- In play --------------------------------------------------------------------------------------

TEST_F(Ships, CapturedDisengagedAndDestroyedShipsLeavePlayAsTheirFlagsSay)
{
    mStartBattle(kModeNormal, 3);
    EXPECT_EQ(mCounts(0), "counts 0: play 2 owned 2 custom5 0 confirmed 1");
    EXPECT_EQ(mCounts(1), "counts 1: play 2 owned 2 custom5 0 confirmed 1");

    // Team 1's first ship is captured by team 0: it stays in play for its new owner and in team
    // 1's list; its flags (0x4000 only) do not take it out of play.
    std::size_t from = mNow();
    EXPECT_EQ(fSession.mCaptureShip(fHost[1][0], 0), 1);
    EXPECT_TRUE(mCommands(kCmdShipStores, from).empty());
    EXPECT_EQ(mCounts(0), "counts 0: play 2 owned 3 custom5 0 confirmed 1");
    EXPECT_EQ(mCounts(1), "counts 1: play 2 owned 1 custom5 0 confirmed 1");

    // Team 0's first ship disengages; its flag 0x4000 has the host take it out of play.
    from = mNow();
    EXPECT_EQ(fSession.mDisengageShip(fHost[0][0]), 1);
    const auto stores = mCommands(kCmdShipStores, from);
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(stores[0].fShip, fHost[0][0]);
    EXPECT_TRUE(fSession.mShips().mFind(fHost[0][0])->fRemoved);
    EXPECT_EQ(mCounts(0), "counts 0: play 1 owned 2 custom5 0 confirmed 1");

    // Team 0's second ship (no removal flags) disengages too: out of play, but nothing is sent.
    from = mNow();
    EXPECT_EQ(fSession.mDisengageShip(fHost[0][1]), 1);
    EXPECT_TRUE(mCommands(kCmdShipStores, from).empty());
    EXPECT_EQ(mCounts(0), "counts 0: play 0 owned 1 custom5 0 confirmed 1");

    // A ship requested with 0x2000 is taken out of play when captured.
    from = mNow();
    mCommand({kNamedRequest, 2, 20, -1, 0x2000}, {1, 1, 1, 1, 0});
    fSession.mConfirmCreatedShips();
    const std::int32_t boarded = static_cast<std::int32_t>(mCreates(from)[0].mNumber("hostID"));
    from = mNow();
    EXPECT_EQ(fSession.mCaptureShip(boarded, 1), 1);
    ASSERT_EQ(mCommands(kCmdShipStores, from).size(), 1u);
    EXPECT_EQ(mCommands(kCmdShipStores, from)[0].fShip, boarded);
    EXPECT_EQ(mCounts(2), "counts 2: play 1 owned 0 custom5 0 confirmed 1")
        << "the script leaves the rest to the host";

    // Two generated ships (custom identifier 5); one is destroyed and leaves the team's list.
    from = mNow();
    mCommand({kGroupRequest, 2, 2, 20, 0}, {3, 3, -1, -1, 100});
    fSession.mConfirmCreatedShips();
    EXPECT_EQ(mCounts(2), "counts 2: play 3 owned 2 custom5 2 confirmed 1");
    EXPECT_EQ(fSession.mDestroyShip(static_cast<std::int32_t>(mCreates(from)[0].mNumber("hostID"))), 1);
    EXPECT_EQ(mCounts(2), "counts 2: play 2 owned 1 custom5 1 confirmed 1");

    // Team 1 leaves: none of the ships it owns is in play any more; the ship team 0 captured from
    // it still is.
    mTeamLeaves(1);
    EXPECT_EQ(mCounts(1), "counts 1: play 1 owned 0 custom5 0 confirmed 1");
    EXPECT_EQ(mCounts(0), "counts 0: play 0 owned 1 custom5 0 confirmed 1");
}

// ---- Ship commands ------------------------------------------------------------------------------

TEST_F(Ships, ShipOrdersCommandsAndHailOptionsCarryTheirFields)
{
    mStartBattle();
    const std::int32_t ship = fHost[0][0];
    const std::int32_t target = fHost[1][0];
    const std::size_t from = mNow();
    mCommand({kShipCommands, ship, target});
    struct tExpected {
        std::int32_t fCode;
        std::vector<std::int32_t> fA;
        std::int32_t fB0;
        const char* fWide;
    };
    const tExpected expected[] = {
        {kCmdShipOrder, {1, 0, 0, 0, 0}, 0, ""},
        {kCmdShipOrder, {0, 11, target, 0, 0}, 0, ""},
        {kCmdShipOrder, {6, 12, target, 0, 0}, 0, ""},
        {kCmdShipOrder, {7, 13, target, 0, 0}, 0, ""},
        {kCmdShipOrder, {8, 3, 0xFF, 0, 0}, 0, ""},
        {kCmdGameRequest, {1, 0, 0, 0, 0}, 0, ""},
        {kCmdShipSystem, {4, 9, 0, 0, 0}, 0, ""},
        {kCmdShipStores, {0, 2, 2, 1, 0}, 30, ""},
        {kCmdShipStores, {1, 2, 6, 7, 8}, 0, ""},
        {kCmdShipStores, {1, 3, 9, 0, 0}, 0, ""},
        {kCmdShipStores, {1, 4, 10, 0, 0}, 0, ""},
        {kCmdHailOption, {1, 4, 55, 2, 0}, 0, "Hold the line"},
        {kCmdHailOption, {1, 500, 2, 1, 0}, 0, ""},
        {kCmdHailOption, {0, 4, -1, 0, 0}, 0, ""},
        {kCmdSetEventMask, {0x20087, 0, 0, 0, 0}, 0, ""},
        {kCmdSetEventMask, {0x20087, 0, 0, 0, 0}, 0, ""},
        {kCmdSetPlayerShip, {-1, 0, 0, 0, 0}, 0, ""},
    };
    std::vector<nHost::tMessageFields> sent;
    for (const nHost::tEntry* entry : mEntries(eEntryKind::kCmd, from)) {
        sent.push_back(entry->fMessage);
    }
    ASSERT_EQ(sent.size(), sizeof expected / sizeof expected[0]);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].fCode, expected[i].fCode) << "message " << i;
        EXPECT_EQ(sent[i].fShip, ship) << "message " << i;
        EXPECT_EQ(std::vector<std::int32_t>(sent[i].fA, sent[i].fA + 5), expected[i].fA) << "message " << i;
        EXPECT_EQ(sent[i].fB[0], expected[i].fB0) << "message " << i;
        EXPECT_EQ(sent[i].fWide, expected[i].fWide) << "message " << i;
    }
    // Team 0 is human: it takes the ship as its player ship.
    EXPECT_TRUE(mContains(mTraces(from), "player ship of 0: ship" + std::to_string(ship) + "@2"));

    // A computer team's ship is made the player's ship, but the team records nothing.
    const std::size_t later = mNow();
    mCommand({kShipCommands, target, ship});
    EXPECT_TRUE(mContains(mTraces(later), "player ship of 1: none"));

    // The player ship is destroyed: the team no longer names it (its object is gone).
    fSession.mDestroyShip(ship);
    const std::size_t gone = mNow();
    mCommand({kTracePlayerShip, 0});
    EXPECT_EQ(mTraces(gone), std::vector<std::string>{"player ship of 0: none"});
}

TEST_F(Ships, MovesSubscribeTheHostToTheEventsThatAnswerThem)
{
    mStartBattle();
    const std::int32_t ship = fHost[0][0];
    mCommand({kMoves, ship, 5, 7, fHost[1][0]});
    // The plug-in sent no kCmdSetEventMask: the host took the mask from each move.
    EXPECT_EQ(fSession.mShips().mFind(ship)->fEventMask, 0x20007 | 0x10 | 0x8 | 0x6000);
    for (const std::int32_t code :
         {kEvShipReachedCell, kEvShipArrived, kEvTractorLocked, kEvTractorReleased}) {
        EXPECT_GT(fSession.mSendShipEvent(mMakeShipEvent(code, ship, 0)), 0) << nCodes::mEventName(code);
    }
}

}  // namespace
}  // namespace nSampleTest
