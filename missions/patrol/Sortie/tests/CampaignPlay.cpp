// The campaign-map deliverables' test harness: scenarios, report files and one battle played from
// load to unload.
#include "CampaignPlay.h"

#include "Codes/Codes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace nCampaignTest {

std::string mReadText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> mLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

nHost::tScenario mScenario(const std::string& text)
{
    nHost::tScenario scenario;
    nHost::tScenarioError error;
    EXPECT_TRUE(nHost::mParseScenario(text, "inline.scn", scenario, error)) << error.mText();
    return scenario;
}

nHost::tScenario mScenarioFile(const std::string& name)
{
    nHost::tScenario scenario;
    nHost::tScenarioError error;
    EXPECT_TRUE(nHost::mLoadScenario(std::string(CAMPAIGN_SCENARIO_DIR) + "/" + name, scenario, error))
        << error.mText();
    return scenario;
}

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

tPlayed mPlay(const std::string& deliverable, const nHost::tScenario& scenario, std::uint32_t seed,
              const std::string& scratch, const std::string& reportName, std::optional<std::int32_t> mapRequest)
{
    mEnterScratch(scratch);
    tPlayed played;
    {
        nHost::tSession session;
        EXPECT_TRUE(session.mLoad(mPluginPath(deliverable))) << session.mError();
        nHost::tBattle battle(session, scenario, seed, mapRequest);
        played.fOutcome = battle.mRun();
        EXPECT_NE(played.fOutcome, nHost::tBattle::eOutcome::kFailed) << battle.mError();
        session.mUnload();
        played.fEntries = session.mTranscript().mEntries();
        played.fOutcomes = session.mOutcomes();
    }
    played.fReport = mReadText(reportName);
    return played;
}

} // namespace nCampaignTest
