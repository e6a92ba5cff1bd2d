// Sortie03 through the headless host: its description, the report's ship blocks, the results of
// the convoy's own teams, one bonus on every side, the disguised warship's design, a team without
// a side or whose player leaves, a team the host replaces and a second battle in the same load
// (the default random battle is every deliverable's lifecycle test).
#include "MissionHarness.h"

#include "Codes/Codes.h"
#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace nMissionTest;
using nHost::eEntryKind;
using nHost::tBattle;

namespace {

// The name has no folder, so it is looked up in the current directory. The hand-driven load tests
// read it themselves with mReadText after mUnload; the other tests pass it to mPlay and look at
// the fReport they get back.
const char* const kReport = "MissionStats for Sortie03.txt";

// The value after "<label>: " in the ship block of the ship named `name`.
std::string mBlockValue(const std::string& report, const std::string& name, const std::string& label)
{
    // The ship's name is not the first line of its block (the pointer, for one, comes before it),
    // so the search keeps the index of the latest block header and goes back there once the name
    // matches. An empty line ends the block, which keeps a label from being found in the next
    // ship's block.
    const std::vector<std::string> lines = mLines(report);
    std::size_t block = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "Stats for this ship:") {
            block = i;
        } else if (lines[i] == "  Ship name: " + name) {
            for (std::size_t j = block; j < lines.size() && !lines[j].empty(); ++j) {
                if (lines[j].rfind("  " + label + ": ", 0) == 0) {
                    // The 4 stands for the two leading spaces and the ": " after the label. For "
                    // Ship status: Disengaged" the label has 11 characters, so the value starts at
                    // 15.
                    return lines[j].substr(label.size() + 4);
                }
            }
        }
    }
    // A readable text instead of an empty one, because an empty value is possible in the report
    // and a failed comparison should show which of the two it was.
    return "(no such line)";
}

// True for "0x" followed by zeros alone, whatever their number, so the test does not depend on the
// pointer size. "0x00000000" passes, "0x00A0" does not, and a bare "0x" is refused by the length
// check.
bool mIsNoAddress(const std::string& address)
{
    return address.size() > 2 && address.rfind("0x", 0) == 0 &&
           address.find_first_not_of('0', 2) == std::string::npos;
}

// The bonus of every result message the team received, in order.
std::vector<std::int32_t> mReportedBonuses(const tPlayed& played, std::int32_t team)
{
    std::vector<std::int32_t> bonuses;
    for (const nHost::tEntry& entry : played.fEntries) {
        // Of the team's text commands, those with 2 in fA[0] are the result messages, and fA[4]
        // holds their bonus. Repeats are kept on purpose: ConvoyBonus checks how often a team was
        // reported as well as the value.
        if (entry.fKind == eEntryKind::kCmd && entry.fMessage.fCode == kCmdTeamText &&
            entry.fMessage.fTeam == team && entry.fMessage.fA[0] == 2) {
            bonuses.push_back(entry.fMessage.fA[4]);
        }
    }
    return bonuses;
}

// Gives the raw text rather than a parsed scenario, so that a test can append directives before it
// calls mScenario. Scenarios that run unchanged go through mScenarioFile instead.
std::string mScenarioText(const std::string& name)
{
    return mReadText(std::string(MISSION_SCENARIO_DIR) + "/" + name);
}

}  // namespace

