// Sortie01 and Sortie02 played through the headless host: the statistics report of a whole battle,
// the terrain of the variant played, a battle decided at its start, captures the recorder must
// not take at face value, a second battle in the same load and the default random battle.
#include "CampaignPlay.h"

#include "Codes/Codes.h"
#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace nCampaignTest;
using nHost::eEntryKind;
using nHost::tBattle;

namespace {

const char* const kSortie01Report = "Sortie01_Mission_Statistics.txt";

// The section of one ship: from its label line to the next ship's label or the end.
std::vector<std::string> mShipSection(const std::string& report, const std::string& label)
{
    const std::vector<std::string> lines = mLines(report);
    std::vector<std::string> section;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(" " + label + " - ", 0) != 0) {
            continue;
        }
        section.push_back(lines[i]);
        for (++i; i < lines.size() && lines[i].rfind("  ", 0) == 0; ++i) {
            section.push_back(lines[i]);
        }
        break;
    }
    return section;
}

std::string mField(const std::string& text) { return std::string(18, ' ') + text; }

// Attacker1 alone with one ship: the defenders have nothing in play at the start.
const char* const kLoneAttacker =
    "limit 30\n"
    "answer random 50 50\n"
    "team 0 race 0 human\n"
    "ship 0 design \"Sabre Destroyer\" name \"Lone\"\n";

} // namespace

TEST(SortieReport, CampaignVictorySideAndTeamSectionsShowTheSetUpAndTheOutcome)
{
    const tPlayed played =
        mPlay("Sortie01", mScenarioFile("attackers-win.scn"), 1, "report-sections", kSortie01Report);
    ASSERT_EQ(played.fOutcome, tBattle::eOutcome::kEnded);
    const std::string head = played.fReport.substr(0, played.fReport.find("-------------------------------\n"
                                                                          "           SHIP STATS"));
    EXPECT_EQ(head, "***********************************************\n"
                    "*  MISSION STATISTICS for Sortie01  *\n"
                    "***********************************************\n"
                    "\n"
                    "-------------------------------\n"
                    "        CAMPAIGN STATS\n"
                    "-------------------------------\n"
                    "\n"
                    " Mission Date - Day:           45\n"
                    "                Year:          2267\n"
                    "                Campaign Year: 2268\n"
                    "                Campaign Era : Late Era\n"
                    "\n"
                    " Mission Map - Terrain: kTerrainNebula2, kPlanetAnyPlanet, kBaseAnyBase\n"
                    "               Location: 7\n"
                    "               System: 4\n"
                    "\n"
                    " Player Rank - 3\n"
                    "\n"
                    " Difficulty Level - Commodore\n"
                    "\n"
                    "-------------------------------\n"
                    "    VICTORY CONDITION STATS\n"
                    "-------------------------------\n"
                    "\n"
                    "No special victory conditions\n"
                    "\n"
                    "-------------------------------\n"
                    "           SIDE STATS\n"
                    "-------------------------------\n"
                    "\n"
                    " Attacker Side - Teams Left: 3\n"
                    "                  Primary Objective: Complete\n"
                    "                  Secondary Objective: Failed\n"
                    "\n"
                    " Defender Side - Teams Left: 0\n"
                    "                  Primary Objective: Failed\n"
                    "                  Secondary Objective: Failed\n"
                    "\n"
                    "-------------------------------\n"
                    "           TEAM STATS\n"
                    "-------------------------------\n"
                    "\n"
                    " Attacker1 Team - Ships Remaining: 3\n"
                    "                  Bonus Prestige Awarded - 734\n"
                    "                  Medal Awarded: None\n"
                    "\n"
                    " Defender1 Team - Ships Remaining: 0\n"
                    "                  Bonus Prestige Awarded - 0\n"
                    "                  Medal Awarded: None\n"
                    "\n"
                    " Attacker2 Team - Ships Remaining: 2\n"
                    "                  Bonus Prestige Awarded - 734\n"
                    "                  Medal Awarded: None\n"
                    "\n"
                    " Defender2 Team - Ships Remaining: 0\n"
                    "                  Bonus Prestige Awarded - 0\n"
                    "                  Medal Awarded: None\n"
                    "\n"
                    " Attacker3 Team - Ships Remaining: 2\n"
                    "                  Bonus Prestige Awarded - 734\n"
                    "                  Medal Awarded: None\n"
                    "\n"
                    " Defender3 Team - Ships Remaining: 0\n"
                    "                  Bonus Prestige Awarded - 0\n"
                    "                  Medal Awarded: None\n");
    EXPECT_EQ(played.fReport.substr(played.fReport.size() - 18), "\n\n End of results.");

    // Every team is rated from the objectives alone: the attackers 1, the defenders 4.
    for (std::int32_t team = 0; team < 6; ++team) {
        const auto found = played.fOutcomes.find(team);
        ASSERT_NE(found, played.fOutcomes.end()) << "team " << team;
        EXPECT_TRUE(found->second.fHasFinal) << "team " << team;
        EXPECT_EQ(found->second.fFinalLevel, team % 2 == 0 ? 1 : 4) << "team " << team;
    }
}

