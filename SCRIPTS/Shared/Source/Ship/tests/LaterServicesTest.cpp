// The later framework services against a host callback that records every message and answers
// queries: each operation's message exactly as built, the answers read back, the map size and the
// exact-class test. A small mission of this file supplies the data the framework reads.
#include "Actor/ActorRegistry.h"
#include "Actor/State.h"
#include "ClassRegistry/ClassAllocator.h"
#include "ClassRegistry/DynamicAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/MissionSetup.h"
#include "Interface/ScriptInterface.h"
#include "Network/NetMsgClass.h"
#include "Interface/TeamRecord.h"
#include "Script/BattleScope.h"
#include "Script/Script.h"
#include "Ship/ShipInfo.h"
#include "Ship/ShipRequest.h"
#include "Spec/MapVariant.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// ---- Mission data of this test program ------------------------------------------------------------

const char* const kMissionTexts[] = {"Services", "Shield Arc", ""};
// Has to match the array above. The cases rely on both sides of it: index 2 is a text that exists
// but is empty, index 99 lies past the end.
const std::int32_t kMissionTextCount = 3;

// Counts Ghost as well, which has a name here but no block in kMapTextLines; that is how a variant
// without a header comes about.
const std::int32_t kMapVariantCount = 3;
const char* const kMapVariantNames[] = {"Small", "Wide", "Ghost"};

// One map row of 30 cells between two bars. The Wide grid uses it eleven times, six above the
// inner ruler and five below.
#define MISSION_ROW30 "   |..............................|"
// A title line, then one block for each drawn variant, from its "// Services <name>" header to
// "///", and a null pointer at the end. Small is 6 cells wide and 2 high, with G in column 3 of
// row 2. Its \xE9 has the high bit set; the escape ends at the following dot because a dot is no
// hexadecimal digit.
const char* const kMapTextLines[] = {
    "Services",
    "// Services Small",
    " +____1_+",
    " |......|",
    " |..G.\xE9.|",
    " +------+",
    "  123456",
    "///",
    "// Services Wide",
    "   +____1____+____2____+____3____+",
    MISSION_ROW30,
    MISSION_ROW30,
    MISSION_ROW30,
    MISSION_ROW30,
    MISSION_ROW30,
    MISSION_ROW30,
    "   +----+----+----+----+----+----+",
    MISSION_ROW30,
    MISSION_ROW30,
    MISSION_ROW30,
    MISSION_ROW30,
    MISSION_ROW30,
    "   |.............................G",  // the last row: no closing bar, 30 cells to the end
    "   +------------------------------+",
    "    123456789012345678901234567890",
    "///",
    "///",
    nullptr,
};
#undef MISSION_ROW30

namespace {

// The record's variant as the mission saw it when asked to choose.
std::int32_t gVariantWhenAsked = -99;

// A value of one battle, and what the mission's constructor found of it.
tBattleScoped<std::int32_t> gBattleValue{5};
// Starts at a value gBattleValue does not start with, so that reading 5 here later proves the
// mission's constructor ran and what it saw.
std::int32_t gValueAtBuild = -1;

// The mission that CreateMissionScript hands to the framework. It reports back through file-level
// variables, because the tests reach it only through gScriptInterface and hold no pointer to it.
class tServicesMission : public tScript {
public:
    // Reads the battle value while the mission is being built. Had the value been reset only after
    // construction, this copy would still show what the previous battle left.
    tServicesMission() { gValueAtBuild = *gBattleValue; }
    std::int32_t mChooseMapVariant(const tMissionSetup& setup) override
    {
        // Keeps the request exactly as the record holds it at this moment, before the answer below
        // can replace it.
        gVariantWhenAsked = setup.fMapVariant;
        return 2;  // 1-based: Wide
    }
    void mOnShipAdded(tShipInfo*) override {}
    void mFillMissionSpec(tMissionSpec&) override {}
    // Differs from the framework's 0, so the ScriptValue test can tell this override from the base
    // class answer.
    std::int32_t mGetScriptValue() const override { return 2; }
};

// A mission that keeps the framework's constant.
class tPlainMission : public tScript {
public:
    std::int32_t mChooseMapVariant(const tMissionSetup&) override { return 1; }
    void mOnShipAdded(tShipInfo*) override {}
    void mFillMissionSpec(tMissionSpec&) override {}
};

}  // namespace

// Stands outside the unnamed namespace so that it has external linkage and the framework can link
// to it. The caller receives a new object on each call; nothing in these tests deletes it.
tScript* CreateMissionScript()
{
    return new tServicesMission;
}

namespace {

// ---- The host's side ------------------------------------------------------------------------------

std::vector<tShipSystemsInfo> gSent;
// Plays the host's side of a query by changing the message in place. While it is empty, a message
// comes back to the sender as it was sent.
std::function<void(tShipSystemsInfo&)> gAnswer;

// The answer is applied before the copy is stored, so gSent shows a message as the sender sees it
// afterwards. Expected query messages therefore contain the answer too: a query of system 4
// answered with 33 is recorded as a = {4, 0, 33}.
void MISSION_CALLBACK mRecord(tShipSystemsInfo* message)
{
    if (gAnswer) {
        gAnswer(*message);
    }
    gSent.push_back(*message);
}

// Gives the bit pattern of a 32-bit real, the form in which reals stand in the integer b words:
// 0.5 becomes 0x3F000000 and -2.5 becomes 0xC0200000. Copying the bytes avoids both a numeric
// conversion and an aliasing violation.
std::int32_t mBits(float value)
{
    std::int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// What one message must hold; every field is compared.
struct tExpected {
    std::int32_t fCode;
    std::int32_t fColumn;
    std::int32_t fRow;
    std::vector<std::int32_t> fA;  // the rest 0
    // The b words, with reals written through mBits; like the a words, those left out are expected
    // to be 0.
    std::vector<std::int32_t> fB;
    const char* fNarrow;  // null: no narrow text
    // Null stands for an empty wide text. Unlike the narrow text, an absent wide text and an empty
    // one are not told apart.
    const char* fWide;
};

// Compares one recorded message with its expectation. The ship is a separate argument because it
// is the same for a whole table: 101 for messages of the fixture's ship, 0 for those of the
// roster. The sender's team is expected to be 0 throughout.
void mExpectMessage(const tShipSystemsInfo& sent, const tExpected& expected, std::int32_t ship,
                    const std::string& what)
{
    EXPECT_EQ(sent.fCode, expected.fCode) << what;
    EXPECT_EQ(sent.fShip, ship) << what;
    EXPECT_EQ(sent.fTeam, 0) << what;
    EXPECT_EQ(sent.fColumn, expected.fColumn) << what;
    EXPECT_EQ(sent.fRow, expected.fRow) << what;
    // Walks all five a and b words, not just the listed ones, so a stray value in an unused word
    // fails too. The index is checked against the list's length before the list is read.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(sent.fA[i], i < expected.fA.size() ? expected.fA[i] : 0) << what << " a" << i;
        EXPECT_EQ(sent.fB[i], i < expected.fB.size() ? expected.fB[i] : 0) << what << " b" << i;
    }
    if (expected.fNarrow) {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next message.
        ASSERT_NE(sent.fNarrowText, nullptr) << what;
        EXPECT_STREQ(sent.fNarrowText, expected.fNarrow) << what;
    } else {
        // Null is demanded here, so a message that carries an empty narrow text where none belongs
        // is caught.
        EXPECT_EQ(sent.fNarrowText, nullptr) << what;
    }
    std::string wide;
    // Each wide character is cut down to one byte for the comparison, which suffices for the plain
    // ASCII texts this file sends.
    for (std::int32_t i = 0; i < sent.fWideText.mLength(); ++i) {
        wide += static_cast<char>(sent.fWideText.mAt(i));
    }
    EXPECT_EQ(wide, expected.fWide ? expected.fWide : "") << what;
}

// Gives each test a ship with host identifier 101 and a target with 202, both outside any team's
// list, and routes the messages they send into gSent. The two identifiers differ so that a message
// mixing up sender and target shows at once.
class LaterServices : public testing::Test {
protected:
    // Besides running before each test, this is called again by the command table below, so it
    // must bring the ship back to the same state however it was left.
    void SetUp() override
    {
        gScriptInterface.mSetSendMsg(&mRecord);
        gAnswer = nullptr;
        fShip.mInit(0, 0, 1, 3, -1, "Ship", 0, 0, -1, -1, 0);
        fShip.mSetHostID(101);
        // The starting subscription from which the later masks derive: mMoveTo adds 0x10 and gives
        // 0x20017, mMoveAtSpeed adds 0x8 and gives 0x2000F, mOrder5 adds 0x6000 and gives 0x26007.
        fShip.mSetEventMask(0x20007);
        fTarget.mSetHostID(202);
        // Has to come last: mSetEventMask above already sent a message through mRecord, and tests
        // that count messages would otherwise be off by one.
        gSent.clear();
    }
    // gScriptInterface outlives the fixture and is shared by the tests of this program, so the
    // callback is taken out again and later tests do not record into gSent unasked.
    void TearDown() override
    {
        gAnswer = nullptr;
        gScriptInterface.mSetSendMsg(nullptr);
    }

