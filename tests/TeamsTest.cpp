// The team roster, relations, the final report, victory evaluation and the hail menu through the
// headless host: relation codes and operation 12, each team's report on both sides, kCmdAllReported,
// teams that leave, the default victory state's end checks and rating, and a complete battle.
#include "SampleFixture.h"

#include "Ship/ShipRequest.h"

#include <cstdio>
#include <cstring>

namespace nSampleTest {
namespace {

class Teams : public SampleMission {
protected:
    // One readable line per command sent since a mark: name, ship, team, a0..a4, and what else the
    // command carries (cell of a highlight, texts, the floats of a final message).
    std::vector<std::string> mLines(std::size_t from, bool withQueries = true) const
    {
        std::vector<std::string> lines;
        for (const nHost::tEntry* entry : mEntries(eEntryKind::kCmd, from)) {
            const nHost::tMessageFields& m = entry->fMessage;
            if (!withQueries && m.fCode == kCmdQueryDamage) {
                continue;
            }
            std::string line = entry->fName + " " + std::to_string(m.fShip) + " " + std::to_string(m.fTeam);
            for (int i = 0; i < 5; ++i) {
                line += " " + std::to_string(m.fA[i]);
            }
            if (m.fCode == kCmdHighlight) {
                line += " cell " + std::to_string(m.fColumn) + " " + std::to_string(m.fRow);
            }
            if (m.fCode == kCmdSetRelation || (m.fCode == kCmdGameRequest && m.fA[0] == 4)) {
                char floats[64];
                std::snprintf(floats, sizeof floats, " b %g %g %g %g", m.mBFloat(0), m.mBFloat(1),
                              m.mBFloat(2), m.mBFloat(3));
                line += floats;
            }
            if (!m.fWide.empty()) {
                line += " '" + m.fWide + "'";
            }
            if (m.fHasNarrow) {
                line += " \"" + m.fNarrow + "\"";
            }
            lines.push_back(line);
        }
        return lines;
    }

    static std::string mLine(const std::string& name, std::int32_t ship, std::int32_t team,
                             std::vector<std::int32_t> a, const std::string& rest = "")
    {
        std::string line = name + " " + std::to_string(ship) + " " + std::to_string(team);
        for (std::int32_t value : a) {
            line += " " + std::to_string(value);
        }
        return line + rest;
    }

    std::vector<std::string> mHighlightsOff(std::int32_t team) const
    {
        std::vector<std::string> lines;
        for (std::int32_t ship : fHost[team]) {
            lines.push_back(mLine("kCmdHighlight", -1, 0, {0, team, ship, 0, 0}, " cell -1 -1"));
        }
        return lines;
    }

    // Every ship of teams 0 and 1 undamaged, as the host answers the damage query.
    void mUndamaged()
    {
        for (auto& team : fHost) {
            for (std::int32_t ship : team) {
                fSession.mResponder().mSetDamage(ship, 0.0f);
            }
        }
    }

    // The result message (kCmdTeamText a0 = 2) of a team since a mark, or none.
    const nHost::tMessageFields* mResultMessage(std::int32_t team, std::size_t from)
    {
        fFound = mCommands(kCmdTeamText, from);
        for (const auto& m : fFound) {
            if (m.fTeam == team && m.fA[0] == 2) {
                return &m;
            }
        }
        return nullptr;
    }

