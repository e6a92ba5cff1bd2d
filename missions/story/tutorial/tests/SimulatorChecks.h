// Checks of a simulator lesson's data: its course record, the spawner's waves and the losses that
// bring them, and the victory's numbers.
#pragma once

#include "LessonChecks.h"
#include "SimulatorCourse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace nLessonChecks {

// A wave as the lesson tables read it: "V-FF 0,-2 0x11" for each target, "; " between them.
inline std::string mDescribeWave(const tSimulatorWave& wave)
{
    std::string out;
    for (std::int32_t i = 0; i < wave.fCount; ++i) {
        const tSimulatorTarget& t = wave.fTargets[i];
        char flags[16];
        std::snprintf(flags, sizeof flags, "0x%X", static_cast<unsigned>(t.fFlags));
        out += (i ? "; " : "") + std::string(t.fDesign) + " " + std::to_string(t.fColumnOffset) + "," +
               std::to_string(t.fRowOffset) + " " + flags;
    }
    return out;
}

struct tSimulatorRecord {
    float fFirstWave;
    std::vector<std::string> fWaves;
    std::vector<tWaveTrigger> fTriggers;
    eTargetCount fCount;
    std::int32_t fEndCount;
    std::int32_t fClosingText;
    float fClosingDelay;
};

inline void mExpectSimulator(const tSimulatorRecord& e)
{
    const tSimulatorCourse& c = kSimulatorCourse;
    EXPECT_FLOAT_EQ(c.fFirstWave, e.fFirstWave);
    ASSERT_EQ(c.fWaveCount, static_cast<std::int32_t>(e.fWaves.size()));
    for (std::int32_t i = 0; i < c.fWaveCount; ++i) {
        EXPECT_EQ(mDescribeWave(c.fWaves[i]), e.fWaves[i]) << "wave " << i;
    }
    ASSERT_EQ(c.fTriggerCount, static_cast<std::int32_t>(e.fTriggers.size()));
    for (std::int32_t i = 0; i < c.fTriggerCount; ++i) {
        EXPECT_EQ(c.fTriggers[i].fLosses, e.fTriggers[i].fLosses) << "trigger " << i;
        EXPECT_EQ(c.fTriggers[i].fWave, e.fTriggers[i].fWave) << "trigger " << i;
        EXPECT_FLOAT_EQ(c.fTriggers[i].fSeconds, e.fTriggers[i].fSeconds) << "trigger " << i;
        EXPECT_LT(c.fTriggers[i].fWave, c.fWaveCount) << "trigger " << i;
    }
    EXPECT_EQ(c.fCount, e.fCount);
    EXPECT_EQ(c.fEndCount, e.fEndCount);
    EXPECT_EQ(c.fClosingText, e.fClosingText);
    EXPECT_FLOAT_EQ(c.fClosingDelay, e.fClosingDelay);
}

// The texts of the lessons taught aboard the Corsan simulator, word for word: 1 to 5 and, with
// remarks, the instructor's remarks 6 to 9.
inline void mExpectSimulatorTexts(bool remarks)
{
    const char* const texts[] = {
        "Test1",
        ">Test2<Test3",
        "Aboard the Grim Tally",
        "Corsan Simulator",
        "Location Unavailable",
        "Captain Castell: What's the matter, Captain?  Bad hair day?",
        "Captain Castell:\tHow are we going to make a Pirate of you when you don't even listen?",
        "Captain Castell: I'm waiting.",
        "Captain Castell: You may have all day but, I don't!",
    };
    const std::int32_t last = remarks ? 9 : 5;
    ASSERT_GT(kMissionTextCount, last);
    for (std::int32_t i = 1; i <= last; ++i) {
        EXPECT_STREQ(kMissionTexts[i], texts[i - 1]) << "text " << i;
    }
}

// The course record every simulator lesson gives: the two teams, the pupil's of one ship of the
// given design and the target team of none (the spawner's), the pupil at war with the targets and
// theirs toward him targetsToPupil, no second cell, no fired-early or winner state, the spawner as
// the target team's state; the lesson's sequence number, pass and fail texts and record race mask.
inline void mExpectSimulatorRecord(std::int32_t sequence, const char* targetsToPupil, const char* pupilDesign,
                                   std::int32_t passText, std::int32_t failText,
                                   std::int32_t recordRaceMask = 256)
{
    mExpectCourse({0,
                   99,
                   0x7FFF,
                   sequence,
                   {"Team 1", "Team 2"},
                   0x3DFFFF,
                   {&typeid(tPlayerTeam), &typeid(tTargetTeam)},
                   {"--", "WD", targetsToPupil, "--"},
                   -1,
                   passText,
                   failText,
                   false,
                   2,
                   recordRaceMask,
                   false});
    mExpectShips(0, {{&typeid(tPlayerTeamShip), pupilDesign, 0, 0x1001}});
    mExpectShips(1, {});
    EXPECT_EQ(kTutorialCourse.fNewTargetState, &mNewLessonState<tTargetTeamInitialState>);
    EXPECT_EQ(kTutorialCourse.fSimulator, &kSimulatorCourse) << "the spawner and the victory read it";
}

}  // namespace nLessonChecks