    tShipInfo fShip;
    tShipInfo fTarget;
};

// One operation and the messages it must send, in order. An empty fMessages states that the
// operation sends nothing, which is how the orders without a target are covered.
struct tOperationCase {
    const char* fName;
    std::function<void(tShipInfo& ship, const tShipInfo& target)> fRun;
    std::vector<tExpected> fMessages;
};

// Runs each operation on a freshly prepared ship and compares the number of messages and then
// every field of each.
TEST_F(LaterServices, ShipCommandsBuildTheirMessagesExactly)
{
    // A bit pattern passed as an integer. Together with the text argument it selects the integer
    // overload of mOrder3, which must place the word in b0 unchanged rather than convert it to a
    // real.
    const std::int32_t pi = 0x40490FDB;
    // Expectations read code, column, row, a words, b words, narrow text, wide text. Cells go in
    // 1-based and come out 0-based: mOrder5 with cell 3, 4 expects 2, 3, and mMoveTo with 5, 7
    // expects 4, 6. Reversing is expressed by the sign of the speed, so 2.5 travels as -2.5.
    const tOperationCase cases[] = {
        {"mOrder2",
         [](tShipInfo& s, const tShipInfo&) { s.mOrder2(7, 9); },
         {{kCmdShipOrder, 0, 0, {2, 9, 7}, {}, nullptr, nullptr}}},
        {"mOrder3",
         [pi](tShipInfo& s, const tShipInfo&) { s.mOrder3(pi, 5, "go", 11); },
         {{kCmdShipOrder, 0, 0, {3, 11, 5}, {pi}, "go", nullptr}}},
        {"mOrder4",
         [](tShipInfo& s, const tShipInfo& t) { s.mOrder4(&t, 100.0f, 25.0f, 10); },
         {{kCmdShipOrder, 0, 0, {4, 10, 202}, {mBits(100.0f), mBits(25.0f)}, nullptr, nullptr}}},
        {"mOrder4 without a target",
         [](tShipInfo& s, const tShipInfo&) { s.mOrder4(nullptr, 1.0f, 2.0f, 3); },
         {}},
        {"mOrder5",
         [](tShipInfo& s, const tShipInfo& t) { s.mOrder5(&t, 3, 4, 12); },
         {{kCmdShipOrder, 2, 3, {5, 12, 202, 0x26007}, {}, nullptr, nullptr}}},
        {"mOrder5 without a target",
         [](tShipInfo& s, const tShipInfo&) { s.mOrder5(nullptr, 3, 4, 12); },
         {}},
        {"mOrder9",
         [](tShipInfo& s, const tShipInfo&) { s.mOrder9(static_cast<std::uint8_t>(0x101)); },
         {{kCmdShipOrder, 0, 0, {9, 1}, {}, nullptr, nullptr}}},
        {"mMoveTo",
         [](tShipInfo& s, const tShipInfo&) { s.mMoveTo(5, 7); },
         {{kCmdMoveTo, 4, 6, {3, 0x20017}, {}, nullptr, nullptr}}},
        {"mMoveAtSpeed reverse",
         [](tShipInfo& s, const tShipInfo&) { s.mMoveAtSpeed(2.5f, 1, 1, eCourse::kReverse); },
         {{kCmdMoveAtSpeed, 0, 0, {0x2000F}, {mBits(-2.5f)}, nullptr, nullptr}}},
        {"mSetSystemText",
         [](tShipInfo& s, const tShipInfo&) { s.mSetSystemText(2, 1); },
         {{kCmdShipSystem, 0, 0, {2, 6}, {}, nullptr, "Shield Arc"}}},
        {"mSetSystemText of an empty or missing text",
         [](tShipInfo& s, const tShipInfo&) {
             // Neither an empty text nor an index past the last text suppresses the command: both
             // still send a message, with an empty wide text.
             s.mSetSystemText(2, 2);
             s.mSetSystemText(3, 99);
         },
         {{kCmdShipSystem, 0, 0, {2, 6}, {}, nullptr, ""}, {kCmdShipSystem, 0, 0, {3, 6}, {}, nullptr, ""}}},
        {"mSetStores0",
         [](tShipInfo& s, const tShipInfo&) { s.mSetStores0(5, 6); },
         {{kCmdShipStores, 0, 0, {1, 0, 5, 6}, {}, nullptr, nullptr}}},
        {"mSetStores1",
         [](tShipInfo& s, const tShipInfo&) { s.mSetStores1(5, 6, 7); },
         {{kCmdShipStores, 0, 0, {1, 1, 5, 6, 7}, {}, nullptr, nullptr}}},
        {"mSetStores2",
         [](tShipInfo& s, const tShipInfo&) { s.mSetStores2(5, 9); },
         {{kCmdShipStores, 0, 0, {2, 1, 5, 9}, {}, nullptr, nullptr}}},
        {"mSetStoresFlag with a value word and with a real",
         [](tShipInfo& s, const tShipInfo&) {
             // The type of the second argument picks the overload: 30 is an integer and travels as
             // the word 30, while 0.5f and 100.0f travel as the bits of a real. Writing 100 for
             // 100.0f would change the message. The flag 0x101 must arrive as 1.
             s.mSetStoresFlag(2, 30, 0x101);
             s.mSetStoresFlag(-3, 0.5f, 0);
             s.mSetStoresFlag(-3, 100.0f, 1);
         },
         {{kCmdShipStores, 0, 0, {0, 2, 2, 1}, {30}, nullptr, nullptr},
          {kCmdShipStores, 0, 0, {0, 2, -3, 0}, {mBits(0.5f)}, nullptr, nullptr},
          {kCmdShipStores, 0, 0, {0, 2, -3, 1}, {mBits(100.0f)}, nullptr, nullptr}}},
        {"mSetStoresMinus5",
         [](tShipInfo& s, const tShipInfo&) { s.mSetStoresMinus5(9); },
         {{kCmdShipStores, 0, 0, {0, 0, -5, 9}, {}, nullptr, nullptr}}},
        {"mSendValue8000",
         [](tShipInfo& s, const tShipInfo&) { s.mSendValue8000(3); },
         {{kCmdCode8000, 0, 0, {-1}, {mBits(3.0f)}, nullptr, nullptr}}},
        {"mSendCode8000",
         [](tShipInfo& s, const tShipInfo&) { s.mSendCode8000(-4); },
         {{kCmdCode8000, 0, 0, {0}, {mBits(-4.0f)}, nullptr, nullptr}}},
        {"mSendCode8000000",
         [](tShipInfo& s, const tShipInfo&) { s.mSendCode8000000(1); },
         {{kCmdCode8000000, 0, 0, {0, 1}, {}, nullptr, nullptr},
          {kCmdCode8000000, 0, 0, {1, 1}, {}, nullptr, nullptr}}},
        {"mSendGameRequest100",
         [](tShipInfo& s, const tShipInfo&) { s.mSendGameRequest100(7); },
         {{kCmdGameRequest, 0, 0, {0x100}, {mBits(7.0f)}, nullptr, nullptr}}},
        {"mSetCrewLevel 3, -1 and 2",
         [](tShipInfo& s, const tShipInfo&) {
             // Levels on both sides of the range 0 to 2 are sent as 0 rather than refused, so
             // three calls give three messages.
             s.mSetCrewLevel(3);
             s.mSetCrewLevel(-1);
             s.mSetCrewLevel(2);
         },
         {{kCmdGameRequest, 0, 0, {0x200, 0}, {}, nullptr, nullptr},
          {kCmdGameRequest, 0, 0, {0x200, 0}, {}, nullptr, nullptr},
          {kCmdGameRequest, 0, 0, {0x200, 2}, {}, nullptr, nullptr}}},
        {"mMakePlayerShipFlag",
         [](tShipInfo& s, const tShipInfo&) { s.mMakePlayerShipFlag(1); },
         {{kCmdSetPlayerShip, 0, 0, {1}, {}, nullptr, nullptr}}},
        {"mSetDisplayName",
         [](tShipInfo& s, const tShipInfo&) { s.mSetDisplayName(1); },
         {{kCmdSetShipName, 0, 0, {}, {}, "Shield Arc", nullptr}}},
    };
    for (const tOperationCase& c : cases) {
        // Subscriptions accumulate in the ship, so each case needs a new start. Without this, the
        // 0x6000 from the mOrder5 case would still be set when mMoveTo runs, and its message would
        // carry 0x26017 instead of 0x20017.
        SetUp();
        c.fRun(fShip, fTarget);
        // Stops the test on a wrong count, because the loop below uses the index of a sent message
        // to read the expected ones.
        ASSERT_EQ(gSent.size(), c.fMessages.size()) << c.fName;
        for (std::size_t i = 0; i < gSent.size(); ++i) {
            mExpectMessage(gSent[i], c.fMessages[i], 101, std::string(c.fName) + " #" + std::to_string(i));
        }
    }
}

// The patrol order's route: (column, row) pairs of 16-bit integers, four bytes a point, whole
// although most of its bytes are 0; the count in a2 and the byte length agree.
TEST_F(LaterServices, ThePatrolRouteTravelsAsWholeCellPairs)
{
    // The last point exercises both bytes of a value: 256 becomes the bytes 0, 1 in little-endian
    // order, and -1 becomes 0xFF, 0xFF.
    const tRoutePoint route[] = {{12, 9}, {9, 11}, {256, -1}};
    struct tCase {
        const char* fName;
        std::int32_t fCount;
        const tRoutePoint* fPoints;
        // The whole text field as it must travel. Its length also yields the expected point count,
        // so a refused route is simply an empty list.
        std::vector<std::uint8_t> fBytes;
    };
    const tCase cases[] = {
        {"three points", 3, route, {12, 0, 9, 0, 9, 0, 11, 0, 0, 1, 0xFF, 0xFF}},
        {"the first point alone", 1, route, {12, 0, 9, 0}},
        {"no points", 0, route, {}},
        {"a negative count", -2, route, {}},
        {"a count without points", 4, nullptr, {}},
    };
    for (const tCase& c : cases) {
        gSent.clear();
        fShip.mOrder3(22.0f, c.fCount, c.fPoints, 10);
        // An order goes out even when there is no route to send; what changes is that its point
        // count is 0 and its text is null.
        ASSERT_EQ(gSent.size(), 1u) << c.fName;
        const tShipSystemsInfo& sent = gSent[0];
        EXPECT_EQ(sent.fCode, kCmdShipOrder) << c.fName;
        EXPECT_EQ(sent.fShip, 101) << c.fName;
        // Four bytes make a point, so 12 bytes give a2 = 3. The count of -2 and the count of 4
        // without points both expect 0 here, not the number passed in.
        const std::int32_t a[5] = {3, 10, static_cast<std::int32_t>(c.fBytes.size() / 4), 0, 0};
        const std::int32_t b[5] = {mBits(22.0f), 0, 0, 0, 0};
        EXPECT_TRUE(std::equal(a, a + 5, sent.fA)) << c.fName;
        EXPECT_TRUE(std::equal(b, b + 5, sent.fB)) << c.fName;
        EXPECT_EQ(sent.fNarrowText == nullptr, c.fBytes.empty()) << c.fName;
        ASSERT_EQ(sent.mGetNarrowLength(), c.fBytes.size()) << c.fName;
        if (!c.fBytes.empty()) {
            // The bytes are taken by length and not as a C string: the first route already has a
            // zero as its second byte, and a string comparison would stop there. Converting to
            // unsigned bytes makes 0xFF compare equal whatever the signedness of char.
            EXPECT_EQ(std::vector<std::uint8_t>(sent.fNarrowText, sent.fNarrowText + c.fBytes.size()),
                      c.fBytes)
                << c.fName;
        }
    }
}

// Here the ship is deliberately not reset between the calls, so the bits pile up: 0x20007 becomes
// 0x20017, then 0x2001F, then 0x2601F.
TEST_F(LaterServices, MovesAddToTheSubscriptionWithoutSendingIt)
{
    fShip.mMoveTo(5, 7);
    EXPECT_EQ(fShip.mGetEventMask(), 0x20017);
    fShip.mMoveAtSpeed(2.5f, 1, 1, eCourse::kReverse);
    EXPECT_EQ(fShip.mGetEventMask(), 0x2001F);
    EXPECT_FLOAT_EQ(fShip.mGetSpeed(), 2.5f) << "the speed is kept unsigned";
    fShip.mOrder5(&fTarget, 1, 1, 1);
    EXPECT_EQ(fShip.mGetEventMask(), 0x2601F);
    fShip.mOrder5(nullptr, 1, 1, 1);
    EXPECT_EQ(fShip.mGetEventMask(), 0x2601F);
    // The operations send their own messages but no separate subscription command; the one SetUp
    // caused was removed from gSent before the test began.
    for (const tShipSystemsInfo& sent : gSent) {
        EXPECT_NE(sent.fCode, kCmdSetEventMask);
    }
}

// Covers both halves of each query: the value the ship object returns and the message it asked
// with.
TEST_F(LaterServices, QueriesReadTheHostsAnswers)
{
    // Static storage lets the lambda below use the two arrays without capturing them, and keeps
    // the texts in place while pointers to them are handed around.
    static const char kHostName[] = "ISS Host";
    static const char kRenamed[] = "Renamed";
    gAnswer = [](tShipSystemsInfo& m) {
        switch (m.fCode) {
        case kCmdShipSystem: m.fA[2] = 33; break;
        case kCmdGameRequest: m.fA[1] = 5; break;
        // The two distance queries share one code and differ in a0, 0x80 for a cell and 0x100 for
        // a ship. Two different answers show that each sent its own form.
        case kCmdQueryDistance: m.mSetBFloat(0, m.fA[0] == 0x80 ? 12.5f : 7.25f); break;
        case kCmdQueryShipCell:
            m.fColumn = 9;
            m.fRow = 0;
            break;
        case kCmdQueryShipName: m.fNarrowText = kHostName; break;
        case kCmdSetShipName: m.fNarrowText = kRenamed; break;
        default: break;
        }
    };
    EXPECT_EQ(fShip.mQuerySystem(4), 33);
    mExpectMessage(gSent.back(), {kCmdShipSystem, 0, 0, {4, 0, 33}, {}, nullptr, nullptr}, 101,
                   "mQuerySystem");
    EXPECT_EQ(fShip.mQueryGameRequest80(), 5);
    mExpectMessage(gSent.back(), {kCmdGameRequest, 0, 0, {0x80, 5}, {}, nullptr, nullptr}, 101,
                   "mQueryGameRequest80");
    // The cell 3, 4 is sent as 2, 3, and the distance comes back in b0 of the same message.
    EXPECT_FLOAT_EQ(fShip.mQueryDistanceToCell(3, 4), 12.5f);
    mExpectMessage(gSent.back(), {kCmdQueryDistance, 2, 3, {0x80}, {mBits(12.5f)}, nullptr, nullptr}, 101,
                   "mQueryDistanceToCell");
    EXPECT_FLOAT_EQ(fShip.mQueryDistanceToShip(&fTarget), 7.25f);
    mExpectMessage(gSent.back(), {kCmdQueryDistance, 0, 0, {0x100, 202}, {mBits(7.25f)}, nullptr, nullptr},
                   101, "mQueryDistanceToShip");
    // Taken before the call so that the missing target can be shown to send nothing, and not
    // merely to return 0.
    const std::size_t sent = gSent.size();
    EXPECT_FLOAT_EQ(fShip.mQueryDistanceToShip(nullptr), 0.0f);
    EXPECT_EQ(gSent.size(), sent) << "no other ship, no query";

    std::int32_t column = 0;
    std::int32_t row = 0;
    // The host answers the 0-based cell 9, 0; each part is raised by one on the way out.
    fShip.mQueryCell(column, row);
    EXPECT_EQ(column, 10);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(gSent.back().fCode, kCmdQueryShipCell);
    EXPECT_EQ(gSent.back().fShip, 101);

    // Both sides are character pointers, so this compares addresses and not characters: a copy
    // with the same text would fail.
    EXPECT_EQ(fShip.mQueryName(), kHostName) << "the host's own text";
    // Sends mission text 1, "Shield Arc"; the host replaces the text in the message with
    // "Renamed", and it is the host's version the ship must keep.
    fShip.mSetDisplayName(1);
    EXPECT_EQ(fShip.mGetName(), "Renamed") << "the name the host wrote back";
    fShip.mSetName("Plain");
    EXPECT_EQ(fShip.mGetName(), "Plain");
    fShip.mSetName(nullptr);
    EXPECT_EQ(fShip.mGetName(), "");

    // From here on the host leaves messages untouched, which shows the fallback of each query: an
    // empty text in place of a null pointer, and a distance of 0.
    gAnswer = nullptr;
    EXPECT_STREQ(fShip.mQueryName(), "") << "a host that writes no name";
    EXPECT_FLOAT_EQ(fShip.mQueryDistanceToCell(1, 1), 0.0f);
}

TEST_F(LaterServices, MapSizeAndCharactersOfTheCurrentVariant)
{
    // The mission has to exist before mSetup below, since the set-up asks it to choose a map
    // variant.
    gScriptInterface.mCreateScript();
    // Sets up one battle with the given variant request and returns the size of the map that
    // results. Requests are 0-based with -1 for no request, whereas the mission's own choice is
    // 1-based.
    auto sizeOf = [](std::int32_t request) {
        tMissionSetup setup;
        setup.fRaceCandidates1[0] = kTeamRace;
        setup.fRaceCandidates2[0] = kTeamRace;
        setup.fChoiceCandidates[0] = kChoiceListEnd;
        setup.fMapRequest = request;
        gScriptInterface.mSetup(&setup);
        // Neither number can be a real size, so an output left unwritten is not mistaken for the
        // 0, 0 of a variant without a header.
        std::int32_t columns = -1;
        std::int32_t rows = -1;
        mGetMapSize(columns, rows);
        return std::make_pair(columns, rows);
    };
    // With no request the mission's answer 2 selects Wide. Its rows are 6 above the inner ruler, 5
    // below it and the last row without a closing bar, 12 together.
    EXPECT_EQ(sizeOf(-1), std::make_pair(30, 12)) << "the mission's choice, Wide: rulers are not rows";
    EXPECT_EQ(sizeOf(0), std::make_pair(6, 2));
    EXPECT_EQ(sizeOf(2), std::make_pair(0, 0)) << "a variant without a header";
    // The mission is consulted even though the host asked for a variant; its answer of Wide did
    // not override the request, as the size 0, 0 shows.
    EXPECT_EQ(gVariantWhenAsked, 2) << "the record holds the host's request when the mission is asked";
    sizeOf(-1);
    EXPECT_EQ(gVariantWhenAsked, -1);

    // The start letter of the small grid is found; a character with the high bit set never is.
    sizeOf(0);
    std::int32_t column = 0;
    std::int32_t row = 0;
    // Results are 1-based cells, and a failed search writes -1, -1 over the earlier hit instead of
    // leaving it standing.
    EXPECT_TRUE(gScriptInterface.mFindMapChar('G', column, row));
    EXPECT_EQ(std::make_pair(column, row), std::make_pair(3, 2));
    EXPECT_FALSE(gScriptInterface.mFindMapChar('\xE9', column, row));
    EXPECT_EQ(std::make_pair(column, row), std::make_pair(-1, -1));
}

// ---- Team and roster services ----------------------------------------------------------------------

struct tShownText {
    std::int32_t fTeam;
    // Held as a string of its own, so the record does not depend on how long the caller's text
    // lives.
    std::string fText;
    std::int32_t fParam;
    std::int32_t fShip;
};
std::vector<tShownText> gShown;
std::vector<tShipRequest> gRequests;

void MISSION_CALLBACK mShow(std::int32_t team, const char* text, std::int32_t param, std::int32_t ship)
{
    // A null text is recorded under a name of its own, so a test can tell it from an empty one;
    // mShowCard with a null pointer is expected to pass on an empty text.
    gShown.push_back({team, text ? text : "(null)", param, ship});
}

// Plays the host's side of a ship request. The request is copied before any answer is written, so
// gRequests holds what the team sent. The answer repeats the highest hull class: a named ship
// leaves it at -1 and is thereby refused, while a generated ship of classes 3 to 6 is accepted as
// class 6.
void MISSION_CALLBACK mCreate(tShipRequest* request)
{
    gRequests.push_back(*request);
    request->fHullClass = request->fMaxHullClass;
    // A fixed value for each ship, so a team's total grows by exactly 90 with each accepted
    // request.
    request->fValue = 90;
    request->fName = "Made";
}

// Teams 0 (side 1, computer), 1 (side 1), 2 (no side), 3 (side 0) and 4 (side 5).
class RosterServices : public LaterServices {
protected:
    // Builds on the base fixture and then creates the mission and its five teams. The callbacks go
    // in first, so whatever the framework sends while teams are added reaches this file's
    // recorders.
    void SetUp() override
    {
        LaterServices::SetUp();
        gScriptInterface.mSetShowText(&mShow);
        gScriptInterface.mSetCreateShip(&mCreate);
        gScriptInterface.mCreateScript();
        // Indexed by team. The -1 and the 5 give the relation test a team without a side and one
        // whose side lies outside a table of two.
        const std::int32_t sides[] = {1, 1, -1, 0, 5};
        for (std::int32_t team = 0; team < 5; ++team) {
            tTeamRecord record;
            record.fTeamIndex = team;
            record.fRace = team;
            record.fHuman = team == 1;
            // The record names the team's class by its registry identifier, which is looked up
            // here at run time instead of being written down as a number.
            record.fClassID = tDynamicAllocator::mInstance()->mFindClassID(typeid(tTeamInfo));
            record.fSide = sides[team];
            gScriptInterface.mAddTeam(&record);
        }
        fRoster = gScriptInterface.mGetRoster();
        ASSERT_NE(fRoster, nullptr);
        // What creating the mission and adding the teams may have recorded is dropped, so each
        // test counts only its own messages, texts and requests.
        gSent.clear();
        gShown.clear();
        gRequests.clear();
    }
    void TearDown() override
    {
        gScriptInterface.mSetShowText(nullptr);
        gScriptInterface.mSetCreateShip(nullptr);
        LaterServices::TearDown();
    }
    // A ship filed in a team's list, owned by `owner`.
    tShipInfo* mFile(std::int32_t team, std::int32_t owner, std::int32_t hostID)
    {
        // Filing hands the object to the team's list. The tests never delete it themselves; they
        // take it out with mRemoveShip or leave it there.
        auto* ship = new tShipInfo;
        ship->mInit(team, 0, hostID, kNoStartSlot, -1, "", 0, 0, -1, -1, 0);
        // The host identifier is set before filing, so the list meets a ship that already has it.
        // The lookup test changes identifiers afterwards to cover the other order.
        ship->mSetHostID(hostID);
        ship->mSetOwnerTeam(owner);
        fRoster->mGetTeam(team)->mFileShip(ship);
        return ship;
    }
    tTeamRoster* fRoster = nullptr;
};

// Keeps apart the list that holds a ship and the team that owns it: positions follow the list, the
// count of active ships follows the owner across the lists.
TEST_F(RosterServices, ShipsByPositionAndActiveOwnedShips)
{
    tTeamInfo* team = fRoster->mGetTeam(0);
    EXPECT_EQ(team->mGetShipAt(1), nullptr) << "an empty list";
    tShipInfo* first = mFile(0, 0, 301);
    tShipInfo* second = mFile(0, 0, 302);
    tShipInfo* third = mFile(0, 3, 303);  // captured by team 3
    mFile(3, 0, 304);                     // team 0 captured a ship of team 3
    mFile(3, 0, 305)->mSetStatus(kShipDisengaged, eSwitch::kOn);
    EXPECT_EQ(team->mGetShipAt(0), first);
    // Positions start at 1, and anything lower means the first ship. Past the other end there is
    // no such clamping: the result is null.
    EXPECT_EQ(team->mGetShipAt(-4), first);
    EXPECT_EQ(team->mGetShipAt(1), first);
    EXPECT_EQ(team->mGetShipAt(2), second);
    EXPECT_EQ(team->mGetShipAt(3), third);
    EXPECT_EQ(team->mGetShipAt(4), nullptr) << "past the end of a list of three";
    EXPECT_EQ(team->mGetSide(), 1);
    EXPECT_EQ(fRoster->mGetTeam(2)->mGetSide(), -1);
    // Ships 301, 302 and 304 count. Ship 303 is in the team's list but belongs to team 3, and ship
    // 305 is owned but out of play.
    EXPECT_EQ(team->mCountActiveOwnedShips(), 3)
        << "its own two and the one it captured; not the disengaged one";
    EXPECT_EQ(fRoster->mGetTeam(3)->mCountActiveOwnedShips(), 1);
}

TEST_F(RosterServices, AStoredResultSendsNothingAndTheReportMarkIsTheTeamsOwn)
{
    tTeamInfo* team = fRoster->mGetTeam(1);
    team->mStoreResult(0x80000);
    team->mSetLevel(3);
    EXPECT_TRUE(gSent.empty()) << "storing a result reports nothing";
    EXPECT_EQ(team->mGetResult(), 0x80000);
    // The roster's entry is read as well as the team's getter, since both have to show the stored
    // result.
    EXPECT_EQ(fRoster->mGetResultEntry(1), 0x80000);
    EXPECT_EQ(team->mGetLevel(), 3);
    EXPECT_FALSE(team->mIsReported());
    team->mMarkReported();
    EXPECT_TRUE(team->mIsReported());
    EXPECT_FALSE(fRoster->mGetTeam(0)->mIsReported());
}

// A team finds a ship by host identifier without reading its ships: each lookup must still give
// the first ship of the list with that identifier, whatever was filed, confirmed (identifiers set
// after filing, shared ones among them) or removed before.
TEST_F(RosterServices, HostIdentifierLookupsFollowEveryChangeOfTheList)
{
    // Team 2 starts with no ships and no other team has any, so the roster's search must give the
    // same answer as the team's own.
    tTeamInfo* team = fRoster->mGetTeam(2);
    // The reference answer, found by reading the list from the front. The team's faster lookup has
    // to agree with it, including which ship wins when several share an identifier.
    auto firstListed = [team](std::int32_t hostID) -> tShipInfo* {
        for (tShipInfo* ship : team->mGetShipList()) {
            if (ship->mGetHostID() == hostID) {
                return ship;
            }
        }
        return nullptr;
    };
    // Two ships begin with -1, so even the unconfirmed identifier is shared and must lead to the
    // first of them.
    tShipInfo* a = mFile(2, 2, -1);
    tShipInfo* b = mFile(2, 2, -1);
    tShipInfo* c = mFile(2, 2, 301);
    tShipInfo* d = nullptr;
    // The steps build on one another and must run in this order. For identifier 301 the answer
    // goes from c to b when b takes it, back to c when b is removed, stays with c when d is filed,
    // and passes to d when c is removed. The lambdas capture by reference, so the last step sees
    // the d that an earlier one assigned.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"two unconfirmed ships and one confirmed", [] {}},
        {"the first confirmed after filing", [&] { a->mSetHostID(302); }},
        {"the second given an identifier a later ship holds", [&] { b->mSetHostID(301); }},
        {"the first of two sharing an identifier removed", [&] { team->mRemoveShip(b); }},
        {"a later ship filed with that identifier", [&] { d = mFile(2, 2, 301); }},
        {"the first of them removed again", [&] { team->mRemoveShip(c); }},
        {"the only ship of an identifier removed", [&] { team->mRemoveShip(a); }},
        {"the last ship given another identifier", [&] { d->mSetHostID(303); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.first);
        step.second();
        // Each identifier is asked for after each step, not just the one that changed, so a stale
        // answer for another ship shows as well. No ship ever holds 0 or 999.
        for (const std::int32_t hostID : {-1, 0, 301, 302, 303, 999}) {
            EXPECT_EQ(team->mFindShipByHostID(hostID), firstListed(hostID)) << "identifier " << hostID;
            EXPECT_EQ(fRoster->mFindShipByHostID(hostID), firstListed(hostID)) << "identifier " << hostID;
        }
    }
    EXPECT_EQ(team->mFindShipByHostID(303), d);
    EXPECT_EQ(team->mFindShipByHostID(301), nullptr);
}

// A ship class that counts the objects made of it, as mission ship classes count their ships.
std::int32_t gCountedShips = 0;
// Counting in the constructor also reveals an object that was made and thrown away again, which
// the length of the team's list would not show.
class tCountedShip : public tShipInfo {
public:
    tCountedShip() { ++gCountedShips; }
};
// Registration lets a request that names the class by its typeid find it and construct it.
REGISTER_CLASS_ALLOCATOR(tCountedShip);

TEST_F(RosterServices, ARequestLeavesAScriptObjectOnlyWhenTheHostAccepts)
{
    // The host's CreateShip here refuses a named ship (no hull-class window) and accepts a
    // generated one.
    const struct {
        const char* fName;
        const std::type_info& fClass;
        bool fNamed;
        // Zero for the last two cases: a class that is unsuitable or unknown must be turned down
        // before the host is asked.
        std::size_t fHostCalls;
        std::int32_t fMade;
    } cases[] = {
        {"refused by the host", typeid(tCountedShip), true, 1, 0},
        {"accepted by the host", typeid(tCountedShip), false, 1, 1},
        {"a class that is no ship", typeid(tTeamInfo), false, 0, 0},
        {"a class the registry does not know", typeid(tExpected), false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fName);
        tTeamInfo* team = fRoster->mGetTeam(3);
        // Ships accepted in one case stay with the team for the next, so each case is measured
        // against the state it found.
        const std::size_t shipsBefore = team->mGetShipList().size();
        const std::int32_t idBefore = team->mGetNextScriptID();
        const std::int32_t valueBefore = team->mGetTotalBPV();
        gCountedShips = 0;
        gRequests.clear();
        if (c.fNamed) {
            // A named request carries no hull-class range, so mCreate answers -1 and the ship is
            // refused.
            team->mRequestShip(c.fClass, "Design", 3, 0, -1, 0, 0, -1, -1, "Named", 0x1001);
        } else {
            team->mRequestGeneratedShip(c.fClass, 100, 3, 6, 0, 3, -1, 0, 0, -1, -1, nullptr, 0x1001);
        }
        EXPECT_EQ(gRequests.size(), c.fHostCalls);
        EXPECT_EQ(gCountedShips, c.fMade) << "script objects constructed";
        EXPECT_EQ(team->mGetShipList().size(), shipsBefore + c.fMade);
        // A refused request uses up no script identifier; the next ship gets the number this one
        // would have had.
        EXPECT_EQ(team->mGetNextScriptID(), idBefore + c.fMade);
        // Only an accepted ship adds its 90; the host wrote the same value into the refused
        // request, and it must not count.
        EXPECT_EQ(team->mGetTotalBPV(), valueBefore + 90 * c.fMade);
    }
}

TEST_F(RosterServices, ShipOfOneHullClass)
{
    // The one hull class has to arrive as both the lower and the upper bound. The cell 4, 5 is
    // 1-based here and reaches the host as 3, 4.
    fRoster->mGetTeam(3)->mRequestShipOfClass(typeid(tShipInfo), 150, kClassHeavyCruiser, 15, kNoStartSlot, 7,
                                              4, 5, -1, -1, "Lone", 0x1001, kTeamRace);
    ASSERT_EQ(gRequests.size(), 1u);
    const tShipRequest& request = gRequests[0];
    EXPECT_EQ(request.fMinHullClass, kClassHeavyCruiser);
    EXPECT_EQ(request.fMaxHullClass, kClassHeavyCruiser);
    EXPECT_EQ(request.fValueBudget, 150);
    EXPECT_EQ(request.fGenerationParameter, 15);
    EXPECT_EQ(request.fDesignName, nullptr) << "a generated ship";
    EXPECT_STREQ(request.fShipName, "Lone");
    EXPECT_EQ(request.fCustomID, 7);
    // SetUp gives each team its own index as race, so team 3 resolves kTeamRace to 3; the second
    // request below passes 6, which must go through unresolved.
    EXPECT_EQ(request.fRace, 3) << "kTeamRace: the team's own";
    EXPECT_EQ(request.fStartColumn, 3);
    EXPECT_EQ(request.fStartRow, 4);
    EXPECT_EQ(fRoster->mGetTeam(3)->mGetShipList().size(), 1u);
    fRoster->mGetTeam(3)->mRequestShipOfClass(typeid(tShipInfo), 150, kClassFrigate, 0, kNoStartSlot, -1, 1,
                                              1, -1, -1, nullptr, 0, 6);
    ASSERT_EQ(gRequests.size(), 2u);
    EXPECT_EQ(gRequests[1].fRace, 6) << "a race given as such";
}

// A ship and a team with something of their own that the states read when they are left.
class tCrewedShip : public tShipInfo {
public:
    // A member of the derived class, so it is already gone by the time the destructor of tShipInfo
    // runs; this is what makes a state that is left too late visible.
    std::vector<std::string> fCrew = {"helmsman at the conn of the long watch"};
};
class tCrewedTeam : public tTeamInfo {
public:
    std::vector<std::string> fCrew = {"quartermaster keeping the long roll"};
};
REGISTER_CLASS_ALLOCATOR(tCrewedShip);
REGISTER_CLASS_ALLOCATOR(tCrewedTeam);

// What the states saw of their owners when they were left, in order.
std::vector<std::string> gLeftBy;

// The state reads its owner's own member as it is left: only an owner still whole has it.
template <class tOwner>
class tCrewState : public tChildActorState<tOwner> {
public:
    MISSION_STATE(tCrewState)
    void mOnExit() override
    {
        // Once destruction has reached the base class, the object's run-time type is no longer
        // tOwner and the cast gives null. The fallback text then fails the comparison without
        // touching a destroyed member.
        tOwner* owner = dynamic_cast<tOwner*>(this->mGetOwner());
        gLeftBy.push_back(owner ? owner->fCrew.front() : "an owner no longer whole");
    }
};

// The state is added before the owner changes to it. The word template is needed because the
// owner's type depends on the parameter, and the compiler would otherwise read the angle bracket
// as a comparison.
template <class tOwner>
void mEnterCrewState(tOwner& owner)
{
    owner.template mAddNewState<tCrewState<tOwner>>();
    owner.template mChangeState<tCrewState<tOwner>>();
}

// The host fills a team's slot again in the middle of a battle, after one of the team's ships was
// destroyed: the destroyed ship, and then the replaced team with its other ship, each leave their
// state while they are whole; the player ship of every team that had one of them is none
// afterwards, and an event for a ship that went reaches no one.
TEST_F(RosterServices, ARefilledSlotEndsTheTeamAndItsShipsWhileWholeAndNothingDangles)
{
    // Takes the place of the team that SetUp put into slot 1 and gives it a class with a member of
    // its own.
    tTeamInfo* replaced = fRoster->mCreateTeam(1, 1, 1, true, &typeid(tCrewedTeam));
    // Ends the test if the team is of another class, since the static_cast below relies on it.
    ASSERT_NE(dynamic_cast<tCrewedTeam*>(replaced), nullptr);
    mEnterCrewState(*static_cast<tCrewedTeam*>(replaced));
    tCrewedShip* ships[2] = {new tCrewedShip, new tCrewedShip};
    for (std::int32_t k = 0; k < 2; ++k) {
        ships[k]->mInit(1, 1, 10 + k, kNoStartSlot, k, "", 0, 0, -1, -1, 0);
        // The ships get host identifiers 501 and 502; the second is the one searched for after its
        // team is gone.
        ships[k]->mSetHostID(501 + k);
        replaced->mFileShip(ships[k]);
        mEnterCrewState(*ships[k]);
    }
    // Team 1's player ship is its first ship; team 0's is the second (a ship it captured).
    replaced->mSetPlayerShip(ships[0]);
    fRoster->mGetTeam(0)->mSetPlayerShip(ships[1]);

    gLeftBy.clear();
    // Removing a ship clears the player ship of the team that pointed to it and leaves team 0's
    // pointer to the other ship alone.
    replaced->mRemoveShip(ships[0]);
    EXPECT_EQ(replaced->mGetPlayerShip(), nullptr);
    EXPECT_EQ(fRoster->mGetTeam(0)->mGetPlayerShip(), ships[1]);

    tTeamRecord record;
    record.fTeamIndex = 1;
    record.fRace = 1;
    record.fSide = 1;
    record.fClassID = tDynamicAllocator::mInstance()->mFindClassID(typeid(tTeamInfo));
    // Slot 1 is still occupied, so adding this record replaces the team there, and the remaining
    // ship goes with it.
    gScriptInterface.mAddTeam(&record);
    // The order matters: ships leave their states before their team does, so the team is still
    // whole while its ships go.
    EXPECT_EQ(gLeftBy, (std::vector<std::string>{"helmsman at the conn of the long watch",
                                                 "helmsman at the conn of the long watch",
                                                 "quartermaster keeping the long roll"}))
        << "the destroyed ship, the replaced team's other ship, then the team";
    // The ship was in team 1's list, but team 0 pointed to it as its player ship; that pointer has
    // to be cleared as well or it would refer to a destroyed object.
    EXPECT_EQ(fRoster->mGetTeam(0)->mGetPlayerShip(), nullptr);
    EXPECT_EQ(fRoster->mFindShipByHostID(502), nullptr);
    tShipSystemsInfo destroyed(kEvShipDestroyed);
    destroyed.fShip = 502;
    destroyed.fTeam = 1;
    // Dispatching the event for the vanished ship must return 0 and not reach an object that no
    // longer exists.
    EXPECT_EQ(tActorRegistry::mDispatch(destroyed), 0) << "dropped: no team holds the ship";
    ASSERT_NE(fRoster->mGetTeam(1), nullptr);
    EXPECT_TRUE(fRoster->mGetTeam(1)->mGetShipList().empty()) << "the new team starts without ships";
}

// A description reaches the host exactly as the positional request it stands for: every field of
// every record CreateShip sees (the script identifiers, which advance, apart), and the number of
// ships filed (this host refuses named ships and accepts generated ones).
TEST_F(RosterServices, ARequestedShipReachesTheHostAsThePositionalRequest)
{
    const struct {
        const char* fName;
        // Members not named in a case keep their defaults, so each case also checks that those
        // defaults match what the positional call spells out.
        tRequestedShip fShip;
        std::function<void(tTeamInfo&)> fPositional;
        // Follows from mCreate: 0 for a named ship, otherwise the number of ships asked for.
        std::int32_t fFiled;
    } cases[] = {
        {"a named ship, every default",
         {.fDesign = "F-CA"},
         [](tTeamInfo& t) {
             // Writes out what the description leaves unsaid: no start slot, record value 0,
             // custom identifier -1, first cell 0, 0, second cell -1, -1, no name and no flags.
             t.mRequestShip(typeid(tShipInfo), "F-CA", kNoStartSlot, 0, -1, 0, 0, -1, -1, nullptr, 0);
         },
         0},
        {"a named ship at a start slot",
         {.fClass = &typeid(tCountedShip),
          .fDesign = "F-CA",
          .fStartSlot = 4,
          .fRecordValue = 77,
          .fCustomID = 9,
          .fName = "Named",
          .fFlags = kShipFlagsFlagship},
         [](tTeamInfo& t) {
             t.mRequestShip(typeid(tCountedShip), "F-CA", 4, 77, 9, 0, 0, -1, -1, "Named",
                            kShipFlagsFlagship);
         },
         0},
        {"one generated ship",
         {.fValueBudget = 150,
          .fMinHullClass = kClassFrigate,
          .fMaxHullClass = kClassHeavyCruiser,
          .fGeneration = 15,
          .fStartSlot = 2,
          .fCustomID = 5,
          .fFlags = kShipFlagsFleet},
         [](tTeamInfo& t) {
             t.mRequestGeneratedShip(typeid(tShipInfo), 150, kClassFrigate, kClassHeavyCruiser, 15, 2, 5, 0,
                                     0, -1, -1, nullptr, kShipFlagsFleet);
         },
         1},
        {"three generated ships around a cell",
         {.fCount = 3,
          .fValueBudget = 90,
          .fMinHullClass = 3,
          .fMaxHullClass = 6,
          .fColumn = 5,
          .fRow = 5,
          .fName = "Wing",
          .fFlags = kShipFlagsWing},
         [](tTeamInfo& t) {
             // One call that makes three requests; the comparison below goes through them one by
             // one, so cells that differ from ship to ship are covered too.
             t.mRequestShips(typeid(tShipInfo), 3, 90, 3, 6, 0, kNoStartSlot, -1, 5, 5, -1, -1, "Wing",
                             kShipFlagsWing, kTeamRace);
         },
         3},
        {"one hull class of another race",
         {.fValueBudget = 0x7FFF,
          .fMinHullClass = kClassFreighter,
          .fMaxHullClass = kClassFreighter,
          .fGeneration = 1,
          .fStartSlot = 1,
          .fCustomID = 2,
          .fFlags = kShipFlagsPolice,
          .fRace = 6},
         [](tTeamInfo& t) {
             // The description has no special form for a single hull class: equal lower and upper
             // bounds stand for it.
             t.mRequestShipOfClass(typeid(tShipInfo), 0x7FFF, kClassFreighter, 1, 1, 2, 0, 0, -1, -1, nullptr,
                                   kShipFlagsPolice, 6);
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fName);
        tTeamInfo& team = *fRoster->mGetTeam(3);
        gRequests.clear();
        const std::size_t before = team.mGetShipList().size();
        EXPECT_EQ(team.mRequestShips(c.fShip), c.fFiled);
        // The ships it filed go again, so that the positional request meets the same team (a slot's
        // next ship would take the next formation group).
        while (team.mGetShipList().size() > before) {
            team.mRemoveShip(team.mGetShipList().back());
        }
        // Kept aside because gRequests is emptied and filled again by the positional call.
        std::vector<tShipRequest> described = gRequests;
        gRequests.clear();
        c.fPositional(team);
        // The loop below uses one index for both lists, so unequal lengths end the test here.
        ASSERT_EQ(described.size(), gRequests.size());
        for (std::size_t i = 0; i < described.size(); ++i) {
            tShipRequest a = described[i];
            tShipRequest b = gRequests[i];
            // Each filed ship uses up a script identifier, so the second round starts higher; both
            // are set to 0 before the comparison.
            a.fScriptID = b.fScriptID = 0;
            // Compares the records byte by byte. The design and ship names are compared as
            // pointers, so a null name and an empty one count as different.
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "request " << i;
        }
    }
}

TEST_F(RosterServices, HostServicesBuildTheirMessagesAndReadTheAnswers)
{
    // Answers two kinds of query and leaves the rest alone. Because mRecord stores the answered
    // message, the 3, 2 and 9 written here turn up in the expected table below.
    gAnswer = [](tShipSystemsInfo& m) {
        if (m.fCode == kCmdQueryGameInfo) {
            m.fA[0] = 3;
            m.fA[2] = 2;
        } else if (m.fCode == kCmdGameRequest && m.fA[0] == 0x40) {
            m.fA[1] = 9;
        }
    };
    // Both calls send the same query and differ only in the word they read from the answer: the
    // first takes a2, the second a0.
    EXPECT_EQ(fRoster->mQueryGameInfo(), 2);
    EXPECT_EQ(fRoster->mQueryGameInfo0(), 3);
    EXPECT_EQ(fRoster->mQueryGameRequest40(), 9);
    fRoster->mSendCode20(7);
    fRoster->mSendVoice0(12);
    fRoster->mPlaceMapObject('K', 3, 4);
    // Where char is signed, this character is negative. It must be sent as 0xE9, not widened to a
    // negative number.
    fRoster->mPlaceMapObject('\xE9', 1, 1);
    fRoster->mFlashElement("StarMap");
    fRoster->mStopFlashElement("StarMap");
    const tExpected expected[] = {
        {kCmdQueryGameInfo, 0, 0, {3, 0, 2}, {}, nullptr, nullptr},
        {kCmdQueryGameInfo, 0, 0, {3, 0, 2}, {}, nullptr, nullptr},
        {kCmdGameRequest, 0, 0, {0x40, 9}, {}, nullptr, nullptr},
        {kCmdQueryCode20, 0, 0, {7}, {}, nullptr, nullptr},
        {kCmdVoice, 0, 0, {12, 0}, {}, nullptr, nullptr},
        {kCmdPlaceMapObject, 2, 3, {'K'}, {}, nullptr, nullptr},
        {kCmdPlaceMapObject, 0, 0, {0xE9}, {}, nullptr, nullptr},
        {kCmdHighlight, 0, 0, {1}, {}, "StarMap", nullptr},
        {kCmdHighlight, 0, 0, {0}, {}, "StarMap", nullptr},
    };
    ASSERT_EQ(gSent.size(), sizeof expected / sizeof expected[0]);
    for (std::size_t i = 0; i < gSent.size(); ++i) {
        // These messages concern no particular ship, so 0 is expected in the ship field.
        mExpectMessage(gSent[i], expected[i], 0, "roster message " + std::to_string(i));
    }

    fRoster->mShowCard("Card");
    fRoster->mShowCard(nullptr);
    ASSERT_EQ(gShown.size(), 2u) << "team 0 is computer-controlled: shown all the same";
    EXPECT_EQ(gShown[0].fTeam, 0);
    EXPECT_EQ(gShown[0].fText, "Card");
    EXPECT_EQ(gShown[0].fParam, 4);
    EXPECT_EQ(gShown[0].fShip, 0);
    EXPECT_EQ(gShown[1].fText, "");
}

// The host's 0-based answer to both cell queries: a free cell (asked for by the glyph's kind of
// map object) comes back 1-based and found, or as -1, -1 and not found; a ship's cell 1-based, or
// 0, 0 (what the host's "no cell" gives). An answer outside any map (below -1, or past the
// largest map's last cell) is no cell.
TEST_F(RosterServices, FreeCellsByTheGlyphsKindAndShipCells)
{
    constexpr std::int32_t kMin = INT32_MIN;
    constexpr std::int32_t kMax = INT32_MAX;
    // The largest 0-based index a cell may have; the cases use it and the next number to test both
    // sides of the limit.
    constexpr std::int32_t kEdge = tTeamRoster::kMaxMapCells - 1;
    struct tCase {
        std::int32_t fColumn;
        std::int32_t fRow;
        bool fFound;
        std::int32_t fOutColumn;  // as the free cell; the ship's cell is the same when found
        std::int32_t fOutRow;
    };
    // A cell counts when both parts lie between -1 and kEdge and they are not both -1. So -1, 4 is
    // found and becomes 0, 5, while -1, -1 is not. The extreme integers check that the range is
    // tested before 1 is added, since adding it to INT32_MAX would overflow.
    const tCase cases[] = {
        {0, 0, true, 1, 1},
        {9, 0, true, 10, 1},
        {-1, 4, true, 0, 5},
        {kEdge, -1, true, kEdge + 1, 0},
        {kEdge, kEdge, true, kEdge + 1, kEdge + 1},
        {-1, -1, false, -1, -1},
        {3, -2, false, -1, -1},
        {-2, 0, false, -1, -1},
        {kEdge + 1, 0, false, -1, -1},
        {0, kEdge + 1, false, -1, -1},
        {kMin, 4, false, -1, -1},
        {4, kMin, false, -1, -1},
        {kMin, kMin, false, -1, -1},
        {kMax, 4, false, -1, -1},
        {4, kMax, false, -1, -1},
        {kMax, kMax, false, -1, -1},
        {kMin, kMax, false, -1, -1},
    };
    // The expected kind comes from the same mapping the roster should use, so the test checks that
    // the glyph is translated without fixing the numbers.
    const tMapVariant::tCharKind kind = tMapVariant::mCharKind('G');
    for (const tCase& c : cases) {
        gSent.clear();
        const std::string what = "answer " + std::to_string(c.fColumn) + ", " + std::to_string(c.fRow);
        gAnswer = [c](tShipSystemsInfo& m) {
            m.fColumn = c.fColumn;
            m.fRow = c.fRow;
        };
        // Neither result of any case is 77, so an output that the call forgot to write is noticed,
        // also when no cell is found.
        std::int32_t column = 77;
        std::int32_t row = 77;
        EXPECT_EQ(fRoster->mFindFreeCell('G', column, row), c.fFound) << what;
        EXPECT_EQ(column, c.fOutColumn) << what;
        EXPECT_EQ(row, c.fOutRow) << what;
        ASSERT_EQ(gSent.size(), 1u) << what;
        EXPECT_EQ(gSent[0].fCode, kCmdFindFreeCell) << what;
        EXPECT_EQ(gSent[0].fA[0], kind.fKind) << what;
        EXPECT_EQ(gSent[0].fA[1], kind.fSubKind) << what;
        column = 77;
        row = 77;
        // The same answer goes through the ship's query, which accepts the same cells but reports
        // failure as 0, 0 instead of -1, -1.
        fShip.mQueryCell(column, row);
        EXPECT_EQ(column, c.fFound ? c.fOutColumn : 0) << what << " (ship)";
        EXPECT_EQ(row, c.fFound ? c.fOutRow : 0) << what << " (ship)";
        EXPECT_EQ(gSent.back().fCode, kCmdQueryShipCell) << what;
    }
}

TEST_F(RosterServices, RelationsBySideSkipTeamsWithoutASideInTheTable)
{
    // Side 1 row: "NX" toward side 0, "--" toward itself; side 0 row: "AI" to itself, "WD" to side 1.
    const char* const codes[] = {"AI", "WD", "NX", "--"};
    // The table is read row by row, own side first: the code of side s toward side o stands at s *
    // 2 + o. Team 0 of side 1 toward team 3 of side 0 reads entry 2, "NX", and in the other
    // direction entry 1, "WD".
    fRoster->mLoadRelationsBySide(codes, 2);
    struct tPair {
        std::int32_t fTeam;
        std::int32_t fOther;
        std::int32_t fRelation;
        std::int32_t fStance;
    };
    // Teams 0, 1 and 3 have a side within the table, which makes 3 * 3 = 9 ordered pairs, each
    // team toward itself included. The two directions of a pair may differ: 0 toward 3 gives
    // relation 4, 3 toward 0 gives 6.
    const tPair pairs[] = {{0, 0, 1, 0}, {0, 1, 1, 0}, {0, 3, 4, 2}, {1, 0, 1, 0}, {1, 1, 1, 0},
                           {1, 3, 4, 2}, {3, 0, 6, 3}, {3, 1, 6, 3}, {3, 3, 2, 0}};
    ASSERT_EQ(gSent.size(), sizeof pairs / sizeof pairs[0])
        << "team 2 has no side and team 4's side 5 lies outside a table of two sides";
    for (std::size_t i = 0; i < gSent.size(); ++i) {
        const tPair& pair = pairs[i];
        mExpectMessage(gSent[i],
                       {kCmdSetRelation,
                        0,
                        0,
                        {pair.fRelation, pair.fTeam, pair.fOther, pair.fStance},
                        {mBits(1.0f)},
                        nullptr,
                        nullptr},
                       0, "pair " + std::to_string(i));
        // The relation is also kept on the script's side, where it can be read back without asking
        // the host.
        EXPECT_EQ(fRoster->mGetRelation(pair.fTeam, pair.fOther), pair.fRelation);
    }
    gSent.clear();
    // A table of no sides and a missing table are both ignored: nothing is read and nothing is
    // sent.
    fRoster->mLoadRelationsBySide(codes, 0);
    fRoster->mLoadRelationsBySide(nullptr, 2);
    EXPECT_TRUE(gSent.empty());
}

// Adds nothing to tShipInfo, so its run-time type is the only thing the exact-class test can tell
// it by.
class tDerivedShip : public tShipInfo {};

// A team spec described by name is the record the positional form builds, field for field.
TEST(TeamSpecValues, BuildTheRecordThePositionalFormBuilds)
{
    tServicesMission mission;
    // Recorded before either spec is built, so that both find one strength entry to take over.
    mission.mAddStrength(2, 3, 9, 100, 200);
    tTeamSpec positional;
    mission.mMakeTeamSpec(positional, "Escort", 2, 0.5f, true, 3, 0.25f, 0xFFFF, 0x40000, typeid(tTeamInfo),
                          7, "Aid Your Ally");
    tTeamSpec described;
    mission.mMakeTeamSpec(described, {.fTeamName = "Escort",
                                      .fTeamIndex = 2,
                                      .fFactor = 0.5f,
                                      .fPlayable = true,
                                      .fTeamCountValue = 3,
                                      .fTeamExtraValue = 0.25f,
                                      .fTeamRaceMask = 0xFFFF,
                                      .fSideMask = 0x40000,
                                      .fClass = &typeid(tTeamInfo),
                                      .fSpareValue = 7,
                                      .fTitleText = "Aid Your Ally"});
    EXPECT_EQ(described.fTeamName.mStr(), positional.fTeamName.mStr());
    EXPECT_EQ(described.fTeamIndex, positional.fTeamIndex);
    EXPECT_EQ(described.fFactor, positional.fFactor);
    EXPECT_EQ(described.fPlayable, positional.fPlayable);
    EXPECT_EQ(described.fTeamCountValue, positional.fTeamCountValue);
    EXPECT_EQ(described.fTeamExtraValue, positional.fTeamExtraValue);
    EXPECT_EQ(described.fTeamRaceMask, positional.fTeamRaceMask);
    EXPECT_EQ(described.fSideMask, positional.fSideMask);
    EXPECT_EQ(described.fClassKey, positional.fClassKey);
    // Equal keys alone would also pass if the class lookup had failed both times; this rules out
    // that both are -1.
    EXPECT_NE(described.fClassKey, -1);
    EXPECT_EQ(described.fSpareValue, positional.fSpareValue);
    EXPECT_EQ(described.fTitleText.mStr(), positional.fTitleText.mStr());
    // Pinned to the number 1 as well, so that two specs which both missed the entry do not pass as
    // equal.
    EXPECT_EQ(described.fStrength.fShipCount, 1);
    EXPECT_EQ(described.fStrength.fShipCount, positional.fStrength.fShipCount);
}

// Operation 0 begins a battle before it builds the mission: a battle's value is back at its start
// when the new mission is built; every set-up counts one battle of the load.
TEST(BattleScope, OperationZeroBeginsABattleAndEverySetUpCountsOne)
{
    gScriptInterface.mCreateScript();
    // Other tests of the program may have set up battles already, so the numbers are compared with
    // this one and not with 0.
    const std::int32_t before = tBattleRecord::mBattleNumber();
    *gBattleValue = 9;
    gScriptInterface.mCreateScript();
    // The constructor saw 5 and not the 9 assigned above, so the reset came before the mission was
    // built.
    EXPECT_EQ(gValueAtBuild, 5);
    EXPECT_EQ(*gBattleValue, 5);
    EXPECT_EQ(tBattleRecord::mBattleNumber(), before) << "no battle is set up by the rebuild alone";
    // A mission is created between the two set-ups, yet the second must count before + 2: building
    // a mission adds nothing to the number.
    for (std::int32_t battle = 1; battle <= 2; ++battle) {
        tMissionSetup setup;
        setup.fRaceCandidates1[0] = kTeamRace;
        setup.fRaceCandidates2[0] = kTeamRace;
        setup.fChoiceCandidates[0] = kChoiceListEnd;
        gScriptInterface.mSetup(&setup);
        EXPECT_EQ(tBattleRecord::mBattleNumber(), before + battle);
        gScriptInterface.mCreateScript();
    }
}

TEST(ExactClass, OnlyTheRunTimeClassItselfCounts)
{
    tShipInfo ship;
    tDerivedShip derived;
    EXPECT_TRUE(ship.mIsOfClass(typeid(tShipInfo)));
    EXPECT_FALSE(ship.mIsOfClass(typeid(tAllocatedClass)));
    EXPECT_FALSE(derived.mIsOfClass(typeid(tShipInfo))) << "a derived class does not count";
    EXPECT_TRUE(derived.mIsOfClass(typeid(tDerivedShip)));
    // The static type is a base class here, so the answer has to come from the object itself.
    const tAllocatedClass& base = derived;
    EXPECT_TRUE(base.mIsOfClass(typeid(tDerivedShip)));
}

// The mission's constant answers through the base class: the mission's own, else the framework's 0.
TEST(ScriptValue, EachMissionAnswersItsOwnConstant)
{
    tServicesMission own;
    tPlainMission plain;
    // Calling through pointers to the base class makes the answers depend on virtual dispatch.
    const tScript* missions[] = {&own, &plain};
    EXPECT_EQ(missions[0]->mGetScriptValue(), 2);
    EXPECT_EQ(missions[1]->mGetScriptValue(), 0);
}

// ---- The host's random numbers -------------------------------------------------------------------

std::int32_t gHostAnswer = 0;

// Ignores the bounds it is given, as a faulty host might, so any limit seen in the result was
// applied by mRandom itself.
std::int32_t MISSION_CALLBACK mScriptedRandom(std::int32_t, std::int32_t)
{
    return gHostAnswer;
}

TEST(HostRandom, AnswersAreHeldToTheBoundsAsked)
{
    struct tCase {
        std::int32_t fLower, fUpper, fHost, fSeen;
    };
    // Each row is lower bound, upper bound, host's answer and expected result. An answer inside
    // the bounds passes unchanged, 7 in 0 to 9; one outside moves to the nearer bound, 84 to 85
    // and 115 to 100. The smallest integer is written as a difference because its magnitude does
    // not fit an int literal.
    const tCase cases[] = {
        {1, 50, 2147483647, 50},  // a sum with the answer must not overflow
        {1, 100, 115, 100},
        {85, 115, 84, 85},
        {1, 100, -2147483647 - 1, 1},
        {0, 9, 7, 7},
        {0, 0, 5, 0},
        {5, 2, 3, 5},  // reversed bounds: the lower one
        {-10, -5, -7, -7},
    };
    gScriptInterface.mSetRandom(&mScriptedRandom);
    for (const tCase& c : cases) {
        gHostAnswer = c.fHost;
        EXPECT_EQ(gScriptInterface.mRandom(c.fLower, c.fUpper), c.fSeen)
            << "Random(" << c.fLower << ", " << c.fUpper << ") answered " << c.fHost;
    }
    gHostAnswer = 12;
    // Ten entries have indices 0 to 9, so the answer 12 is held to 9 and cannot point past the end
    // of a list.
    EXPECT_EQ(gScriptInterface.mRandomIndex(10), 9) << "an index pick sees the held answer too";
    // Serves twice: it takes the scripted host out again for later tests, and it sets up the case
    // of having no host at all.
    gScriptInterface.mSetRandom(nullptr);
    EXPECT_EQ(gScriptInterface.mRandom(3, 8), 3) << "no host: the lower bound";
}

}  // namespace