    static std::vector<std::string> mConcat(std::vector<std::vector<std::string>> parts)
    {
        std::vector<std::string> all;
        for (auto& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }

    std::vector<nHost::tMessageFields> fFound;
};

// ---- Relations ----------------------------------------------------------------------------------

TEST_F(Teams, RelationCodesBecomeNumbersForEveryOrderedPairAndOperationTwelveAnswersThem)
{
    mStartBattle(kModeNormal, 4);
    const std::string weight1 = " b 1 0 0 0";
    struct tCase {
        std::int32_t fTable;
        std::vector<std::string> fSent;  // relation, team, other, stance
    };
    auto rel = [&](std::int32_t relation, std::int32_t team, std::int32_t other, std::int32_t stance) {
        return mLine("kCmdSetRelation", 0, 0, {relation, team, other, stance, 0}, weight1);
    };
    const tCase cases[] = {
        {0, {rel(1, 0, 0, 0), rel(6, 0, 3, 3), rel(2, 3, 0, 0), rel(1, 3, 3, 0)}},
        // Every letter; '?' and 'Z' and a missing text give 0.
        {1,
         {rel(1, 0, 0, 0), rel(2, 0, 1, 0), rel(3, 0, 2, 1), rel(4, 1, 0, 2), rel(5, 1, 1, 3),
          rel(6, 1, 2, 0), rel(7, 2, 0, 0), rel(0, 2, 1, 0), rel(0, 2, 2, 0)}},
    };
    for (const tCase& c : cases) {
        const std::size_t from = mNow();
        mCommand({kLoadRelations, c.fTable});
        EXPECT_EQ(mLines(from), c.fSent) << "table " << c.fTable;
    }
    // Both directions, as the host asks for them.
    const std::int32_t answers[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 0, 0}};
    for (std::int32_t a = 0; a < 3; ++a) {
        for (std::int32_t b = 0; b < 3; ++b) {
            EXPECT_EQ(fSession.mRelation(a, b), answers[a][b]) << a << " toward " << b;
        }
    }
    EXPECT_EQ(fSession.mRelation(0, 3), 6);
    EXPECT_EQ(fSession.mRelation(3, 0), 2);
    EXPECT_EQ(fSession.mRelation(0, 20), 0);
    EXPECT_EQ(fSession.mRelation(-1, 0), 0);
    EXPECT_EQ(fSession.mRelation(5, 0), 0) << "an empty slot";

    // Letters compare exactly; an empty code has no second letter; a third letter is not read.
    std::size_t from = mNow();
    mCommand({kLoadRelations, 2});
    EXPECT_EQ(mLines(from),
              (std::vector<std::string>{rel(0, 0, 0, 0), rel(0, 0, 1, 0), rel(2, 1, 0, 0), rel(1, 1, 1, 3)}));
    EXPECT_EQ(fSession.mRelation(0, 0), 0);