// Loads the plugin and reads the record it publishes without playing a battle. The expected
// numbers are literals, so a change to the mission's description has to be made here as well.
TEST(ConvoyDescribe, TheSpecRecordHoldsTheRaidsValues)
{
    mEnterScratch("convoy-describe");
    nHost::tSession session;
    ASSERT_TRUE(session.mLoad(mPluginPath("Sortie03"))) << session.mError();
    const tMissionSpec* record = session.mMissionSpec();
    // Fatal, because the record is dereferenced on the next line.
    ASSERT_NE(record, nullptr);
    const tMissionSpec& spec = *record;
    EXPECT_EQ(spec.fMissionName.mStr(), "Sortie03");
    EXPECT_NE(spec.fBriefing.mStr().find("PRIMARY OBJECTIVE: Destroy the freighters\n"), std::string::npos);
    EXPECT_EQ(spec.fMissionKind, 0);
    EXPECT_EQ(spec.fRaceMask, 0xFFFF);
    EXPECT_EQ(spec.fRaceMask2, 0x3DFFFF);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask1, 0u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask2, 2u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask3, 63u);
    EXPECT_EQ(spec.fNumber1, 3);
    EXPECT_EQ(spec.fRange1Low, 0);
    EXPECT_EQ(spec.fRange1High, 0) << "the first range keeps the constructor's values";
    EXPECT_EQ(spec.fRange2Low, 0);
    EXPECT_EQ(spec.fRange2High, 1000);
    EXPECT_EQ(spec.fNumber2, 3);
    EXPECT_EQ(spec.fSpecFlags, 0x2000);
    EXPECT_EQ(spec.fSpecCode, 8);

    // The position in this table is the team's index, which the loop also checks against
    // fTeamIndex; new rows must keep that order. In the side masks, 0x60000 is 0x20000 and 0x40000
    // together, so Attacker1 carries both bits and each other team one of them. The teams with
    // fCount 0 are the two without a briefing.
    const struct {
        const char* fName;
        std::int32_t fCount;
        float fExtra;
        std::int32_t fRaceMask, fSideMask;
        const char* fTitle;
        const char* fBriefingSays;  // none: no briefing of its own
    } teams[] = {
        {"Attacker1 Team", 2, 0.0f, 0xFFFF, 0x60000, "Convoy Raid",
         "SECONDARY OBJECTIVE: Destroy all escorts"},
        {"Defender1 Team", 3, 1.0f, 0xFFFF, 0x20000, "Convoy Escort", "has sent a\ndistress signal"},
        {"Attacker2 Team", 1, 1.0f, 0xFFFF, 0x40000, "Assist in Convoy Raid", "We are to join the raid"},
        {"Defender2 Team", 1, 1.0f, 0xFFFF, 0x20000, "Assist in Convoy Escort", "We are to join the escort"},
        {"Freighter Team", 0, 1.0f, 0xFF, 0x20000, "Mystery?", nullptr},
        {"QShip Team", 0, 1.0f, 0xFF, 0x20000, "Mystery?", nullptr},
    };
    // Fatal, because the loop below follows six pointers in fTeamSpecs.
    ASSERT_EQ(spec.fTeamSpecCount, 6);
    EXPECT_EQ(spec.fActiveTeamCount, 4);
    for (std::int32_t t = 0; t < 6; ++t) {
        SCOPED_TRACE("team " + std::to_string(t));
        const tTeamSpec& team = *spec.fTeamSpecs[t];
        EXPECT_EQ(team.fTeamName.mStr(), teams[t].fName);
        EXPECT_EQ(team.fTeamIndex, t);
        EXPECT_EQ(team.fFactor, 1.0f);
        EXPECT_EQ(team.fPlayable, 1);
        EXPECT_EQ(team.fTeamCountValue, teams[t].fCount);
        EXPECT_EQ(team.fTeamExtraValue, teams[t].fExtra);
        EXPECT_EQ(team.fTeamRaceMask, teams[t].fRaceMask);
        EXPECT_EQ(team.fSideMask, teams[t].fSideMask);
        EXPECT_EQ(team.fSpareValue, -1);
        EXPECT_EQ(team.fTitleText.mStr(), teams[t].fTitle);
        // There are 18 text slots for each team. A team with a briefing must have it in slots 0 to
        // 15 and leave 16 and 17 empty; a team without one must leave the whole row empty. The
        // check looks for a phrase and not the full text, so the rest of a briefing may differ
        // from race to race.
        for (std::int32_t r = 0; r < 18; ++r) {
            const std::string text = team.fTeamRaceTexts[r].mStr();
            if (teams[t].fBriefingSays && r < 16) {
                EXPECT_NE(text.find(teams[t].fBriefingSays), std::string::npos) << "race " << r;
            } else {
                EXPECT_EQ(text, "") << "race " << r;
            }
        }
        // Three alike entries for the warship teams, none for the convoy.
        ASSERT_EQ(team.fStrength.fShipCount, t < 4 ? 3u : 0u);
        // Runs three times for teams 0 to 3 and not at all for teams 4 and 5, whose count was just
        // checked to be 0.
        for (std::size_t k = 0; k < team.fStrength.fShipCount; ++k) {
            const tShipStrength& strength = team.fStrength.fShips[k];
            EXPECT_EQ(strength.fLowClass, 3);
            EXPECT_EQ(strength.fHighClass, 12);
            EXPECT_EQ(strength.fLowValue, 0);
            EXPECT_EQ(strength.fHighValue, 0x7FFF);
        }
    }
    // The size is fatal, since the loop indexes 27 entries. Each variant owns one bit of fMask1:
    // variant 0 has 1, variant 4 has 16 and variant 26 has 67108864, while the other two masks are
    // the same throughout.
    ASSERT_EQ(spec.fLocationMasks.size(), 27u);
    for (std::size_t v = 0; v < 27; ++v) {
        EXPECT_EQ(spec.fLocationMasks[v].fMask1, 1 << v) << "variant " << v;
        EXPECT_EQ(spec.fLocationMasks[v].fMask2, 4095);
        EXPECT_EQ(spec.fLocationMasks[v].fMask3, 31);
    }
    const std::pair<char, std::int32_t> letters[] = {{'G', 16}, {'H', 15}, {'M', 14}, {'N', 14}};
    for (const auto& letter : letters) {
        const std::int32_t* value = spec.fCatalogue.fCatalogueValues.mFind(letter.first);
        // mFind answers with a pointer, and a letter missing from the catalogue must stop the test
        // before the value is read.
        ASSERT_NE(value, nullptr) << letter.first;
        EXPECT_EQ(*value, letter.second) << letter.first;
    }
}

