// The test harness every mission's tests share: deliverables loaded by full path from the plug-ins'
// folder, a scratch folder per test (plug-ins write their files in the current folder), the lines
// of a file or a text, scenarios, one battle played from load to unload, and a battle set up by
// hand step by step as the host does. Test programs that use it link mission_test_support and its
// main (mission_test_main), which notes the plug-ins' folder before any test moves away from it.
#pragma once

#include "Battle.h"
#include "Scenario.h"
#include "Session.h"
#include "Transcript.h"

#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nMissionTest {

// ---- Folders and files -------------------------------------------------------------------------

// The folder of the built plug-ins (the program's start folder), as an absolute path.
const std::string& mPluginFolder();
// Full path of a deliverable ("Picket01_XR").
std::string mPluginPath(const std::string& deliverable);
// Makes an empty scratch folder of that name below the start folder and moves into it.
void mEnterScratch(const std::string& name);
// The same, named after the running test ("Suite.Test").
void mEnterTestScratch();
// Back in the start folder.
void mLeaveScratch();
bool mFileExists(const std::string& path);
// The whole text file (read in text mode), empty when it does not exist.
std::string mReadText(const std::string& path);
// The lines of a text, and of a text file (empty when it does not exist); a line's carriage
// return (a file of the Windows build) is dropped.
std::vector<std::string> mLines(const std::string& text);
std::vector<std::string> mReadLines(const std::string& path);

// ---- Scenarios and whole battles ------------------------------------------------------------------

// A scenario from its text, or from a file; one that does not parse fails the test.
nHost::tScenario mScenario(const std::string& text);
nHost::tScenario mScenarioFile(const std::string& path);
// The host's generic default battle (what a plug-in without a default battle of its own plays):
// teams and ships from the mission-spec record, random events.
nHost::tScenario mDefaultBattle();

// What one battle left: how it ended, the transcript, each team's result and a file it wrote.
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

// The host's generic default battle under the seed on a session holding the loaded deliverable,
// played to its end or its limit. With `again`, the game's way to a further battle in the same load comes
// first (tSession::mNewBattle: operation 0 rebuilds the mission, the host forgets the last battle).
nHost::tBattle::eOutcome mPlayDefault(nHost::tSession& session, std::uint32_t seed, bool again);

// Loads the deliverable in the scratch folder `scratch`, plays the battle, unloads it and reads
// the file `reportName` it wrote there (none: no file is read).
tPlayed mPlay(const std::string& deliverable, const nHost::tScenario& scenario, std::uint32_t seed,
              const std::string& scratch, const std::string& reportName = "",
              std::optional<std::int32_t> mapRequest = std::nullopt);

// The result table of the last of `battles` default battles in one load (the deliverable's own
// default battle, its files and registry values laid in a private scratch folder), as
// `mission-host play --battles <battles> --seed <seed>` prints it: how the battle ended, how long it
// took and each team's end reason, level, value and bonus. The battles play under seeds `seed`,
// `seed` + 1, ... as the host gives them. A battle of a later one is a battle of its own when its
// table equals that of a fresh load under the same seed:
//
//     EXPECT_EQ(mLastBattleTable("Sortie01", 1, 2), mLastBattleTable("Sortie01", 2, 1));
std::string mLastBattleTable(const std::string& deliverable, std::uint32_t seed, std::int32_t battles);

// ---- Battles by hand ------------------------------------------------------------------------------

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
// A field ("hostID", "customID", ...) of every ship the host created for the team since the
// transcript mark, in creation order.
std::vector<std::int32_t> mCreatedSince(nHost::tSession& session, std::size_t mark, std::int32_t team,
                                        const char* field);
// Whether the plug-in asked for the damage of that ship since the transcript mark.
bool mDamageQueriedSince(nHost::tSession& session, std::size_t mark, std::int32_t hostID);

// One ship the host supplies to a team (interface operation 19).
struct tShipPlan {
    std::string fDesign;
    std::int32_t fHullClass = 0;
    std::int32_t fValue = 0;
    std::string fName;
};

// One team of a battle: its index, race, whether a human controls it, and its host ship records.
struct tTeamPlan {
    std::int32_t fTeam = 0;
    std::int32_t fRace = 0;
    bool fHuman = false;
    std::vector<tShipPlan> fShips;
};

// A battle through the headless host on the authoritative side, driven one call at a time.
class tHandBattle {
public:
    // Loads the deliverable in a scratch folder named after the running test.
    bool mLoad(const std::string& deliverable);
    // Set-up, the teams (operation 18; side 0 for teams 0 to 2, else 1), their ship records in plan
    // order (operation 19; the host accepts a human team's named ship with the record's hull class
    // and value), then operation 2 and the confirmation of every created ship, which starts the
    // battle. The Random answers are queued right before the ship records.
    void mSetUp(const std::vector<tTeamPlan>& teams, const std::vector<std::int32_t>& randomAnswers = {});
    // The host identifier of the ship with that custom identifier (0 when there is none).
    std::int32_t mHostID(std::int32_t customID) const;
    // A ship event for the ship with that custom identifier, sent while the ship is subscribed.
    std::int32_t mShipEvent(std::int32_t code, std::int32_t customID, std::int32_t a0 = 0,
                            std::int32_t a1 = 0, std::int32_t a2 = 0, std::int32_t a3 = 0);
    // Entries recorded since the mark, and a new mark.
    std::vector<const nHost::tEntry*> mSince(std::size_t mark) const;
    std::size_t mMark() const { return fSession.mTranscript().mEntries().size(); }

    nHost::tSession fSession;
    tMissionSpec* fSpec = nullptr;
};

// The fixture of unit tests that write files where they run: each test runs in a scratch folder
// named after it, and the next starts from the start folder again.
class tScratchTest : public testing::Test {
protected:
    void SetUp() override { mEnterTestScratch(); }
    void TearDown() override { mLeaveScratch(); }
};

}  // namespace nMissionTest