    // One relation set by hand: out of range nothing; both ways only toward an existing team.
    float half = 0.5f;
    std::int32_t halfBits;
    std::memcpy(&halfBits, &half, sizeof half);
    from = mNow();
    mCommand({kSetRelation, 2, 20, 4, 1}, {halfBits, 1});
    mCommand({kSetRelation, 25, 0, 4, 1}, {halfBits, 1});
    EXPECT_TRUE(mLines(from).empty());
    mCommand({kSetRelation, 2, 5, 4, 1}, {halfBits, 1});
    mCommand({kSetRelation, 0, 1, 6, 3}, {halfBits, 1});
    EXPECT_EQ(mLines(from),
              (std::vector<std::string>{mLine("kCmdSetRelation", 0, 0, {4, 2, 5, 1, 0}, " b 0.5 0 0 0"),
                                        mLine("kCmdSetRelation", 0, 0, {6, 0, 1, 3, 0}, " b 0.5 0 0 0"),
                                        mLine("kCmdSetRelation", 0, 0, {6, 1, 0, 3, 0}, " b 0.5 0 0 0")}));
    EXPECT_EQ(fSession.mRelation(0, 1), 6);
    EXPECT_EQ(fSession.mRelation(1, 0), 6);
}

// ---- Texts for the players ----------------------------------------------------------------------

TEST_F(Teams, TextsReachHumanTeamsOnly)
{
    mStartBattle();
    fSession.mResponder().mSetVoicePlaying(true);
    const std::size_t from = mNow();
    mCommand({kPlayerTexts, 0, 1, fHost[1][0]});
    EXPECT_EQ(mShown(from), (std::vector<std::string>{"0 'A mission that exercises the framework.' 4 " +
                                                          std::to_string(fHost[1][0]),
                                                      "0 '' 0 0", "0 'raw text' 2 0"}));
    EXPECT_EQ(mTraces(from), (std::vector<std::string>{"voice playing 1"}));
    EXPECT_EQ(mLines(from),
              (std::vector<std::string>{mLine("kCmdTeamText", 0, 0, {1, 0, 0, 0, 0}, " 'standing'"),
                                        mLine("kCmdTeamText", 0, 0, {0, 0, 0, 0, 0}),
                                        mLine("kCmdVoice", 0, 0, {7, 1, 1, 0, 0}),
                                        mLine("kCmdVoice", 0, 0, {1, 2, 0, 0, 0})}))
        << "the query reads its answer back from the same message";
}

// ---- The final report ---------------------------------------------------------------------------

TEST_F(Teams, AHumanTeamsReportOnTheAuthoritativeSide)
{
    mStartBattle(kModeVictory);
    mUndamaged();
    std::size_t from = mNow();
    mCommand({kSetResult, 0, 8});
    const std::vector<std::string> damage = {mLine("kCmdQueryDamage", fHost[1][0], 0, {0, 0, 0, 0, 0}),
                                             mLine("kCmdQueryDamage", fHost[1][1], 0, {0, 0, 0, 0, 0}),
                                             mLine("kCmdQueryDamage", fHost[0][0], 0, {0, 0, 0, 0, 0}),
                                             mLine("kCmdQueryDamage", fHost[0][1], 0, {0, 0, 0, 0, 0})};
    // Rated level 2 (nothing lost on either side): value 0, no bonus.
    const std::vector<std::string> expected = mConcat({
        damage,
        mHighlightsOff(0),
        {mLine("kCmdTeamText", 0, 0, {0, 0, 0, 0, 0}),
         mLine("kCmdTeamText", 0, 0, {1, 0, 0, 0, 0}, " 'Hold the line'"),
         mLine("kCmdTeamText", 0, 0, {2, 8, 2, 0, 0}),
         mLine("kCmdGameRequest", 0, 0, {4, 2, 0, 0, 10}, " b 2 3 0 1 \"Sample Mission Two\""),
         mLine("kCmdAllReported", 0, 0, {0, 0, 0, 0, 0})},
    });
    EXPECT_EQ(mLines(from), expected);
    EXPECT_EQ(mTraces(from),
              (std::vector<std::string>{"team 0 result 8", "team 0 final report reason 8 entry 8 level 2",
                                        "team 0 debrief 2"}));

    // The computer team: no result message, and a final message without a next mission.
    from = mNow();
    mCommand({kSetResult, 1, 0x1000});
    EXPECT_EQ(mLines(from, false),
              mConcat({mHighlightsOff(1), {mLine("kCmdGameRequest", 0, 1, {4, 2, 0, 0, 11}, " b 2 3 0 1")}}));

    // Reported teams are not reported again on this side; their highlights still go off.
    from = mNow();
    mCommand({kSetResult, 0, 8});
    EXPECT_EQ(mLines(from, false), mHighlightsOff(0));
}

TEST_F(Teams, ASideWithoutAuthorityReportsAgainWhenATeamLeaves)
{
    mStartBattle(kModeVictory, 2, false);
    mUndamaged();
    std::size_t from = mNow();
    mCommand({kSetResult, 0, 8});
    EXPECT_EQ(mLines(from, false),
              mConcat({mHighlightsOff(0),
                       {mLine("kCmdTeamText", 0, 0, {0, 0, 0, 0, 0}),
                        mLine("kCmdTeamText", 0, 0, {1, 0, 0, 0, 0}, " 'Hold the line'"),
                        mLine("kCmdTeamText", 0, 0, {2, 8, 2, 0, 0}),
                        mLine("kCmdGameRequest", 0, 0, {4, 2, 0, 0, 10}, " b 2 3 0 0 \"Sample Mission Two\""),
                        mLine("kCmdAllReported", 0, 0, {0, 0, 0, 0, 0})}}));

    // Team 1 leaves: its own report (level -1, left reason), then the pass over every team with the
    // left flag, which on this side reports team 0 again.
    from = mNow();
    mTeamLeaves(1);
    EXPECT_EQ(
        mLines(from, false),
        mConcat({mHighlightsOff(1),
                 {mLine("kCmdGameRequest", 0, 1, {4, -1, 0, 0, 11}, " b 2 3 0 0")},
                 mHighlightsOff(0),
                 {mLine("kCmdTeamText", 0, 0, {0, 0, 0, 0, 0}),
                  mLine("kCmdTeamText", 0, 0, {1, 0, 0, 0, 0}, " 'Hold the line'"),
                  mLine("kCmdTeamText", 0, 0, {2, 8, 2, 0, 0}),
                  mLine("kCmdGameRequest", 0, 0, {4, 2, 0, 0, 10}, " b 2 3 1 0 \"Sample Mission Two\"")},
                 mHighlightsOff(1),
                 {mLine("kCmdGameRequest", 0, 1, {4, -1, 0, 0, 11}, " b 2 3 1 0")}}));
    const auto traces = mTraces(from);
    EXPECT_TRUE(mContains(traces, "team 1 result 528384")) << "0x81000 through the team's own slot";
    EXPECT_TRUE(mContains(traces, "team 1 final report reason 524288 entry 528384 level -1"))
        << "reported as 0x80000 while the roster keeps 0x81000";
}

TEST_F(Teams, OnTheAuthoritativeSideTheLeftPassSendsNothingForReportedTeams)
{
    mStartBattle(kModeVictory);
    mUndamaged();
    mCommand({kSetResult, 0, 8});
    const std::size_t from = mNow();
    mTeamLeaves(1);
    EXPECT_EQ(mLines(from, false), mConcat({mHighlightsOff(1),
                                            {mLine("kCmdGameRequest", 0, 1, {4, -1, 0, 0, 11}, " b 2 3 0 1")},
                                            mHighlightsOff(0),
                                            mHighlightsOff(1)}));
}

TEST_F(Teams, AHumanTeamThatLeavesIsReportedAtLevelMinusOne)
{
    mStartBattle(kModeVictory);
    mUndamaged();
    const std::size_t from = mNow();
    mTeamLeaves(0);
    const nHost::tMessageFields* result = mResultMessage(0, from);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->fA[1], 0x80000);
    EXPECT_EQ(result->fA[2], -1);
    EXPECT_EQ(result->fA[3], 0) << "the default state's value for a team that left";
    ASSERT_EQ(fSession.mOutcomes().count(0), 1u);
    EXPECT_EQ(fSession.mOutcomes().at(0).fFinalLevel, -1);
    EXPECT_TRUE(mContains(mTraces(from), "team 0 result 528384"));
    EXPECT_TRUE(fSession.mAllReported());
}

TEST_F(Teams, AllReportedGoesOutOnceAfterTheLastHumanTeam)
{
    mStartBattle(kModeVictory, 3, true, 0x3);  // teams 0 and 1 human, team 2 not
    mUndamaged();
    std::size_t from = mNow();
    mCommand({kSetResult, 2, 0x1000});
    EXPECT_TRUE(mCommands(kCmdAllReported, from).empty()) << "computer teams are not waited for";

    // A human team reported while another plays on: its ships in play are subscribed again.
    from = mNow();
    mCommand({kSetResult, 0, 8});
    EXPECT_TRUE(mCommands(kCmdAllReported, from).empty());
    const auto masks = mCommands(kCmdSetEventMask, from);
    ASSERT_EQ(masks.size(), 2u);
    EXPECT_EQ(masks[0].fShip, fHost[0][0]);
    EXPECT_EQ(masks[1].fShip, fHost[0][1]);
    EXPECT_EQ(masks[0].fA[0], 0x20007);

    from = mNow();
    mCommand({kSetResult, 1, 0x1000});
    const auto lines = mLines(from, false);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), mLine("kCmdAllReported", 0, 0, {0, 0, 0, 0, 0}))
        << "after the last team's messages";
    EXPECT_TRUE(mCommands(kCmdSetEventMask, from).empty());

    mCommand({kSetResult, 0, 8});
    mCommand({kSetResult, 1, 8});
    EXPECT_EQ(mCommands(kCmdAllReported, 0).size(), 1u);
}