TEST(ConvoyReport, AShipBlockNamesTheShipUntilItIsDestroyed)
{
    const tPlayed played = mPlay("Sortie03", mScenarioFile(MISSION_SCENARIO_DIR "/raid-attackers.scn"), 1,
                                 "convoy-pointers", kReport);
    // Fatal, because the counts in the report come from the end check: without it they stay at 0,
    // as ReportOfABattleNeverDecided in the recorder's tests shows.
    ASSERT_EQ(played.fOutcome, tBattle::eOutcome::kEnded);
    EXPECT_NE(played.fReport.find("Total number of freighters : 4\n\nNumber of freighters survived : 1\n\n"),
              std::string::npos);
    // The report is written after the mission and its ships are gone; a ship still in play at the
    // end keeps its address, a destroyed one shows none.
    EXPECT_FALSE(mIsNoAddress(mBlockValue(played.fReport, "Raider", "Ship pointer")));
    // Leaving the battle does not clear the address, unlike destruction. The status line checked
    // below proves that this ship really left and was not simply still in play.
    EXPECT_FALSE(mIsNoAddress(mBlockValue(played.fReport, "Overdue Parcel", "Ship pointer"))) << "disengaged";
    EXPECT_TRUE(mIsNoAddress(mBlockValue(played.fReport, "Bulk Dreams", "Ship pointer"))) << "destroyed";
    EXPECT_EQ(mBlockValue(played.fReport, "Overdue Parcel", "Ship status"), "Disengaged");
}

