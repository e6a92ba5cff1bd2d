// The headless host's own parts: the clock's timers, the responder's answers and random numbers,
// and the transcript's record of every message field.
#include "Clock.h"
#include "Responder.h"
#include "Session.h"
#include "Ships.h"
#include "Transcript.h"

#include "Codes/Codes.h"
#include "Ship/ShipRequest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace nHost;

// Each mTakeDue call removes at most one timer due by `until` and hands it over, so the loop ends
// when none is left by then. The result lists timer numbers in firing order, which lets a test
// check the order and the set at once. Later timers stay armed for another call.
std::vector<std::int32_t> mFireAll(tClock& clock, double until)
{
    std::vector<std::int32_t> fired;
    while (auto timer = clock.mTakeDue(until)) {
        fired.push_back(timer->fTimerID);
    }
    return fired;
}

// The timers are armed out of time order on purpose: 20 is due at 2.0, 10 and 30 at 5.0, 40 at
// 9.0. The first argument of mArm differs between them (4, 3, 0) and must not sway the order.
TEST(HostClock, TimersFireInClockOrderThenArmingOrder)
{
    tClock clock;
    clock.mArm(4, 1, 0, 10, 5.0f);
    clock.mArm(4, 2, 0, 20, 2.0f);
    clock.mArm(3, 3, 0, 30, 5.0f);  // same time as 10, armed later
    clock.mArm(0, 4, 0, 40, 9.0f);
    EXPECT_EQ(mFireAll(clock, 6.0), (std::vector<std::int32_t>{20, 10, 30}));
    // The clock was allowed to run to 6.0 but stands at 5.0, the time of the last timer taken.
    // Time moves with the timers fired, not with the limit asked for, so a delay armed next would
    // count from 5.0.
    EXPECT_DOUBLE_EQ(clock.mNow(), 5.0);
    EXPECT_EQ(mFireAll(clock, 100.0), (std::vector<std::int32_t>{40}));
}