// ---- The default victory state ------------------------------------------------------------------

// One battle of its own per case: team 0 and team 1 with two ships each, of the given values (in
// request order: team 0's two, then team 1's two), every ship undamaged.
class tRatedBattle : public SampleMission {
public:
    using SampleMission::fHost;
    using SampleMission::fSession;

    void TestBody() override {}

    void mStart(std::vector<std::int32_t> values)
    {
        SetUp();
        for (std::int32_t value : values) {
            nHost::tCreateAnswer answer;
            answer.fHullClass = kClassLightCruiser;
            answer.fValue = value;
            fSession.mResponder().mQueueCreateAnswer(answer);
        }
        mStartBattle(kModeVictory);
        for (auto& team : fHost) {
            for (std::int32_t ship : team) {
                fSession.mResponder().mSetDamage(ship, 0.0f);
            }
        }
    }

    // Ends team 0 with the reason; its result message (a2 level, a1 reason, a3 value, a4 bonus).
    nHost::tMessageFields mRate(std::int32_t reason)
    {
        const std::size_t from = mNow();
        mCommand({kSetResult, 0, reason});
        for (const auto& m : mCommands(kCmdTeamText, from)) {
            if (m.fA[0] == 2) {
                return m;
            }
        }
        ADD_FAILURE() << "no result message";
        return nHost::tMessageFields();
    }
};