// Teams 4 and 5 are the Freighter and QShip teams of the mission's description. One scenario is
// lost by the defending side and one is won, and in both the team of the convoy must get the end
// reason and the objectives of that side, together with a draw as its level.
TEST(ConvoyResult, ThePlayersOfTheConvoysOwnTeamsGetTheResultOfTheDefendingSide)
{
    struct tCase {
        const char* fScenario;
        std::int32_t fTeam;
        std::int32_t fEndReason;
        std::vector<std::string> fDebrief;
    };
    // End reason 0x1000 goes with failed objectives and 8 with completed ones. The debriefing
    // still opens with "Draw." in both cases, because the level does not follow the end reason for
    // these teams.
    const tCase cases[] = {
        {"raid-attackers.scn", 4, 0x1000, {"Draw.\n", "PRIMARY OBJ.:   Failed", "SECONDARY OBJ.: Failed"}},
        {"raid-defenders.scn", 5, 8, {"Draw.\n", "PRIMARY OBJ.:   Complete", "SECONDARY OBJ.: Complete"}},
    };
    for (const tCase& c : cases) {
        const tPlayed played =
            mPlay("Sortie03", mScenarioFile(std::string(MISSION_SCENARIO_DIR "/") + c.fScenario), 1,
                  std::string("convoy-") + c.fScenario, kReport);
        EXPECT_EQ(played.fOutcome, tBattle::eOutcome::kEnded) << c.fScenario;
        // at() throws for a team without an entry, so a missing outcome fails the test here
        // instead of adding an empty one, as operator[] would on a map.
        const nHost::tTeamOutcome& outcome = played.fOutcomes.at(c.fTeam);
        EXPECT_TRUE(outcome.fHasResult) << c.fScenario;
        EXPECT_EQ(outcome.fEndReason, c.fEndReason) << c.fScenario;
        EXPECT_EQ(outcome.fLevel, 2) << c.fScenario << ": the convoy's own states always rate a draw";
        std::vector<std::string> texts = played.mTextsOf(c.fTeam);
        // The debriefing is the last three texts the team received; whatever came before it is cut
        // off. The size has to be checked first, since end() - 3 on a shorter list would point
        // before its beginning.
        ASSERT_GE(texts.size(), 3u) << c.fScenario;
        texts.erase(texts.begin(), texts.end() - 3);
        EXPECT_EQ(texts, c.fDebrief) << c.fScenario;
        // The closing command must be sent once, however many teams and victory states were
        // reported.
        EXPECT_EQ(played.mFind(eEntryKind::kCmd, "kCmdAllReported").size(), 1u) << c.fScenario;
    }
}

TEST(ConvoyBonus, EverySideReportsTheBonusOfOneScoring)
{
    // The deciding loss runs the referee once per victory state. The authoritative side reports a
    // team once; a side without authority reports it every time, always with the same bonus.
    const tPlayed authoritative = mPlay("Sortie03", mScenarioFile(MISSION_SCENARIO_DIR "/raid-attackers.scn"),
                                        1, "convoy-bonus-authority", kReport);
    // The same battle with two directives added at the end of the file's text. The scenario file
    // has to end with a line break, or "authority no" would be joined to its last line.
    const tPlayed other =
        mPlay("Sortie03", mScenario(mScenarioText("raid-attackers.scn") + "authority no\nat 1 start\n"), 1,
              "convoy-bonus-other", kReport);
    const std::vector<std::int32_t> first = mReportedBonuses(authoritative, 0);
    // Fatal, because the first element is read next and is also the expected value for the other
    // side.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], 940);
    // Round brackets make this six copies of 940; braces would make a list of the two numbers 6
    // and 940. The copies agree only if scoring starts afresh on each run: a table that kept
    // adding would report a different bonus from the second message on.
    EXPECT_EQ(mReportedBonuses(other, 0), std::vector<std::int32_t>(6, first[0]));
}

// Team 5 has race 1 in each case, so a changed design can come only from the freighter team's
// race. Race 3 leads to D-FQL, and race 9 gives the same V-FQL as having no freighter team.
TEST(ConvoyQShip, TheDisguisedWarshipTakesTheDesignOfTheFreightersRace)
{
    struct tCase {
        const char* fFreighterTeam;  // the team line of team 4, or none
        const char* fDesign;
    };
    const tCase cases[] = {
        {"team 4 race 3 computer\n", "D-FQL"},
        {"team 4 race 9 computer\n", "V-FQL"},
        {"", "V-FQL"},  // no freighter team at all
    };
    for (const tCase& c : cases) {
        const tPlayed played =
            mPlay("Sortie03",
                  mScenario(std::string("limit 5\nanswer random 50 50 20 20 20 20\n"
                                        "team 0 race 0 human\nteam 5 race 1 computer\n") +
                            c.fFreighterTeam + "ship 0 design \"Sabre Destroyer\" name \"Solo\"\n"),
                  1, std::string("convoy-qship-") + c.fDesign, kReport);
        // Stays in place if team 5 never gets a ship, so the failure message tells a missing ship
        // from a wrong design. With several ships for team 5 the last one created would be
        // compared.
        std::string design = "(none)";
        for (const nHost::tEntry* created : played.mFind(eEntryKind::kCreate, "CreateShip")) {
            if (created->mNumber("team") == 5) {
                design = created->mText("design");
            }
        }
        EXPECT_EQ(design, c.fDesign) << c.fFreighterTeam;
    }
}