// A timer's identity is the actor, state and timer number together, the second to fourth arguments
// of mArm. Cancelling and arming again both go by that whole name.
TEST(HostClock, CancelledAndReArmedTimers)
{
    tClock clock;
    clock.mArm(4, 1, 2, 7, 5.0f);
    clock.mArm(4, 1, 2, 8, 5.0f);
    EXPECT_TRUE(clock.mCancel(1, 2, 7));
    EXPECT_FALSE(clock.mCancel(1, 2, 7));
    EXPECT_FALSE(clock.mCancel(1, 3, 8)) << "a cancel names actor, state and timer";
    clock.mArm(4, 1, 2, 8, 1.0f);   // arming the same name again moves it
    clock.mArm(4, 1, 2, 9, -3.0f);  // a negative delay fires at once
    // A NaN compares false with every number, so a plain "due time is not later than the limit"
    // test would never fire it. It is expected to count as due at once, after 9 only because it
    // was armed later.
    clock.mArm(4, 1, 2, 6, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(mFireAll(clock, 0.5), (std::vector<std::int32_t>{9, 6}));
    // One 8, not two: arming it again with a delay of 1.0 replaced the entry due at 5.0 instead of
    // adding a second one.
    EXPECT_EQ(mFireAll(clock, 100.0), (std::vector<std::int32_t>{8}));
    EXPECT_TRUE(clock.mArmed().empty());
}

// The responder writes its answers into the message it is given, so each query below starts from
// known field values and is read back after mAnswer. The result is true for a message that was a
// query and false for one that asks nothing.
TEST(HostResponder, QueriesGetScriptedAnswersOrTheDefaults)
{
    tResponder responder;
    tShipSystemsInfo damage(kCmdQueryDamage);
    damage.fShip = 101;
    damage.mSetBFloat(0, 100.0f);
    EXPECT_TRUE(responder.mAnswer(damage));
    EXPECT_FLOAT_EQ(damage.mGetBFloat(0), 100.0f) << "unscripted damage leaves the field as sent";
    responder.mSetDamage(101, 42.5f);
    responder.mAnswer(damage);
    EXPECT_FLOAT_EQ(damage.mGetBFloat(0), 42.5f);
    responder.mAddShip(101);
    responder.mAnswer(damage);
    EXPECT_FLOAT_EQ(damage.mGetBFloat(0), 42.5f) << "a scripted answer is kept";
    responder.mAddShip(103);
    damage.fShip = 103;
    // The field still holds 42.5 from the query before. It is set to 100 again so that the 0
    // expected below can only come from the answer for ship 103.
    damage.mSetBFloat(0, 100.0f);
    responder.mAnswer(damage);
    EXPECT_FLOAT_EQ(damage.mGetBFloat(0), 0.0f)
        << "a ship the host has is undamaged until scripted otherwise";

    tShipSystemsInfo name(kCmdQueryShipName);
    name.fShip = 102;
    responder.mAnswer(name);
    ASSERT_NE(name.fNarrowText, nullptr);
    EXPECT_STREQ(name.fNarrowText, "Ship 102");
    // The message carries a bare pointer, so the text belongs to the responder. A new name must
    // get storage of its own: reusing the old buffer would change the text under a caller that
    // kept the earlier pointer.
    const char* kept = name.fNarrowText;
    responder.mSetShipName(102, "Intrepid");
    EXPECT_STREQ(kept, "Ship 102") << "an answered name stays valid";
    responder.mAnswer(name);
    EXPECT_STREQ(name.fNarrowText, "Intrepid");

    tShipSystemsInfo cell(kCmdQueryShipCell);
    cell.fShip = 101;
    responder.mSetShipCell(101, 4, 9);
    responder.mAnswer(cell);
    EXPECT_EQ(cell.fColumn, 4);
    EXPECT_EQ(cell.fRow, 9);

    tShipSystemsInfo info(kCmdQueryGameInfo);
    responder.mAnswer(info);
    EXPECT_EQ(info.fA[2], 1);
    tShipSystemsInfo voice(kCmdVoice);
    // With kCmdVoice, fA[1] tells what is meant: 2 asks whether a voice is playing and gets its
    // answer in fA[0], while 1, used below, is not a question.
    voice.fA[1] = 2;
    responder.mSetVoicePlaying(true);
    responder.mAnswer(voice);
    EXPECT_EQ(voice.fA[0], 1);
    tShipSystemsInfo play(kCmdVoice);
    play.fA[0] = 5;
    play.fA[1] = 1;
    // The voice is still set as playing here, so an answer written by mistake would turn the 5 in
    // fA[0] into 1.
    EXPECT_FALSE(responder.mAnswer(play));
    EXPECT_EQ(play.fA[0], 5);
    tShipSystemsInfo code20(kCmdQueryCode20);
    // The -1 is a marker: the 12 read back must have been written by the responder.
    code20.fA[0] = -1;
    responder.mSetCode20(12);
    responder.mAnswer(code20);
    EXPECT_EQ(code20.fA[0], 12);
    tShipSystemsInfo request(kCmdGameRequest);
    // The request's code goes in through fA[0] and the scripted answer comes back in fA[1], so
    // answers are looked up by code.
    request.fA[0] = 0x40;
    responder.mSetGameRequestAnswer(0x40, 3);
    responder.mAnswer(request);
    EXPECT_EQ(request.fA[1], 3);
    tShipSystemsInfo timer(kCmdRequestTimer);
    EXPECT_FALSE(responder.mAnswer(timer));
}

TEST(HostResponder, RandomIsScriptedFirstThenSeededAndReproducible)
{
    tResponder a;
    tResponder b;
    a.mSeed(7);
    b.mSeed(7);
    a.mQueueRandom(500);
    EXPECT_EQ(a.mRandom(1, 100), 500) << "scripted answers pass unchanged";
    // Only `a` had a scripted answer, and the two still agree on every draw. A scripted answer
    // must therefore not advance the generator, or a script that adds one would shift all the
    // random numbers after it.
    for (int i = 0; i < 50; ++i) {
        const std::int32_t value = a.mRandom(1, 100);
        EXPECT_EQ(value, b.mRandom(1, 100));
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 100);
    }
    // Bounds given the wrong way round yield the lower argument, here 5, and a range of one value
    // yields that value. A plain remainder by upper - lower + 1 would work with -2 in the first
    // case.
    EXPECT_EQ(a.mRandom(5, 2), 5);
    EXPECT_EQ(a.mRandom(-3, -3), -3);
}