struct tRatioCase {
    const char* fWhat;
    std::int32_t fEnemyLoss;   // value of the enemy ship that disengages (0: none)
    std::int32_t fFriendLoss;  // value of the own ship that disengages (0: none)
    std::int32_t fLevel;
};

TEST(DefaultVictory, TheRatioOfLossesDecidesTheLevelAtEachThreshold)
{
    // A disengaged ship counts a quarter of its value, exactly: the ratio is enemy / friend loss.
    const tRatioCase cases[] = {
        {"2.0", 600, 300, 0},  {"1.997", 599, 300, 1}, {"1.2", 120, 100, 1},
        {"1.19", 119, 100, 2}, {"0.8", 80, 100, 2},    {"0.79", 79, 100, 3},
        {"0.5", 50, 100, 3},   {"0.49", 49, 100, 4},   {"nothing lost: 1 / 1", 0, 0, 2},
    };
    const std::int32_t levelValues[] = {500, 300, 0, -150, -250};
    for (const tRatioCase& c : cases) {
        tRatedBattle battle;
        // Equal totals, so only the losses count.
        const std::int32_t x = c.fEnemyLoss > 0 ? c.fEnemyLoss : 100;
        const std::int32_t y = c.fFriendLoss > 0 ? c.fFriendLoss : 100;
        battle.mStart({y, x, x, y});
        if (c.fEnemyLoss > 0) {
            EXPECT_EQ(battle.fSession.mDisengageShip(battle.fHost[1][0]), 1) << c.fWhat;
        }
        if (c.fFriendLoss > 0) {
            EXPECT_EQ(battle.fSession.mDisengageShip(battle.fHost[0][0]), 1) << c.fWhat;
        }
        const nHost::tMessageFields result = battle.mRate(0x100);  // a win when rated 0 or 1
        EXPECT_EQ(result.fA[2], c.fLevel) << c.fWhat;
        EXPECT_EQ(result.fA[1], c.fLevel <= 1 ? 8 : 0x100) << c.fWhat;
        EXPECT_EQ(result.fA[3], levelValues[c.fLevel]) << c.fWhat;
    }
}

struct tLossCase {
    const char* fWhat;
    char fFriendFate;  // of team 0's first ship (120): 'k' kept, 'e' disengaged, 'c' captured by
                       // team 1, '%' damaged by fDamage percent
    float fDamage;
    char fEnemyFate;  // 'e' team 1's first ship (480) disengages; 'c' team 0 captures it; 'i' team
                      // 1's second ship (100) is destroyed but stays in its list
    std::int32_t fLevel;
    std::int32_t fBonus;
};

TEST(DefaultVictory, EachFateOfAShipCountsItsShareOfTheShipsValue)
{
    // Team 0's ships are worth 120 and 460, team 1's 480 and 100: equal totals.
    const tLossCase cases[] = {
        {"undamaged counts nothing: 120 against 1", 'k', 0.0f, 'e', 0, 0},
        {"disengaged counts a quarter: 120 against 30", 'e', 0.0f, 'e', 0, 0},
        {"half damaged counts half: 120 against 60", '%', 50.0f, 'e', 0, 0},
        {"51 % damaged: 120 against 61.2", '%', 51.0f, 'e', 1, 0},
        {"fully damaged counts it all: 120 against 120", '%', 100.0f, 'e', 2, 0},
        {"captured by an enemy counts twice, without bonus: 120 against 240", 'c', 0.0f, 'e', 3, 0},
        {"an enemy ship we captured counts twice and earns the bonus", 'k', 0.0f, 'c', 0, 25},
        {"a destroyed ship still listed counts its value: 100 against 120", '%', 100.0f, 'i', 2, 0},
    };
    for (const tLossCase& c : cases) {
        tRatedBattle battle;
        battle.mStart({120, 460, 480, 100});
        nHost::tSession& session = battle.fSession;
        switch (c.fFriendFate) {
        case 'e': EXPECT_EQ(session.mDisengageShip(battle.fHost[0][0]), 1) << c.fWhat; break;
        case 'c': EXPECT_EQ(session.mCaptureShip(battle.fHost[0][0], 1), 1) << c.fWhat; break;
        case '%': session.mResponder().mSetDamage(battle.fHost[0][0], c.fDamage); break;
        default: break;
        }
        switch (c.fEnemyFate) {
        case 'e': EXPECT_EQ(session.mDisengageShip(battle.fHost[1][0]), 1) << c.fWhat; break;
        case 'c': EXPECT_EQ(session.mCaptureShip(battle.fHost[1][0], 0), 1) << c.fWhat; break;
        case 'i': EXPECT_EQ(session.mDestroyShip(battle.fHost[1][1]), 1) << c.fWhat; break;
        default: break;
        }
        const nHost::tMessageFields result = battle.mRate(8);
        EXPECT_EQ(result.fA[2], c.fLevel) << c.fWhat;
        EXPECT_EQ(result.fA[4], c.fBonus) << c.fWhat;
    }
}

