// What the tests of the defend-and-ambush template's members share: the spec record's values,
// team specs, strengths, briefings, catalogue letters and location masks a member describes
// itself with, checked through the headless host; and the texts every member shows alike.
#pragma once

#include "MissionHarness.h"
#include "Session.h"

#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace nDefendChecks {

// Compares the spec record of a loaded mission with expected values held as plain data. A test
// fills a tDefendMission with one tTeamRow for each team spec, in team order, and passes it to
// mCheckDescription, which loads the deliverable in a session and walks the record from the
// mission's own numbers through the teams to the catalogue letters and location masks. A failed
// load, a missing spec or a wrong list size ends the check there, as later steps index by those
// sizes; other differences are reported and the check goes on. mWakeReports builds a list of
// expected texts in order.
struct tTeamRow {
    const char* fName;
    float fValue;
    std::int32_t fFlag;
    std::int32_t fPlayerCount;
    float fSecondValue;
    std::int32_t fRaceMask;
    std::int32_t fTeamFlags;
    const char* fTitle;
    std::int32_t fStrengthHigh;  // three entries (classes 3..12, or 17 for the monster) up to it; 0 none
    std::int32_t fBriefings;     // the first so many race texts are the briefing, the others empty
};

// A null fBriefing asks only for a description that is not empty. The three letter strings are
// turned into std::string, so they must not be null; "" means no letters.
struct tDefendMission {
    const char* fDeliverable;
    const char* fName;
    const char* fBriefing;  // the description, as the spec record carries it
    // mCheckDescription compares these twelve by position through two parallel arrays, so a new
    // number needs an entry at the same place in both.
    std::int32_t fMissionKind, fRaceMask, fRaceMask2, fNumber1, fRange1Low, fRange1High, fRange2Low,
        fRange2High, fNumber2, fSpecValue, fSpecFlags, fSpecCode;
    std::uint32_t fLocation[3];
    // The position in the list is the team index the spec must carry.
    std::vector<tTeamRow> fTeams;
    const char* fBriefingStart;  // how the briefing of the name index begins
    // A letter found in more than one of the three lists is expected at the value of the first
    // list that has it, in the order declared here.
    const char* fStartLetters;   // 16 in the catalogue
    const char* fFleetLetters;   // 14
    const char* fObjectLetters;  // 8
    // One first mask for each map variant; the second and third masks are expected to be 4095 and
    // 31 for every variant.
    std::vector<std::int32_t> fFirstMasks;
};

// Bits 0 to 21 without bit 17.
constexpr std::int32_t kMask = 0x3DFFFF;
// Six bits a group: 63 is bits 0..5, 4032 bits 6..11, 0x3F000 bits 12..17 and 0xFC0000 bits
// 18..23. The first two variants share a group.
const std::vector<std::int32_t> kFiveMasks = {63, 63, 4032, 0x3F000, 0xFC0000};

// Strength 0 makes the check expect no strength entries. With the default 8, race texts 0..7 must
// begin with the mission's briefing start and later ones must be empty.
inline tTeamRow mDefender(const char* name, const char* title, std::int32_t briefings = 8)
{
    return {name, 1.0f, 1, 2, 0.0f, 0xFFFF, 0x60000, title, 0, briefings};
}

// Differs from a defender in player count 0 and second value 1.0; with 0 briefings every race text
// must be empty.
inline tTeamRow mComputer(const char* name)
{
    return {name, 1.0f, 1, 0, 1.0f, 0xFFFF, 0x60000, "Mystery?", 0, 0};
}