TEST(ConvoySides, AShipOfATeamWithoutASideCountsForNoSide)
{
    // Team 6 takes Attacker1's class; the referee knows no side for it.
    const tPlayed played = mPlay("Sortie03",
                                 mScenario("limit 30\n"
                                           "answer random 50 50 20 20 20 20\n"
                                           "team 0 race 0 human\n"
                                           "team 4 race 1 computer\n"
                                           "team 5 race 1 computer\n"
                                           "team 6 race 0 computer spec 0\n"
                                           "ship 0 design \"Sabre Destroyer\" name \"Solo\" as lead\n"
                                           "ship 6 design \"Lance Destroyer\" name \"Stray\"\n"
                                           "at 5 destroy lead\n"),
                                 1, "convoy-no-side", kReport);
    // Stray is still in play when lead is destroyed. If it counted for the attackers, their side
    // would not be empty after second 5 and the battle would not be decided by that loss.
    EXPECT_EQ(played.fOutcome, tBattle::eOutcome::kEnded) << "the attackers have no team left";
    EXPECT_EQ(played.fOutcomes.at(0).fEndReason, 0x1000);
    // Having no side does not remove the team from the table: its own line still counts the ship,
    // while the line of side 0 below shows no team left.
    EXPECT_NE(played.fReport.find("Team 6 : \n  Ships left : 1\n"), std::string::npos);
    EXPECT_NE(played.fReport.find("Side number 0 : \n  Teams left - 0 \n"), std::string::npos);
}

TEST(ConvoySides, ATeamThatLeavesTakesItsShipsOutOfTheReferee)
{
    // The only attacking team leaves: its ship leaves play with it and no loss is reported, so the
    // referee checks the sides when the team leaves and the escort who stayed gets the result.
    const tPlayed played = mPlay("Sortie03",
                                 mScenario("limit 60\n"
                                           "answer random 50 50 20 40 60 80\n"
                                           "team 0 race 0 human\n"
                                           "team 1 race 1 human\n"
                                           "team 4 race 1 computer\n"
                                           "team 5 race 1 computer\n"
                                           "ship 0 design \"Sabre Destroyer\" name \"Arrow\"\n"
                                           "ship 1 design \"Sabre Destroyer\" name \"Thorn\"\n"
                                           "at 10 left 0\n"),
                                 1, "convoy-team-leaves", kReport);
    EXPECT_EQ(played.fOutcome, tBattle::eOutcome::kEnded);
    // Checked before at() is used, so that a team without an outcome is reported as a failed check
    // and not as an exception.
    ASSERT_EQ(played.fOutcomes.count(1), 1u);
    const nHost::tTeamOutcome& stayed = played.fOutcomes.at(1);
    ASSERT_TRUE(stayed.fHasResult);
    // 8 is the end reason of the winning side, the same one raid-defenders.scn gives in
    // ConvoyResult.
    EXPECT_EQ(stayed.fEndReason, 8);
    EXPECT_EQ(stayed.fLevel, 0) << "every freighter survives and no attacker is left";
    EXPECT_NE(played.fReport.find("Team 0 : \n  Ships left : 0\n"), std::string::npos);
}