TEST(DefaultVictory, ShipValuesAtTheIntegerLimitSaturateTheTeamsTotal)
{
    // Two ships of the largest value per team: the totals stay at the limit instead of overflowing,
    // so the sides still stand equal and nothing lost rates level 2.
    tRatedBattle battle;
    battle.mStart({INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX});
    const nHost::tMessageFields result = battle.mRate(0x100);
    EXPECT_EQ(result.fA[2], 2);
}

TEST_F(Teams, EveryRatingOfACapturedEnemyShipAddsTheBonusAgain)
{
    mStartBattle(kModeVictory, 2, false);  // without authority every report goes out
    mUndamaged();
    fSession.mCaptureShip(fHost[1][0], 0);
    std::size_t from = mNow();
    mCommand({kSetResult, 0, 8});
    ASSERT_NE(mResultMessage(0, from), nullptr);
    EXPECT_EQ(mResultMessage(0, from)->fA[4], 25);
    from = mNow();
    mCommand({kSetResult, 0, 8});
    ASSERT_NE(mResultMessage(0, from), nullptr);
    EXPECT_EQ(mResultMessage(0, from)->fA[4], 50);
    EXPECT_EQ(fSession.mOutcomes().at(0).fBonus, 50);
}

TEST_F(Teams, ACompleteBattleFromTheStartToEveryTeamsResult)
{
    mStartBattle(kModeVictory);
    mUndamaged();
    // Team 1 loses both its ships; team 0 wins when the last goes, team 1 loses.
    EXPECT_EQ(fSession.mDestroyShip(fHost[1][1]), 1);
    EXPECT_TRUE(fSession.mOutcomes().empty());
    std::size_t from = mNow();
    EXPECT_EQ(fSession.mDestroyShip(fHost[1][0]), 1);
    EXPECT_EQ(mTraces(from)[0], "team 0 result 8");
    EXPECT_TRUE(mContains(mTraces(from), "team 1 result 4096"));

    const auto& outcomes = fSession.mOutcomes();
    ASSERT_EQ(outcomes.count(0), 1u);
    ASSERT_EQ(outcomes.count(1), 1u);
    const nHost::tTeamOutcome& winner = outcomes.at(0);
    EXPECT_TRUE(winner.fHasResult);
    EXPECT_EQ(winner.fEndReason, 8);
    EXPECT_EQ(winner.fLevel, 0) << "200 lost by the enemy against nothing";
    EXPECT_EQ(winner.fLevelValue, 500);
    EXPECT_TRUE(winner.fHasFinal);
    EXPECT_EQ(winner.fFinalLevel, 0);
    EXPECT_EQ(winner.fFinalValue, 500);
    const nHost::tTeamOutcome& loser = outcomes.at(1);
    EXPECT_FALSE(loser.fHasResult) << "a computer team gets the final message only";
    EXPECT_TRUE(loser.fHasFinal);
    EXPECT_EQ(loser.fFinalLevel, 4);
    EXPECT_EQ(loser.fFinalValue, -250);
    EXPECT_TRUE(fSession.mAllReported());

    // The battle is over: a further loss reports nobody again.
    from = mNow();
    EXPECT_EQ(fSession.mDestroyShip(fHost[0][0]), 1);
    EXPECT_TRUE(mCommands(kCmdTeamText, from).empty());
    EXPECT_TRUE(mCommands(kCmdGameRequest, from).empty());
    EXPECT_EQ(mCommands(kCmdAllReported, 0).size(), 1u);
}