TEST(HostResponder, RandomAnswersForTheirBoundsFirstAndHeldToTheCallsBounds)
{
    tResponder responder;
    // Without this setting an answer outside the bounds passes unchanged, as the 500 does in the
    // test before this one. The last argument of the queue calls below is the tag under which uses
    // are counted.
    responder.mHoldRandomToBounds(true);
    responder.mQueueRandom(7, 1);
    responder.mQueueRandom(500, 2);
    responder.mQueueRandomFor(85, 115, 100, 3);
    responder.mQueueRandomFor(85, 115, 90, 3);
    struct tCall {
        std::int32_t fLower, fUpper, fAnswer;
        bool fScripted;
        std::optional<std::int32_t> fRefused;
    };
    // The rows run in order against one queue. For 85..115 the answers 100 and 90 are taken
    // although the positional 500 was queued before them; 500 then waits for the next 1..100 call
    // and is refused there. The last call finds nothing queued. In unscripted rows the 0 is a
    // filler, since only the range of the value is checked.
    const tCall calls[] = {
        {1, 100, 7, true, std::nullopt},     // positional: any call
        {85, 115, 100, true, std::nullopt},  // its own bounds first
        {85, 115, 90, true, std::nullopt},
        {1, 100, 0, false, 500},  // 500 is outside: refused, the generator answers
        {1, 100, 0, false, std::nullopt},
    };
    for (const tCall& call : calls) {
        const tRandomAnswer answer = responder.mAnswerRandom(call.fLower, call.fUpper);
        EXPECT_EQ(answer.fScripted, call.fScripted) << call.fLower << ".." << call.fUpper;
        EXPECT_EQ(answer.fRefused, call.fRefused);
        if (call.fScripted) {
            EXPECT_EQ(answer.fValue, call.fAnswer);
        } else {
            EXPECT_GE(answer.fValue, call.fLower);
            EXPECT_LE(answer.fValue, call.fUpper);
        }
    }
    EXPECT_EQ(responder.mUses(1), 1);
    EXPECT_EQ(responder.mUses(2), 0) << "a refused answer is not a use";
    // The answers 100 and 90 share tag 3, so their uses add up under it.
    EXPECT_EQ(responder.mUses(3), 2);
    // The refused 500 has left the queue too. Had it stayed, it would have been offered again to
    // the last call.
    EXPECT_EQ(responder.mQueuedRandomCount(), 0u);

    // Standing answers count a use each time a query reads them, until they are set again.
    responder.mSetDistance(101, 4.5f, 9);
    tShipSystemsInfo query(kCmdQueryDistance);
    query.fShip = 101;
    responder.mAnswer(query);
    responder.mAnswer(query);
    EXPECT_EQ(responder.mUses(9), 2);
    // Setting the distance again under tag 10 starts that tag at no uses; the two earlier reads
    // are not carried over to it.
    responder.mSetDistance(101, 1.0f, 10);
    EXPECT_EQ(responder.mUses(10), 0);
}

// The optional fourth argument of mSetDistance names the other ship. An answer for the exact pair
// wins, then the ship's general answer, then the default of 0.
TEST(HostResponder, DistanceToANamedShipOverridesTheShipsDistance)
{
    tResponder responder;
    responder.mSetDistance(101, 30.0f, 1);
    responder.mSetDistance(101, 12.0f, 2, 103);
    responder.mSetDistance(102, 7.0f, 3, 101);
    const struct {
        std::int32_t fShip, fOther;
        float fDistance;
    } kCases[] = {
        {101, 103, 12.0f},  // its answer for that ship
        {101, 104, 30.0f},  // no answer for that ship: to any ship
        {101, 0, 30.0f},    // no other ship named
        {102, 103, 0.0f},   // only an answer for another ship: the default
        {102, 101, 7.0f},
    };
    for (const auto& c : kCases) {
        tShipSystemsInfo query(kCmdQueryDistance);
        query.fShip = c.fShip;
        query.fA[1] = c.fOther;
        ASSERT_TRUE(responder.mAnswer(query));
        EXPECT_FLOAT_EQ(query.mGetBFloat(0), c.fDistance) << c.fShip << " to " << c.fOther;
    }
    // A query counts only for the answer it received. Tag 1 has the two rows that fell back to 30,
    // for ship 104 and for no named ship; the row for 103 counts for tag 2 alone.
    EXPECT_EQ(responder.mUses(1), 2);
    EXPECT_EQ(responder.mUses(2), 1);
}