// The member loaded by the headless host describes itself as `mission` says.
inline void mCheckDescription(const tDefendMission& mission)
{
    SCOPED_TRACE(mission.fDeliverable);
    nHost::tSession session;
    // ASSERT_ macros return from this function only, which is why it returns void; the calling
    // test runs on after a fatal failure here.
    ASSERT_TRUE(session.mLoad(nMissionTest::mPluginPath(mission.fDeliverable))) << session.mError();
    ASSERT_NE(session.mMissionSpec(), nullptr);
    const tMissionSpec& spec = *session.mMissionSpec();
    EXPECT_EQ(spec.fMissionName.mStr(), mission.fName);
    if (mission.fBriefing) {
        EXPECT_EQ(spec.fBriefing.mStr(), mission.fBriefing);
    } else {
        EXPECT_FALSE(spec.fBriefing.mStr().empty());
    }
    // Must list the fields in the same order as `expected`; a mismatch is reported only by its
    // position k.
    const std::int32_t numbers[] = {spec.fMissionKind, spec.fRaceMask,   spec.fRaceMask2, spec.fNumber1,
                                    spec.fRange1Low,   spec.fRange1High, spec.fRange2Low, spec.fRange2High,
                                    spec.fNumber2,     spec.fSpecValue,  spec.fSpecFlags, spec.fSpecCode};
    const std::int32_t expected[] = {mission.fMissionKind, mission.fRaceMask,   mission.fRaceMask2,
                                     mission.fNumber1,     mission.fRange1Low,  mission.fRange1High,
                                     mission.fRange2Low,   mission.fRange2High, mission.fNumber2,
                                     mission.fSpecValue,   mission.fSpecFlags,  mission.fSpecCode};
    for (std::size_t k = 0; k < std::size(numbers); ++k) {
        EXPECT_EQ(numbers[k], expected[k]) << "record number " << k;
    }
    EXPECT_EQ(spec.fLocationSpec.fMetaMask1, mission.fLocation[0]);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask2, mission.fLocation[1]);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask3, mission.fLocation[2]);

    ASSERT_EQ(spec.fTeamSpecCount, static_cast<std::int32_t>(mission.fTeams.size()));
    // Class keys of the teams already visited; comparing each new key with all of them covers
    // every pair once.
    std::vector<std::int32_t> classes;
    for (std::size_t t = 0; t < mission.fTeams.size(); ++t) {
        SCOPED_TRACE("team spec " + std::to_string(t));
        const tTeamRow& row = mission.fTeams[t];
        const tTeamSpec& team = *spec.fTeamSpecs[t];
        EXPECT_EQ(team.fTeamName.mStr(), row.fName);
        EXPECT_EQ(team.fTeamIndex, static_cast<std::int32_t>(t));
        EXPECT_EQ(team.fFactor, row.fValue);
        EXPECT_EQ(team.fPlayable, row.fFlag);
        EXPECT_EQ(team.fTeamCountValue, row.fPlayerCount);
        EXPECT_EQ(team.fTeamExtraValue, row.fSecondValue);
        EXPECT_EQ(team.fTeamRaceMask, row.fRaceMask);
        EXPECT_EQ(team.fSideMask, row.fTeamFlags);
        EXPECT_EQ(team.fSpareValue, -1);
        EXPECT_EQ(team.fTitleText.mStr(), row.fTitle);
        // Each team spec names a class of its own.
        for (std::int32_t other : classes) {
            EXPECT_NE(team.fClassKey, other);
        }
        classes.push_back(team.fClassKey);
        // The row's name alone decides which class range its strength entries must have.
        const bool monster = std::string(row.fName) == "Monster Team";
        ASSERT_EQ(team.fStrength.fShips.size(), row.fStrengthHigh != 0 ? 3u : 0u);
        for (const tShipStrength& entry : team.fStrength.fShips) {
            EXPECT_EQ(entry.fLowClass, monster ? 17 : 3);
            EXPECT_EQ(entry.fHighClass, monster ? 17 : 12);
            EXPECT_EQ(entry.fLowValue, 0);
            EXPECT_EQ(entry.fHighValue, row.fStrengthHigh);
        }
        for (std::int32_t race = 0; race < tTeamSpec::kRaceTextCount; ++race) {
            const std::string text = team.fTeamRaceTexts[race].mStr();
            if (race < row.fBriefings) {
                // A search backwards from position 0 can match only at 0, so this tests that the
                // text starts with fBriefingStart; npos means it does not.
                EXPECT_EQ(text.rfind(mission.fBriefingStart, 0), 0u) << "race " << race;
            } else {
                EXPECT_EQ(text, "") << "race " << race;
            }
        }
    }

    for (char c = 'G'; c <= 'Z'; ++c) {
        const std::int32_t* value = spec.fCatalogue.fCatalogueValues.mFind(c);
        const auto in = [c](const char* letters) {
            return std::string(letters).find(c) != std::string::npos;
        };
        // The first matching list wins: a letter in both fStartLetters and fFleetLetters is
        // expected at 16. A letter in none is expected at 0.
        const std::int32_t number = in(mission.fStartLetters)    ? 16
                                    : in(mission.fFleetLetters)  ? 14
                                    : in(mission.fObjectLetters) ? 8
                                                                 : 0;
        // A letter without a catalogue entry counts as 0, so a missing entry and a stored 0 both
        // pass for an unlisted letter.
        EXPECT_EQ(value ? *value : 0, number) << "letter " << c;
    }
    ASSERT_EQ(spec.fLocationMasks.size(), mission.fFirstMasks.size());
    for (std::size_t v = 0; v < mission.fFirstMasks.size(); ++v) {
        EXPECT_EQ(spec.fLocationMasks[v].fMask1, mission.fFirstMasks[v]) << "map " << v;
        EXPECT_EQ(spec.fLocationMasks[v].fMask2, 4095) << "map " << v;
        EXPECT_EQ(spec.fLocationMasks[v].fMask3, 31) << "map " << v;
    }
}

const std::string kDisengagedCard = "Your team has disengaged.\nUse 'T' to view other players...";

// The science officer's reports of the ambush: the fleet powering up, then a ship of each hull
// class becoming active (16 and 19 of the ambush skirmish not used). `who` is how he addresses the
// captain.
inline std::vector<std::string> mWakeReports(const std::string& detected, const std::string& who)
{
    std::vector<std::string> texts = {"Science Officer: " + detected};
    // The reports are split into loops and single lines because the place of `who` changes while
    // the order must stay. With "Captain" the second text is "Science Officer: A Frigate just
    // became active Captain."
    for (const char* ship : {"A Frigate", "A Destroyer", "A War Destroyer"}) {
        texts.push_back("Science Officer: " + std::string(ship) + " just became active " + who + ".");
    }
    // Here `who` comes before the ship, so this text cannot join the loops around it.
    texts.push_back("Science Officer: " + who + " a Light Cruiser just became active.");
    for (const char* ship : {"A Heavy Cruiser", "A New Heavy Cruiser"}) {
        texts.push_back("Science Officer: " + std::string(ship) + " just became active " + who + ".");
    }
    texts.push_back("Science Officer: " + who + " a Heavy Battlecruiser just became active.");
    texts.push_back("Science Officer: A Carrier just became active " + who + ".");
    texts.push_back("Science Officer: " + who + " a Dreadnought just became active.");
    texts.push_back("Science Officer: The Battleship has just became active " + who + ".");
    return texts;
}

}  // namespace nDefendChecks