TEST_F(Teams, AnEndedTeamIsNotReportedAgainByLaterLosses)
{
    mStartBattle(kModeVictory, 2, false);
    mUndamaged();
    fSession.mDestroyShip(fHost[1][1]);
    fSession.mDestroyShip(fHost[1][0]);  // team 0 won, team 1 lost
    const std::size_t from = mNow();
    // Without authority every report would go out again; the ended teams' states stay quiet.
    fSession.mDestroyShip(fHost[0][0]);
    fSession.mDestroyShip(fHost[0][1]);
    EXPECT_TRUE(mCommands(kCmdTeamText, from).empty());
    EXPECT_TRUE(mCommands(kCmdGameRequest, from).empty());
    EXPECT_EQ(fSession.mOutcomes().at(0).fEndReason, 8) << "a win stays a win";
}

TEST_F(Teams, WhenTheLastEnemyLeavesTheRemainingTeamWins)
{
    mStartBattle(kModeVictory);
    mUndamaged();
    const std::size_t from = mNow();
    mTeamLeaves(1);
    // Team 1's ships left with it: no loss event will come, yet team 0 gets its result.
    const auto traces = mTraces(from);
    EXPECT_TRUE(mContains(traces, "team 1 result 528384"));
    EXPECT_TRUE(mContains(traces, "team 0 result 8"));
    ASSERT_EQ(fSession.mOutcomes().count(0), 1u);
    EXPECT_EQ(fSession.mOutcomes().at(0).fEndReason, 8);
    EXPECT_TRUE(fSession.mAllReported());
}

// ---- The hail menu ------------------------------------------------------------------------------