TEST(SortieReport, ShipSectionsFollowEachShipsFateAndWorth)
{
    const tPlayed played =
        mPlay("Sortie01", mScenarioFile("attackers-win.scn"), 1, "report-ships", kSortie01Report);
    struct tCase {
        const char* fLabel;
        std::vector<std::string> fLines;   // lines 2 to 13 of the section
    };
    const tCase cases[] = {
        {"Attacker1Ship1",
         {"Race:  Velmari", "Hull Class: WarDestroyer", "Ship Class: Resolute", "BPV: 120",
          "Originally controlled by: Human", "Internal damage taken: False", "Start Damage: 12.5%",
          "End Damage  : 12.5%", "Bonus Prestige Worth : 0", "Originally owned by: Attacker1 Team",
          "Owned at the end of the mission by: Attacker1 Team", "Ship Status: Ship Created"}},
        // 100 % of 120 in single precision: 119.
        {"Defender1Ship1",
         {"Race:  Trevask", "Hull Class: WarDestroyer", "Ship Class: Vanguard Light Cruiser 1", "BPV: 120",
          "Originally controlled by: AI", "Internal damage taken: False", "Start Damage: 0%", "End Damage  : 0%",
          "Bonus Prestige Worth : 119", "Originally owned by: Defender1 Team",
          "Owned at the end of the mission by: Defender1 Team", "Ship Status: Ship Destroyed"}},
        // Captured: 200 % of 165, and it ends with its captor.
        {"Defender2Ship1",
         {"Race:  Trevask", "Hull Class: NewHeavyCruiser", "Ship Class: Citadel New Heavy Cruiser 5", "BPV: 165",
          "Originally controlled by: AI", "Internal damage taken: False", "Start Damage: 0%", "End Damage  : 0%",
          "Bonus Prestige Worth : 329", "Originally owned by: Defender2 Team",
          "Owned at the end of the mission by: Attacker1 Team", "Ship Status: Ship Captured"}},
        // Disengaged: 25 % of 120.
        {"Defender3Ship1",
         {"Race:  Trevask", "Hull Class: WarDestroyer", "Ship Class: Vanguard Light Cruiser 9", "BPV: 120",
          "Originally controlled by: AI", "Internal damage taken: False", "Start Damage: 0%", "End Damage  : 0%",
          "Bonus Prestige Worth : 29", "Originally owned by: Defender3 Team",
          "Owned at the end of the mission by: Defender3 Team", "Ship Status: Ship Disengaged"}},
    };
    for (const tCase& c : cases) {
        const std::vector<std::string> section = mShipSection(played.fReport, c.fLabel);
        ASSERT_GT(section.size(), 13u) << c.fLabel;
        for (std::size_t i = 0; i < c.fLines.size(); ++i) {
            EXPECT_EQ(section[i + 1], mField(c.fLines[i])) << c.fLabel << " line " << i + 2;
        }
    }

    // The captain's rank as the host answered it at the start.
    const std::vector<std::string> lead = mShipSection(played.fReport, "Attacker1Ship1");
    ASSERT_GT(lead.size(), 22u);
    EXPECT_EQ(lead[14], std::string(20, ' ') + "Officer Ranks:at Start -             ");
    EXPECT_EQ(lead[21], std::string(52, ' ') + "The Captain:            Legendary");

    // The stores Defender1's first ship reported at the start: three transporter bombs at most.
    const std::vector<std::string> mirror = mShipSection(played.fReport, "Defender1Ship1");
    const auto maximum = std::find_if(mirror.begin(), mirror.end(), [](const std::string& line) {
        return line.find("Maximum value -") != std::string::npos;
    });
    const auto bombs = std::find_if(maximum, mirror.end(), [](const std::string& line) {
        return line.find("Transporter Bombs -") != std::string::npos;
    });
    ASSERT_TRUE(bombs != mirror.end() && bombs + 1 != mirror.end());
    EXPECT_EQ(*(bombs + 1), std::string(99, ' ') + "Standard type -   3");
}