// A filter matches when every field set in it agrees with the request, and fields left alone match
// anything. The raider filter needs both the design and script 7, so the same design with script 8
// does not match it.
TEST(HostResponder, CreateAnswersGoToTheRequestsTheyName)
{
    tResponder responder;
    tCreateFilter team3;
    team3.fTeam = 3;
    tCreateFilter raider;
    raider.fDesign = "Raider";
    raider.fScriptID = 7;
    responder.mQueueCreateAnswer(tCreateAnswer{1, 10, "any"}, {}, 1);
    responder.mQueueCreateAnswer(tCreateAnswer{6, 120, "third team"}, team3, 2);
    responder.mQueueCreateAnswer(tCreateAnswer{kNoClassType, 0, ""}, raider, 3);
    auto request = [](std::int32_t team, std::int32_t script, const char* design) {
        tShipRequest r;
        r.fTeam = team;
        r.fScriptID = script;
        r.fDesignName = design;
        r.fMaxHullClass = -1;
        return r;
    };
    const tShipRequest raider7 = request(0, 7, "Raider");
    const tShipRequest raider8 = request(0, 8, "Raider");
    const tShipRequest third = request(3, 1, "Cruiser");
    EXPECT_EQ(responder.mAnswerCreate(raider8).fName, "any") << "no filter matches: the first unfiltered";
    // Asking whether an answer exists must not take it: the same answer is still there for
    // mAnswerCreate two lines below.
    EXPECT_TRUE(responder.mHasCreateAnswerFor(raider7));
    EXPECT_FALSE(responder.mHasCreateAnswerFor(raider8)) << "the unfiltered answer is used up";
    EXPECT_EQ(responder.mAnswerCreate(raider7).fHullClass, kNoClassType);
    EXPECT_EQ(responder.mAnswerCreate(third).fName, "third team");
    // The second request from team 3 finds its answer gone and gets the default, whose name is the
    // design asked for.
    EXPECT_EQ(responder.mAnswerCreate(third).fName, "Cruiser") << "every answer is used once";
    // One use each also shows that neither the mHasCreateAnswerFor calls nor the default answer
    // are counted, and that an answer of kNoClassType counts like the others.
    for (tAnswerTag tag : {1, 2, 3}) {
        EXPECT_EQ(responder.mUses(tag), 1) << tag;
    }
}

TEST(HostResponder, ShipRequestsAreAnsweredFromTheRequestOrAScriptedAnswer)
{
    tResponder responder;
    tShipRequest named;
    named.fDesignName = "Heavy Cruiser";
    named.fMaxHullClass = -1;
    tCreateAnswer answer = responder.mAnswerCreate(named);
    // Without the catalogue the words of a design name carry no meaning: "Heavy Cruiser" still
    // gets the default light cruiser worth 100, and only the name is taken over.
    EXPECT_EQ(answer.fHullClass, kClassLightCruiser);
    EXPECT_EQ(answer.fValue, 100);
    EXPECT_EQ(answer.fName, "Heavy Cruiser");
    tShipRequest generated;
    generated.fMaxHullClass = kClassDestroyer;
    generated.fValueBudget = 140;
    answer = responder.mAnswerCreate(generated);
    EXPECT_EQ(answer.fHullClass, kClassDestroyer);
    EXPECT_EQ(answer.fValue, 140);
    // With no design name the responder makes one up. The number is 2 because this is the second
    // request it answers.
    EXPECT_EQ(answer.fName, "Ship 2");
    responder.mQueueCreateAnswer(tCreateAnswer{kNoClassType, 0, ""});
    // The same request got a destroyer a moment ago, so a queued answer goes before what the
    // request itself would give.
    EXPECT_EQ(responder.mAnswerCreate(generated).fHullClass, kNoClassType);
    // With the catalogue, a design asked for by its catalogue name is that design.
    responder.mUseCatalogue(true);
    tShipRequest catalogued;
    catalogued.fDesignName = "Aegis Heavy Cruiser";
    catalogued.fMaxHullClass = -1;
    answer = responder.mAnswerCreate(catalogued);
    EXPECT_EQ(answer.fHullClass, kClassHeavyCruiser);
    EXPECT_EQ(answer.fValue, 155);
    EXPECT_EQ(answer.fName, "Aegis Heavy Cruiser");
    EXPECT_EQ(responder.mAnswerCreate(named).fValue, 100) << "a name the catalogue lacks keeps the defaults";
}