TEST_F(Teams, AChosenHailOptionShowsItsTextAndMovesTheShipsMenu)
{
    mStartBattle();
    const std::int32_t hailed = fHost[1][0];  // team 1's ship, in team 0's menu
    const std::int32_t player = fHost[0][0];
    auto hailLevel = [this](std::int32_t team, std::int32_t ship) {
        const std::size_t from = mNow();
        mCommand({kTraceHailLevel, team, ship});
        const auto traces = mTraces(from);
        return traces.empty() ? std::string("none") : traces.back();
    };
    auto choose = [this](std::int32_t chooser, std::int32_t by, std::int32_t ship, std::int32_t option) {
        tShipSystemsInfo chosen = mMakeShipEvent(kEvHailChosen, by, chooser);
        chosen.fA[0] = option;
        chosen.fA[1] = ship;
        chosen.fA[3] = chooser;
        return fSession.mSendEvent(chosen);
    };
    auto offer = [&](std::int32_t option, const std::string& label) {
        return mLine("kCmdHailOption", hailed, 0, {1, option, -1, 0, 0}, " '" + label + "'");
    };
    auto withdraw = [&](std::int32_t option) {
        return mLine("kCmdHailOption", hailed, 0, {0, option, -1, 0, 0});
    };

    EXPECT_EQ(hailLevel(0, hailed), "hail level -1") << "no slot";
    // Level 0: option 2 moves on to level 1; option 3 has two entries that both show a text.
    // Level 1: option 4 goes back to 0. An entry for level 64 is ignored.
    mCommand({kAddHailEntry, 0, 0, 1, 2}, {hailed, 1, -1, 3});
    mCommand({kAddHailEntry, 0, 0, -1, 3}, {hailed, 2, 5, 0});
    mCommand({kAddHailEntry, 0, 0, -1, 3}, {hailed, 4, -1, 0});
    mCommand({kAddHailEntry, 0, 1, 0, 4}, {hailed, -1, -1, 0});
    mCommand({kAddHailEntry, 0, 64, 0, 4}, {hailed, -1, -1, 0});
    EXPECT_EQ(hailLevel(0, hailed), "hail level -1") << "entries, but no level yet";

    std::size_t from = mNow();
    mCommand({kSetHailLevel, 0, hailed, 0, 5});
    EXPECT_EQ(mLines(from), (std::vector<std::string>{offer(2, "Player Team"), offer(3, "Enemy Team"),
                                                      offer(3, "Enemy Team")}));
    EXPECT_EQ(mTraces(from), (std::vector<std::string>{"hail a team0@1 0 1", "hail b team0@1 0 5 1"}));
    EXPECT_EQ(hailLevel(0, hailed), "hail level 0");

    // The player of team 0 chooses option 2: the reply, then level 1.
    from = mNow();
    EXPECT_EQ(choose(0, player, hailed, 2), 1);
    EXPECT_EQ(mShown(from), (std::vector<std::string>{"0 'A mission that exercises the framework.' 3 0"}));
    EXPECT_EQ(mLines(from),
              (std::vector<std::string>{withdraw(2), withdraw(3), withdraw(3), offer(4, "Hold the line")}));
    // Team 1, whose list holds the hailed ship, answers from team 0's menu when the event reaches
    // it (slot 4); its state sees the event afterwards.
    const std::string seen =
        "hail chosen 2 by ship" + std::to_string(player) + "@2 for ship" + std::to_string(hailed) + "@5";
    EXPECT_EQ(mTraces(from),
              (std::vector<std::string>{
                  "mission@0 " + seen, "team0@1 " + seen, "ship" + std::to_string(fHost[0][0]) + "@2 " + seen,
                  "ship" + std::to_string(fHost[0][1]) + "@3 " + seen, "hail a team0@1 0 0",
                  "hail b team0@1 0 2 0", "hail a team0@1 1 1", "hail b team0@1 1 2 1", "team1@4 " + seen,
                  "ship" + std::to_string(fHost[1][0]) + "@5 " + seen,
                  "ship" + std::to_string(fHost[1][1]) + "@6 " + seen}));
    EXPECT_EQ(hailLevel(0, hailed), "hail level 1");

    // Option 4 shows nothing and goes back to level 0.
    from = mNow();
    choose(0, player, hailed, 4);
    EXPECT_TRUE(mShown(from).empty());
    EXPECT_EQ(mLines(from), (std::vector<std::string>{withdraw(4), offer(2, "Player Team"),
                                                      offer(3, "Enemy Team"), offer(3, "Enemy Team")}));

    // Option 3: the first entry's text is the host's pick between 2 and 5, the second's is 4; the
    // level stays.
    fSession.mResponder().mQueueRandom(5);
    from = mNow();
    choose(0, player, hailed, 3);
    EXPECT_EQ(mShown(from),
              (std::vector<std::string>{"0 'Team two, race zero' 0 0", "0 'Hold the line' 0 0"}));
    ASSERT_EQ(mEntries(eEntryKind::kRandom, from).size(), 1u);
    EXPECT_EQ(mEntries(eEntryKind::kRandom, from)[0]->mNumber("lower"), 2);
    EXPECT_EQ(mEntries(eEntryKind::kRandom, from)[0]->mNumber("upper"), 5);
    EXPECT_TRUE(mLines(from).empty());
    EXPECT_EQ(hailLevel(0, hailed), "hail level 0");

    // An option without an entry at the level does nothing but reach the states.
    from = mNow();
    choose(0, player, hailed, 9);
    EXPECT_TRUE(mShown(from).empty());
    EXPECT_TRUE(mLines(from).empty());

    // A computer team's menu: its replies are not shown.
    mCommand({kAddHailEntry, 1, 0, -1, 2}, {player, 1, -1, 0});
    mCommand({kSetHailLevel, 1, player, 0, 0});
    from = mNow();
    choose(1, hailed, player, 2);
    EXPECT_TRUE(mShown(from).empty());

    // Once the hailed ship's team has an end reason, its states and its menu answers are over.
    mCommand({kSetResult, 1, 0x1000});
    from = mNow();
    choose(0, player, hailed, 2);
    EXPECT_TRUE(mShown(from).empty());
    EXPECT_TRUE(mLines(from).empty());
    EXPECT_EQ(hailLevel(0, hailed), "hail level 0");
}

TEST_F(Teams, AHailMenuHasSixtyFourShipSlots)
{
    mStartBattle();
    // Slots are taken by the first entry for each ship; the 65th ship gets none.
    for (std::int32_t k = 0; k < 65; ++k) {
        mCommand({kAddHailEntry, 0, 0, -1, 2}, {1000 + k, -1, -1, 0});
        mCommand({kSetHailLevel, 0, 1000 + k, 0, 0});
    }
    std::size_t from = mNow();
    mCommand({kTraceHailLevel, 0, 1063});
    mCommand({kTraceHailLevel, 0, 1064});
    EXPECT_EQ(mTraces(from), (std::vector<std::string>{"hail level 0", "hail level -1"}));
    // A level outside 0..63 is ignored.
    from = mNow();
    mCommand({kSetHailLevel, 0, 1000, 64, 0});
    mCommand({kSetHailLevel, 0, 1000, -1, 0});
    EXPECT_TRUE(mTraces(from).empty());
}

}  // namespace
}  // namespace nSampleTest
