// The patrol deliverables' test harness: plug-in paths and scratch folders.
#include "PicketHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace nPicketTest {

namespace {
// The static is filled on the first call and never changes afterwards, so that call has to come
// before mEnterScratch first moves the current directory; main calls mPluginFolder for this. Every
// path built from it then stays absolute and valid from inside any scratch folder.
const fs::path& mStartFolder()
{
    static const fs::path folder = fs::current_path();
    return folder;
}
}  // namespace

const std::string& mPluginFolder()
{
    static const std::string folder = mStartFolder().string();
    return folder;
}

std::string mPluginPath(const std::string& deliverable)
{
    return (mStartFolder() / (deliverable + ".scr")).string();
}

void mEnterScratch(const std::string& name)
{
    const fs::path scratch = mStartFolder() / "picket-scratch" / name;
    fs::current_path(mStartFolder());  // a folder in use cannot be removed on Windows
    // A scratch folder left by an earlier run is emptied this way; when there is none, remove_all
    // simply removes nothing.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::current_path(scratch);
}

std::vector<std::string> mReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // getline takes off only the '\n', so a line ending in "\r\n" can still carry its '\r'
        // here; dropping it lets tests compare lines exactly on either platform.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

bool mFileExists(const std::string& path)
{
    return fs::exists(path);
}

bool tPicketBattle::mLoad(const std::string& deliverable)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Value-parameterized tests carry '/' in their names, which would nest folders:
    // "Setup/Battle.Works/0" becomes "Setup.Battle.Works.0". Outside a running test there is no
    // test info, and the folder is "battle".
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "battle";
    for (char& c : name) {
        if (c == '/') {
            c = '.';
        }
    }
    mEnterScratch(name);
    if (!fSession.mLoad(mPluginPath(deliverable))) {
        return false;
    }
    fSpec = fSession.mMissionSpec();
    return fSpec != nullptr;
}

void tPicketBattle::mSetUp(const std::vector<tTeamPlan>& teams,
                           const std::vector<std::int32_t>& randomAnswers)
{
    tMissionSetup setup;
    for (std::int32_t i = 0; i < kRaceListLength; ++i) {
        setup.fRaceCandidates1[i] = setup.fRaceCandidates2[i] = kTeamRace;
    }
    setup.fChoiceCandidates[0] = kChoiceListEnd;
    setup.fAuthority = 1;
    fSession.mSetup(setup);
    for (const tTeamPlan& plan : teams) {
        tTeamRecord record;
        record.fTeamIndex = plan.fTeam;
        record.fRace = plan.fRace;
        record.fHuman = plan.fHuman ? 1 : 0;
        // The class key comes from the loaded spec, so mLoad has to succeed first; without a spec,
        // or with a team index outside its team specs, the record carries -1.
        record.fClassID = fSpec && plan.fTeam >= 0 && plan.fTeam < fSpec->fTeamSpecCount
                              ? fSpec->fTeamSpecs[plan.fTeam]->fClassKey
                              : -1;
        // Teams 0 to 2 form side 0 and the teams from 3 up side 1.
        record.fSide = plan.fTeam < 3 ? 0 : 1;
        fSession.mAddTeam(record);
    }
    for (std::int32_t answer : randomAnswers) {
        fSession.mResponder().mQueueRandom(answer);
    }
    // A second pass over the plans, so that every team is added before the first ship record
    // arrives.
    for (const tTeamPlan& plan : teams) {
        for (const tShipPlan& ship : plan.fShips) {
            // One answer is queued just before each human ship's record, which keeps answers and
            // requests in step; computer teams' ships get none here.
            if (plan.fHuman) {
                fSession.mResponder().mQueueCreateAnswer({ship.fHullClass, ship.fValue, ship.fName});
            }
            tShipRecord record;
            record.fTeamIndex = plan.fTeam;
            // The record only borrows the text of the plan, which outlives the mAddShip call.
            record.fDesignName = ship.fDesign.c_str();
            record.fHullClass = ship.fHullClass;
            record.fShipName = ship.fName.c_str();
            record.fRecordValue = ship.fValue;
            fSession.mAddShip(record);
        }
    }
    fSession.mPrepareStart();
    fSession.mConfirmCreatedShips();
}

std::int32_t tPicketBattle::mHostID(std::int32_t customID) const
{
    for (const nHost::tEntry* entry : fSession.mTranscript().mFind(nHost::eEntryKind::kCreate)) {
        // An entry with hull class -1 is a refused request and has no ship to name; the first
        // other entry with the identifier wins.
        if (entry->mNumber("customID") == customID && entry->mNumber("hullClass") != -1) {
            return static_cast<std::int32_t>(entry->mNumber("hostID"));
        }
    }
    return 0;
}

std::int32_t tPicketBattle::mShipEvent(std::int32_t code, std::int32_t customID, std::int32_t a0,
                                       std::int32_t a1, std::int32_t a2, std::int32_t a3)
{
    const std::int32_t hostID = mHostID(customID);
    const nHost::tHostShip* ship = fSession.mShips().mFind(hostID);
    // When the session finds no ship under the identifier, the event is still sent, with team 20
    // in place of the owner.
    tShipSystemsInfo event = nHost::mMakeShipEvent(code, hostID, ship ? ship->fTeam : 20);
    event.fA[0] = a0;
    event.fA[1] = a1;
    event.fA[2] = a2;
    event.fA[3] = a3;
    return fSession.mSendShipEvent(event);
}

std::vector<const nHost::tEntry*> tPicketBattle::mSince(std::size_t mark) const
{
    std::vector<const nHost::tEntry*> entries;
    const auto& all = fSession.mTranscript().mEntries();
    // A mark is the entry count at the time it was taken: mark 5 with 8 entries now gives entries
    // 5, 6 and 7, and a mark equal to the count gives an empty list.
    for (std::size_t i = mark; i < all.size(); ++i) {
        entries.push_back(&all[i]);
    }
    return entries;
}

}  // namespace nPicketTest