// Zero and minus one already mean "no ship" elsewhere: a distance query with 0 names no other
// ship, and a built event without a ship carries -1. A ship with either number could not be told
// from none.
TEST(HostShips, IdentifiersAreNeverZeroOrMinusOneAndSubscriptionsGateEvents)
{
    tShips ships;
    const std::int32_t first = ships.mAdd(0, 1, -2, 6, 100, "a").fHostID;
    const std::int32_t second = ships.mAdd(0, 2, -2, 6, 100, "b").fHostID;
    EXPECT_NE(first, 0);
    EXPECT_NE(first, -1);
    EXPECT_NE(first, second);
    EXPECT_FALSE(ships.mIsSubscribed(first, kEvShipDestroyed));
    // A new ship is subscribed to nothing until a mask is set. This mask has bits 0, 1, 2 and 17
    // set, which lets the destroyed event through and keeps the damaged event out.
    ships.mSetEventMask(first, 0x20007);
    EXPECT_TRUE(ships.mIsSubscribed(first, kEvShipDestroyed));
    EXPECT_FALSE(ships.mIsSubscribed(first, kEvShipDamaged));
    EXPECT_FALSE(ships.mIsSubscribed(999, kEvShipDestroyed));
}

TEST(HostShips, ChosenIdentifiersAreKeptAndNeverHandedOutAgain)
{
    tShips ships;
    ASSERT_NE(ships.mAddWithID(102, 3, 7, -2, 6, 100, "chosen"), nullptr);
    // A taken or reserved identifier is refused with a null result, and the ship already there is
    // kept: the lookup at the end still finds 102 with owner 3.
    EXPECT_EQ(ships.mAddWithID(102, 3, 8, -2, 6, 100, "twice"), nullptr);
    EXPECT_EQ(ships.mAddWithID(0, 3, 8, -2, 6, 100, "zero"), nullptr);
    EXPECT_EQ(ships.mAddWithID(-1, 3, 8, -2, 6, 100, "minus one"), nullptr);
    // Automatic numbers start at 101 and step over those chosen by hand, so a scenario can fix
    // some identifiers and leave the others to the host.
    const std::int32_t first = ships.mAdd(1, 1, -2, 6, 100, "a").fHostID;
    const std::int32_t second = ships.mAdd(3, 2, -2, 6, 100, "b").fHostID;
    EXPECT_EQ(first, 101);
    EXPECT_EQ(second, 103) << "102 is taken";
    EXPECT_EQ(ships.mOfTeam(3), (std::vector<std::int32_t>{102, 103}));
    const tHostShip* chosen = ships.mFind(102);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->fOwner, 3);
    EXPECT_TRUE(chosen->mIsActive());
}