TEST(ConvoyLoad, ASecondBattleRefereesOnlyItsOwnShips)
{
    mEnterScratch("convoy-second-battle");
    nHost::tSession session;
    ASSERT_TRUE(session.mLoad(mPluginPath("Sortie03"))) << session.mError();
    // The first battle is never decided: its ships stay in play.
    const nHost::tScenario scenario = mScenario("limit 10\n"
                                                "answer random 50 50 20 20 20 20\n"
                                                "team 0 race 0 human\n"
                                                "team 4 race 1 computer\n"
                                                "team 5 race 1 computer\n"
                                                "ship 0 design \"Sabre Destroyer\" name \"First\"\n");
    {
        // The braces end the first battle's object before the second one is set up in the same
        // session. The time limit must be the outcome: a decided battle would not leave
        // undestroyed ships behind for the second referee to trip over.
        tBattle first(session, scenario, 1, std::nullopt);
        ASSERT_EQ(first.mRun(), tBattle::eOutcome::kTimeLimit);
    }

    // The second battle uses the same team slots as the first, so records left over from the first
    // would be counted for these very teams.
    ASSERT_TRUE(mSetUpByHand(session, {0, 4, 5}, "Second"));
    const std::int32_t second = mShipOf(session, 0, "Second");
    ASSERT_NE(second, 0);
    // Taken right before the loss, so that the end reasons collected below are those the loss
    // caused and not earlier entries of the transcript.
    const std::size_t mark = session.mTranscript().mEntries().size();
    session.mDestroyShip(second);

    const std::vector<std::int32_t> endReasons = mEndReasonsSince(session, mark, 0);
    EXPECT_EQ(endReasons, std::vector<std::int32_t>{0x1000}) << "the attackers' only ship is lost";
    // The unload comes before the file is read, since the report is written once the mission has
    // gone.
    session.mUnload();

    const std::string report = mReadText(kReport);
    // rfind with position 0 matches only at the start of the text, so the battle line has to stand
    // before the title.
    EXPECT_EQ(report.rfind("Battle 2 of this load\n\nMission Statistics for Sortie03.\n", 0), 0u)
        << "the report says which battle it shows";
    EXPECT_NE(report.find("  Ship name: Second\n"), std::string::npos);
    EXPECT_EQ(report.find("  Ship name: First\n"), std::string::npos) << "the report shows the last battle";
}

TEST(ConvoyLoad, ATeamTheHostAddsAgainTakesItsShipsAndStatesOutOfTheReferee)
{
    // The host fills team 1's slot a second time after the ships and victory conditions exist:
    // the old team goes with its copied ship and its victory state, and the deciding loss then
    // neither asks the deleted ship for its damage nor hands a bonus to the deleted state.
    mEnterScratch("convoy-team-again");
    nHost::tSession session;
    ASSERT_TRUE(session.mLoad(mPluginPath("Sortie03"))) << session.mError();
    session.mGrantAuthority();
    // Team 1 is a second attacker here. Its ship is the one that must vanish, so that the loss of
    // team 0's ship alone decides the battle.
    ASSERT_TRUE(mSetUpByHand(session, {0, 1, 4, 5}, "Lead"));
    session.mStartNow();
    const std::int32_t lead = mShipOf(session, 0);
    // Ships are held by number and not by pointer, so this value can still be compared with the
    // transcript after the ship itself has been deleted.
    const std::int32_t copy = mShipOf(session, 1);
    ASSERT_NE(lead, 0);
    ASSERT_NE(copy, 0);
    // Has to come after the set-up and the start, when the ship and the victory state of the old
    // team exist; earlier there would be nothing to take out of the referee.
    mAddTeam(session, 1);
    // Set after the replacement, so that a damage query made while the old team was being removed
    // does not count against the check.
    const std::size_t mark = session.mTranscript().mEntries().size();
    session.mDestroyShip(lead);

    const bool copyQueried = mDamageQueriedSince(session, mark, copy);
    const std::vector<std::int32_t> endReasons = mEndReasonsSince(session, mark, 0);
    EXPECT_FALSE(copyQueried) << "the replaced team's ship is gone";
    // A single end reason shows two things: the replaced team no longer keeps the attackers in
    // play, and team 0 is told its result once.
    EXPECT_EQ(endReasons, std::vector<std::int32_t>{0x1000}) << "the attackers' only ship is lost";

    // A second battle in the same load referees only its own ships.
    EXPECT_EQ(mPlayDefault(session, 2, true), tBattle::eOutcome::kEnded);
    session.mUnload();
    const std::string report = mReadText(kReport);
    EXPECT_EQ(report.find("  Ship name: Lead\n"), std::string::npos) << "the first battle's records are gone";
    // Guards the check above: a report without ship blocks would also lack the name Lead.
    EXPECT_NE(report.find("Stats for this ship:"), std::string::npos);
}
