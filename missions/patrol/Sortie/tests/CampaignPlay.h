// Test harness for the campaign-map deliverables played through the headless host: each battle
// runs in a scratch folder of its own (the plug-in writes its report there at unload) and loads
// the deliverable by its full path (the patrol deliverables' harness gives both).
#pragma once

#include "PicketHarness.h"

#include "Battle.h"
#include "Scenario.h"
#include "Session.h"
#include "Transcript.h"

#include <cstdint>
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

// Loads the deliverable in the scratch folder `scratch`, plays the battle, unloads it and reads
// the report file `reportName` it wrote there.
tPlayed mPlay(const std::string& deliverable, const nHost::tScenario& scenario, std::uint32_t seed,
              const std::string& scratch, const std::string& reportName,
              std::optional<std::int32_t> mapRequest = std::nullopt);

} // namespace nCampaignTest
