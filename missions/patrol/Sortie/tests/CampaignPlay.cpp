// The campaign-map deliverables' test harness: scenarios, report files and one battle played from
// load to unload.
#include "CampaignPlay.h"

#include "Codes/Codes.h"
#include "Interface/MissionSetup.h"
#include "Interface/TeamRecord.h"
#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace nCampaignTest {

// A file that cannot be opened is no error here: inserting its stream buffer adds no characters,
// so the result is an empty string. A battle that left no report therefore shows up as empty text
// in the caller's comparison.
std::string mReadText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The line ends are dropped and a final one adds no empty line: "a\n\nb\n" gives "a", "" and "b".
// A last line without a line end is still kept.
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
    // EXPECT rather than ASSERT, because gtest's ASSERT returns without a value and cannot stand
    // in a function that returns one. After a failure the caller goes on with whatever the parser
    // left in the scenario.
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

// The pointers lead into fEntries, so they hold while this object lives and its entries are not
// changed. Keep the tPlayed in a variable; do not call this on the temporary that mPlay returns.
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
            // Both sources are gathered in one pass, so shown and standing texts stay interleaved
            // in transcript order. A team text command with an empty string is skipped, since the
            // same code also carries end reasons.
            texts.push_back(entry.mText("text"));
        } else if (entry.fKind == nHost::eEntryKind::kCmd && entry.fMessage.fCode == kCmdTeamText &&
                   entry.fMessage.fTeam == team && !entry.fMessage.fWide.empty()) {
            texts.push_back(entry.fMessage.fWide);
        }
    }
    return texts;
}

void mAddTeam(nHost::tSession& session, std::int32_t index)
{
    const tMissionSpec* spec = session.mGetMissionSpec();
    tTeamRecord team;
    team.fTeamIndex = index;
    team.fHuman = index == 0 ? 1 : 0;
    // The class key comes from the team's spec, so the script must have been created first;
    // without a spec it is 0. The index is not checked here and must be one the spec has.
    team.fClassID = spec ? spec->fTeamSpecs[index]->fClassKey : 0;
    session.mAddTeam(team);
}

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
    // The teams are added before the ship that goes to team 0. A refused ship also gives false,
    // and the start is then never prepared, so callers must check the result before using the
    // session.
    if (!session.mSupplyShip(0, "Sabre Destroyer", shipName, 4, 95)) {
        return false;
    }
    session.mPrepareStart();
    session.mConfirmCreatedShips();
    return true;
}

std::int32_t mShipOf(nHost::tSession& session, std::int32_t team, const std::string& name)
{
    // An empty name matches whichever ship of the team comes first. The 0 for none can be told
    // from a ship as long as no ship has host identifier 0.
    for (const auto& [hostID, ship] : session.mShips().mAll()) {
        if (ship.fTeam == team && (name.empty() || ship.fName == name)) {
            return hostID;
        }
    }
    return 0;
}

std::vector<std::int32_t> mEndReasonsSince(nHost::tSession& session, std::size_t mark, std::int32_t team)
{
    std::vector<std::int32_t> reasons;
    const std::vector<nHost::tEntry>& entries = session.mTranscript().mEntries();
    // The mark is an index into the transcript, taken as its size before the action under test. If
    // nothing was added since, the loop does not run and the list is empty.
    for (std::size_t i = mark; i < entries.size(); ++i) {
        const nHost::tMessageFields& message = entries[i].fMessage;
        if (entries[i].fKind == nHost::eEntryKind::kCmd && message.fCode == kCmdTeamText &&
            message.fTeam == team && message.fA[0] == 2) {
            reasons.push_back(message.fA[1]);
        }
    }
    return reasons;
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

tPlayed mPlay(const std::string& deliverable, const nHost::tScenario& scenario, std::uint32_t seed,
              const std::string& scratch, const std::string& reportName,
              std::optional<std::int32_t> mapRequest)
{
    // This comes first because the report name is later opened relative to the scratch folder.
    mEnterScratch(scratch);
    tPlayed played;
    {
        nHost::tSession session;
        EXPECT_TRUE(session.mLoad(mPluginPath(deliverable))) << session.mError();
        nHost::tBattle battle(session, scenario, seed, mapRequest);
        played.fOutcome = battle.mRun();
        // A failed battle is noted without leaving the function, so the plug-in is still unloaded
        // and its transcript kept for the test.
        EXPECT_NE(played.fOutcome, nHost::tBattle::eOutcome::kFailed) << battle.mError();
        // The unload comes before the copies, so entries added during it are included. They are
        // copied because the session ends with this block.
        session.mUnload();
        played.fEntries = session.mTranscript().mEntries();
        played.fOutcomes = session.mOutcomes();
    }
    // Read after the unload, which is when the plug-in writes the report; any earlier and the text
    // would be empty or left over.
    played.fReport = mReadText(reportName);
    return played;
}

}  // namespace nCampaignTest
