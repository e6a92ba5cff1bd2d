// Test harness for the campaign-map deliverables played through the headless host: each battle
// runs in a scratch folder of its own (the plug-in writes its report there at unload) and loads
// the deliverable by its full path (the patrol deliverables' harness gives both).
#pragma once

#include "PicketHarness.h"

#include "Battle.h"
#include "Scenario.h"
#include "Session.h"
#include "Transcript.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nCampaignTest {

using nPicketTest::mEnterScratch;
using nPicketTest::mPluginPath;

// The whole text file (read in text mode), empty when it does not exist.
std::string mReadText(const std::string& path);
std::vector<std::string> mLines(const std::string& text);

// A scenario from its text or from a file of the scenarios folder; a scenario that does not parse
// fails the test.
nHost::tScenario mScenario(const std::string& text);
nHost::tScenario mScenarioFile(const std::string& name);

// What one battle left: how it ended, the transcript, each team's result and the report file.
struct tPlayed {
    nHost::tBattle::eOutcome fOutcome = nHost::tBattle::eOutcome::kFailed;
    std::vector<nHost::tEntry> fEntries;
    std::map<std::int32_t, nHost::tTeamOutcome> fOutcomes;
    std::string fReport;

    // The entries of a kind and name, in order.
    std::vector<const nHost::tEntry*> mFind(nHost::eEntryKind kind, const std::string& name) const;
    // The texts a team was shown (ShowText) and its standing texts (kCmdTeamText with a text).
    std::vector<std::string> mTextsOf(std::int32_t team) const;
};

// A battle set up by hand on a session holding the loaded deliverable, step by step as the host
// does: the mission rebuilt and its set-up, the teams by index, the host's ship `shipName` for team
// 0, the checks before the start and the created ships confirmed. False without a spec record.
bool mSetUpByHand(nHost::tSession& session, std::initializer_list<std::int32_t> teams,
                  const std::string& shipName);
// Adds the team of that index as the host does: team 0 human, every other a computer.
void mAddTeam(nHost::tSession& session, std::int32_t index);
// The host identifier of the first ship the team had created, of that name when one is given
// (0 for none).
std::int32_t mShipOf(nHost::tSession& session, std::int32_t team, const std::string& name = "");
// The end reasons reported to the team (kCmdTeamText a0 = 2) since the transcript mark.
std::vector<std::int32_t> mEndReasonsSince(nHost::tSession& session, std::size_t mark, std::int32_t team);
// Whether the plug-in asked for the damage of that ship since the transcript mark.
bool mDamageQueriedSince(nHost::tSession& session, std::size_t mark, std::int32_t hostID);

// Loads the deliverable in the scratch folder `scratch`, plays the battle, unloads it and reads
// the report file `reportName` it wrote there.
tPlayed mPlay(const std::string& deliverable, const nHost::tScenario& scenario, std::uint32_t seed,
              const std::string& scratch, const std::string& reportName,
              std::optional<std::int32_t> mapRequest = std::nullopt);

}  // namespace nCampaignTest
