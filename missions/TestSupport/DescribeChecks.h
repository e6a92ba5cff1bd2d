// Checks for the describe tests of a mission: the deliverable's spec record loaded through the
// headless host in a scratch folder, and one team spec compared with a row of the mission's table
// (name, numbers, title, the briefing of races 0 to 15, the strength windows).
#pragma once

#include "MissionHarness.h"

#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace nMissionTest {

// A test whose mission is loaded by mLoad; the session stays loaded for the test's whole run.
class tDescribeTest : public testing::Test {
protected:
    const tMissionSpec& mLoad(const std::string& deliverable)
    {
        mEnterScratch(deliverable + "-describe");
        EXPECT_TRUE(fSession.mLoad(mPluginPath(deliverable))) << fSession.mError();
        const tMissionSpec* spec = fSession.mMissionSpec();
        if (!spec) {
            ADD_FAILURE() << deliverable << " gave no spec record";
            static const tMissionSpec kEmpty;
            return kEmpty;
        }
        return *spec;
    }
    nHost::tSession fSession;
};

// One strength window: hull classes, value window, factors, flag.
struct tExpectedWindow {
    std::int32_t fLowClass, fHighClass, fLowValue, fHighValue;
    float fLowFactor, fHighFactor;
    std::int32_t fFlag;
};

// A team spec as the mission's table gives it; a null briefing means no race texts.
struct tExpectedTeamSpec {
    const char* fName;
    float fWeight;
    std::int32_t fPlayable, fCount;
    float fSecondWeight;
    std::int32_t fMask, fFlags, fSide;
    const char* fTitle;
    const char* fBriefing;
    std::vector<tExpectedWindow> fWindows;
};

inline void mExpectTeamSpec(const tTeamSpec& team, std::int32_t index, const tExpectedTeamSpec& row)
{
    SCOPED_TRACE("team spec " + std::to_string(index));
    EXPECT_EQ(team.fTeamName.mStr(), row.fName);
    EXPECT_EQ(team.fTeamIndex, index);
    EXPECT_EQ(team.fFactor, row.fWeight);
    EXPECT_EQ(team.fPlayable, row.fPlayable);
    EXPECT_EQ(team.fTeamCountValue, row.fCount);
    EXPECT_EQ(team.fTeamExtraValue, row.fSecondWeight);
    EXPECT_EQ(team.fTeamRaceMask, row.fMask);
    EXPECT_EQ(team.fSideMask, row.fFlags);
    EXPECT_EQ(team.fSpareValue, row.fSide);
    EXPECT_EQ(team.fTitleText.mStr(), row.fTitle);
    for (std::int32_t r = 0; r < tTeamSpec::kRaceTextCount; ++r) {
        EXPECT_EQ(team.fTeamRaceTexts[r].mStr(), row.fBriefing && r < 16 ? row.fBriefing : "")
            << "race " << r;
    }
    ASSERT_EQ(team.fStrength.fShips.size(), row.fWindows.size());
    for (std::size_t k = 0; k < row.fWindows.size(); ++k) {
        const tShipStrength& window = team.fStrength.fShips[k];
        const tExpectedWindow& expected = row.fWindows[k];
        EXPECT_EQ(window.fLowClass, expected.fLowClass) << "window " << k;
        EXPECT_EQ(window.fHighClass, expected.fHighClass) << "window " << k;
        EXPECT_EQ(window.fLowValue, expected.fLowValue) << "window " << k;
        EXPECT_EQ(window.fHighValue, expected.fHighValue) << "window " << k;
        EXPECT_EQ(window.fLowFactor, expected.fLowFactor) << "window " << k;
        EXPECT_EQ(window.fHighFactor, expected.fHighFactor) << "window " << k;
        EXPECT_EQ(window.fShipFlag, expected.fFlag) << "window " << k;
    }
}

// The spec record's values that the front-family missions set (bytes 68, 116, 120, 124, 136, 212
// and the location spec).
struct tExpectedSpecRecord {
    const char* fName;
    const char* fBriefing;
    std::int32_t fMissionKind, fRange2Low, fRange2High, fNumber2, fSpecFlags, fSpecCode;
    std::uint32_t fLocation[3];
};

inline void mExpectSpecRecord(const tMissionSpec& spec, const tExpectedSpecRecord& row)
{
    EXPECT_EQ(spec.fMissionName.mStr(), row.fName);
    EXPECT_EQ(spec.fBriefing.mStr(), row.fBriefing);
    EXPECT_EQ(spec.fMissionKind, row.fMissionKind);
    EXPECT_EQ(spec.fRange2Low, row.fRange2Low);
    EXPECT_EQ(spec.fRange2High, row.fRange2High);
    EXPECT_EQ(spec.fNumber2, row.fNumber2);
    EXPECT_EQ(spec.fSpecFlags, row.fSpecFlags);
    EXPECT_EQ(spec.fSpecCode, row.fSpecCode);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask1, row.fLocation[0]);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask2, row.fLocation[1]);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask3, row.fLocation[2]);
    // Fields the mission leaves as the record's constructor made them.
    EXPECT_EQ(spec.fRaceMask, 0);
    EXPECT_EQ(spec.fNumber1, 0);
}

// Each parsed map variant: its size, every grid row read, its object count and location masks.
inline void mExpectMaps(const tMissionSpec& spec, std::int32_t width, std::int32_t height,
                        const std::vector<std::size_t>& objects, const std::vector<std::int32_t>& terrains)
{
    ASSERT_EQ(spec.fMapVariants.size(), objects.size());
    ASSERT_EQ(spec.fLocationMasks.size(), terrains.size());
    for (std::size_t v = 0; v < objects.size(); ++v) {
        SCOPED_TRACE("variant " + std::to_string(v));
        const tMapVariant& map = spec.fMapVariants[v];
        EXPECT_EQ(map.fWidth, width);
        EXPECT_EQ(map.fHeight, height);
        EXPECT_EQ(map.fMapText, nullptr);  // every grid row was read
        EXPECT_EQ(map.fObjects.size(), objects[v]);
        EXPECT_EQ(spec.fLocationMasks[v].fMask1, terrains[v]);
        EXPECT_EQ(spec.fLocationMasks[v].fMask2, 4095);
        EXPECT_EQ(spec.fLocationMasks[v].fMask3, 31);
    }
}

}  // namespace nMissionTest