TEST(HostTranscript, EntriesHoldEveryFieldOfAMessage)
{
    tShipSystemsInfo message(kCmdRequestTimer);
    message.fShip = 101;
    message.fTeam = 3;
    message.fColumn = 4;
    message.fRow = 5;
    for (int i = 0; i < 5; ++i) {
        message.fA[i] = 10 + i;
        message.fB[i] = 20 + i;
    }
    // This must follow the loop, which fills fB[0] with 20. The float is stored as its bits in the
    // same integer: 2.5 is 0x40200000, printed as 1075838976 under b and as 2.5 under bf. The
    // small integers 21 to 24 read as floats give the tiny values near 3e-44.
    message.mSetBFloat(0, 2.5f);
    message.fWideText.mAssignText("Hail \"them\"");
    message.fNarrowText = "abc";
    tEntry entry;
    entry.fTime = 1.5;
    entry.fKind = eEntryKind::kCmd;
    entry.fName = nCodes::mCommandName(message.fCode);
    entry.fMessage = tMessageFields::mFrom(message);
    EXPECT_EQ(tTranscript::mFormat(entry),
              "    1.500 <- cmd kCmdRequestTimer ship=101 team=3 col=4 row=5 a=[10,11,12,13,14] "
              "b=[1075838976,21,22,23,24] bf=[2.5,2.94273e-44,3.08286e-44,3.22299e-44,3.36312e-44] "
              "wide=\"Hail \\\"them\\\"\" narrow=\"abc\"");
    message.fNarrowText = nullptr;
    // A null text is recorded as absent, so that a reader can tell it from an empty one.
    EXPECT_FALSE(tMessageFields::mFrom(message).fHasNarrow);

    tTranscript transcript;
    transcript.mAdd(entry);
    tEntry text;
    text.fKind = eEntryKind::kText;
    text.fName = "ShowText";
    text.fFields = {mNumberField("team", 2), mTextField("text", "hello")};
    transcript.mAdd(text);
    EXPECT_EQ(transcript.mFind(eEntryKind::kText).size(), 1u);
    EXPECT_EQ(transcript.mFind(eEntryKind::kCmd, "kCmdRequestTimer").size(), 1u);
    EXPECT_EQ(transcript.mFind(eEntryKind::kCmd, "kCmdVoice").size(), 0u);
    EXPECT_EQ(text.mNumber("team"), 2);
    EXPECT_EQ(text.mText("text"), "hello");
    // No time was set on this entry, and it prints as 0.000.
    EXPECT_EQ(tTranscript::mFormat(text), "    0.000 <- text ShowText team=2 text=\"hello\"");
}