TEST(SortieMap, TheReportNamesTheTerrainOfTheVariantPlayed)
{
    struct tCase {
        std::int32_t fRequest;
        const char* fLine;
    };
    const tCase cases[] = {
        {-1, " Mission Map - Terrain: kTerrainSpace1, kPlanetAnyPlanet, kBaseAnyBase"},
        {1, " Mission Map -  Terrain: kTerrainSpace2, kPlanetAnyPlanet, kBaseAnyBase"},
        {26, " Mission Map - Terrain: kTerrainNone, kPlanetAnyPlanet, kBaseAnyBase"},
        // One past the variants plays the first.
        {27, " Mission Map - Terrain: kTerrainSpace1, kPlanetAnyPlanet, kBaseAnyBase"},
    };
    for (const tCase& c : cases) {
        const tPlayed played = mPlay("Sortie01", mScenario(kLoneAttacker), 1,
                                     "terrain-" + std::to_string(c.fRequest), kSortie01Report, c.fRequest);
        const std::vector<std::string> lines = mLines(played.fReport);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.fLine), lines.end()) << "map request " << c.fRequest;
    }
}

TEST(SortieBattle, ABattleWithOneSideEmptyAtTheStartEndsFiveSecondsIn)
{
    const tPlayed played = mPlay("Sortie02", mScenario(kLoneAttacker), 1, "empty-side", "Sortie02_Mission_Statistics.txt");
    ASSERT_EQ(played.fOutcome, tBattle::eOutcome::kEnded);
    const nHost::tTeamOutcome& outcome = played.fOutcomes.at(0);
    EXPECT_EQ(outcome.fEndReason, 8);
    EXPECT_EQ(outcome.fLevel, 1);
    const auto reported = played.mFind(eEntryKind::kCmd, "kCmdAllReported");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_DOUBLE_EQ(reported.front()->fTime, 5.0) << "the results follow the end by 5 s";
    EXPECT_NE(played.fReport.find("* MISSION STATISTICS for Sortie02  *\n"), std::string::npos);
}

TEST(SortieCapture, AnOwnerOutsideTheMissionIsIgnoredAndARecaptureCountsForItsSide)
{
    const tPlayed played = mPlay("Sortie01",
                                 mScenario("limit 20\n"
                                           "answer random 50 50 50 50\n"
                                           "team 0 race 0 human\n"
                                           "team 1 race 1 computer\n"
                                           "ship 0 design \"Sabre Destroyer\" name \"One\"\n"
                                           "ship 0 design \"Lance Destroyer\" name \"Two\"\n"
                                           "at 5 capture 1:1 to 7\n"
                                           "at 6 capture 1:2 to 0\n"
                                           "at 7 capture 1:2 to 1\n"),
                                 1, "captures", kSortie01Report);
    EXPECT_EQ(played.fOutcome, tBattle::eOutcome::kTimeLimit) << "both sides keep ships in play";
    const std::vector<std::string> outside = mShipSection(played.fReport, "Defender1Ship1");
    const std::vector<std::string> back = mShipSection(played.fReport, "Defender1Ship2");
    ASSERT_GT(outside.size(), 13u);
    ASSERT_GT(back.size(), 13u);
    EXPECT_EQ(outside[11], mField("Owned at the end of the mission by: Defender1 Team"));
    EXPECT_EQ(outside[12], mField("Ship Status: Ship Created"));
    EXPECT_EQ(back[11], mField("Owned at the end of the mission by: Defender1 Team"));
    EXPECT_EQ(back[12], mField("Ship Status: Ship Created"));
    EXPECT_NE(played.fReport.find(" Defender1 Team - Ships Remaining: 2\n"), std::string::npos);
}

TEST(SortieLoad, ASecondBattleInTheSameLoadStillEndsAndReports)
{
    mEnterScratch("second-battle");
    nHost::tSession session;
    ASSERT_TRUE(session.mLoad(mPluginPath("Sortie01"))) << session.mError();
    const nHost::tScenario scenario = mScenario(kLoneAttacker);
    {
        tBattle first(session, scenario, 1, std::nullopt);
        ASSERT_EQ(first.mRun(), tBattle::eOutcome::kEnded);
    }

    // The host rebuilds the mission and sets up the next battle in the same load.
    const std::size_t mark = session.mTranscript().mEntries().size();
    session.mCreateScript();
    tMissionSpec* spec = session.mGetMissionSpec();
    ASSERT_NE(spec, nullptr);
    tMissionSetup setup;
    session.mSetup(setup);
    tTeamRecord team;
    team.fTeamIndex = 0;
    team.fHuman = 1;
    team.fClassID = spec->fTeamSpecs[0]->fClassKey;
    session.mAddTeam(team);
    ASSERT_TRUE(session.mSupplyShip(0, "Sabre Destroyer", "Again", 4, 95));
    session.mPrepareStart();
    session.mConfirmCreatedShips();
    session.mAdvance(6.0);

    std::vector<std::int32_t> reports;
    const auto& entries = session.mTranscript().mEntries();
    for (std::size_t i = mark; i < entries.size(); ++i) {
        if (entries[i].fKind == eEntryKind::kCmd && entries[i].fMessage.fCode == kCmdTeamText &&
            entries[i].fMessage.fA[0] == 2) {
            reports.push_back(entries[i].fMessage.fA[1]);
        }
    }
    EXPECT_EQ(reports, std::vector<std::int32_t>{8}) << "the second battle ends with its own result";
    session.mUnload();

    // The report shows the last battle: its one ship, whose identifier follows the first battle's
    // (the counters run for the whole load).
    const std::string report = mReadText(kSortie01Report);
    EXPECT_NE(report.find(" Attacker1Ship2 - Again\n"), std::string::npos);
    EXPECT_EQ(report.find(" Attacker1Ship1 - Lone\n"), std::string::npos);
}

TEST(SortieDefaultBattle, EndsWithEveryHumanTeamReported)
{
    nHost::tScenario scenario;
    scenario.fDefaultTeams = true;
    scenario.fRandomEvents = true;
    for (const char* deliverable : {"Sortie01", "Sortie02"}) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            const tPlayed played = mPlay(deliverable, scenario, seed,
                                         std::string("default-") + deliverable + "-" + std::to_string(seed),
                                         std::string(deliverable) + "_Mission_Statistics.txt");
            EXPECT_EQ(played.fOutcome, tBattle::eOutcome::kEnded) << deliverable << " seed " << seed;
            EXPECT_FALSE(played.mFind(eEntryKind::kCmd, "kCmdAllReported").empty()) << deliverable << " seed " << seed;
        }
    }
}