// Plug-ins hand over raw UTF-16 units, which need not be well formed, while the transcript must
// stay valid UTF-8. Each surrogate without its partner becomes U+FFFD (EF BF BD), and the unit
// beside it is kept, as the x is in two rows.
TEST(HostTranscript, WideTextsBecomeValidUtf8WhateverUnitsArrive)
{
    struct tCase {
        std::u16string fUnits;
        std::string fUtf8;
    };
    // The pair works out as 0x10000 + (0xD83D - 0xD800) * 0x400 + (0xDE00 - 0xDC00) = 0x1F600,
    // which is F0 9F 98 80 in UTF-8.
    const tCase cases[] = {
        {u"A\u00E9\u20AC", "A\xC3\xA9\xE2\x82\xAC"},
        {{0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},          // a surrogate pair: one character
        {{0xD83D, u'x'}, "\xEF\xBF\xBDx"},               // a high surrogate alone
        {{u'x', 0xDE00}, "x\xEF\xBF\xBD"},               // a low surrogate alone
        {{0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"},  // the wrong order
        {{0xD83D}, "\xEF\xBF\xBD"},                      // cut off at the end
    };
    for (const tCase& c : cases) {
        tShipSystemsInfo message(kCmdTeamText);
        message.fWideText.mAssignUnits(c.fUnits.data(), static_cast<std::int32_t>(c.fUnits.size()));
        EXPECT_EQ(tMessageFields::mFrom(message).fWide, c.fUtf8);
    }
}

// JSON texts: valid UTF-8 as it is, every byte of no valid sequence as \u00XX (the byte read as a
// Latin-1 character).
TEST(HostTranscript, JsonWritesValidUtf8AsItIsAndEscapesEachStrayByte)
{
    struct tCase {
        const char* fText;
        const char* fJson;
    };
    const tCase cases[] = {
        {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"caf\xE9", "caf\\u00e9"},                             // a Latin-1 byte
        {"\xC3", "\\u00c3"},                                   // a sequence cut off at the end
        {"\xC3(", "\\u00c3("},                                 // a lead byte without its continuation
        {"\x80\xBF", "\\u0080\\u00bf"},                        // continuation bytes alone
        {"\xC0\xAF", "\\u00c0\\u00af"},                        // an overlong form of '/'
        {"\xE0\x80\xAF", "\\u00e0\\u0080\\u00af"},             // an overlong three-byte form
        {"\xED\xA0\x80", "\\u00ed\\u00a0\\u0080"},             // a surrogate written as UTF-8
        {"\xF4\x90\x80\x80", "\\u00f4\\u0090\\u0080\\u0080"},  // beyond U+10FFFF
        {"\xF5\x80", "\\u00f5\\u0080"},
        {"a\"\\\n\x01\x7F", "a\\\"\\\\\\n\\u0001\\u007f"},
    };
    for (const tCase& c : cases) {
        tEntry text;
        text.fKind = eEntryKind::kText;
        text.fName = "ShowText";
        text.fFields = {mTextField("text", c.fText)};
        // A text entry's JSON holds the time, the kind and the fields; the entry name "ShowText"
        // does not appear in it.
        EXPECT_EQ(tTranscript::mFormatJson(text),
                  std::string("{\"t\":0.000,\"kind\":\"text\",\"text\":\"") + c.fJson + "\"}")
            << c.fJson;
    }
}

// A streamed transcript writes exactly what a held one would, and holds nothing; a dropped one
// writes nothing and tells its callers not to build entries.
TEST(HostTranscript, StreamedTranscriptWritesTheSameBytesAndHoldsNone)
{
    // The entries vary in kind, time and text length (0 to 39 letters), and each text ends with a
    // newline and a bar, so escaping is exercised in both formats.
    auto fill = [](tTranscript& transcript) {
        for (int i = 0; i < 5000; ++i) {
            tEntry entry;
            entry.fTime = i * 0.5;
            entry.fKind = i % 3 ? eEntryKind::kOp : eEntryKind::kFile;
            entry.fName = "entry";
            entry.fFields = {mNumberField("number", i), mTextField("text", std::string(i % 40, 'x') + "\n|")};
            transcript.mAdd(entry);
        }
    };
    for (const bool json : {false, true}) {
        tTranscript held;
        fill(held);
        std::ostringstream expected;
        json ? held.mWriteJson(expected) : held.mWriteText(expected);

        std::ostringstream out;
        // Declared after `out`, the transcript is destroyed before the stream it writes to.
        tTranscript streamed;
        streamed.mStreamTo(out, json);
        fill(streamed);
        EXPECT_TRUE(streamed.mEntries().empty());
        EXPECT_TRUE(streamed.mIsRecording());
        EXPECT_LT(out.str().size(), expected.str().size()) << "written in blocks as it goes";
        // The last part block is still held back until this flush, so comparing the bytes any
        // earlier would find the end missing.
        EXPECT_TRUE(streamed.mFlush());
        EXPECT_EQ(out.str(), expected.str()) << (json ? "JSON" : "readable");
    }
    tTranscript dropped;
    dropped.mDrop();
    fill(dropped);
    EXPECT_FALSE(dropped.mIsRecording());
    EXPECT_TRUE(dropped.mEntries().empty());
    // Having nothing to write is not a failure, so a caller may flush without knowing whether the
    // transcript was dropped.
    EXPECT_TRUE(dropped.mFlush());
}

// Events start from fixed values meaning "none": ship -1, team 20, zeros and a null text. A caller
// then fills in only what its event carries.
TEST(HostEvents, BuiltEventsAreZeroFilledAndNamedByCode)
{
    const tShipSystemsInfo timer = mMakeEventByName("kEvTimer");
    EXPECT_EQ(timer.fCode, kEvTimer);
    EXPECT_EQ(timer.fShip, -1);
    EXPECT_EQ(timer.fTeam, 20);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(timer.fA[i], 0);
        EXPECT_EQ(timer.fB[i], 0);
    }
    EXPECT_EQ(timer.fNarrowText, nullptr);
    // An unknown name gives an event with code 0 instead of an exception, so a caller has to check
    // the code.
    EXPECT_EQ(mMakeEventByName("kEvNoSuchEvent").fCode, 0);
    EXPECT_EQ(mMakeShipEvent(kEvShipDestroyed, 101, 3).fTeam, 3);
}

}  // namespace
