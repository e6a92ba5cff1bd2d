// The mission-spec record and team spec: a fresh record, the team-spec counters and their limit,
// and what a team spec copies.
#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks what a mission-spec record and its parts hold after being built, filled, added to and
// copied. makeTeamSpec supplies team specs that differ in index and count value (and, where given,
// ships and race texts), so the counter tests vary just the value that decides whether a team
// counts as active. The record tests look at mFill and mAddTeamSpec from the outside through
// public fields; the last two tests cover the team spec and the strength types by themselves. Each
// test builds its own objects, so the tests depend on no order.
tTeamSpec makeTeamSpec(std::int32_t index, std::int32_t countValue, std::vector<tShipStrength> ships = {},
                       const std::string* raceTexts = nullptr)
{
    const std::string name = "Team " + std::to_string(index);
    return tTeamSpec(name.c_str(), index, 1.0f, true, countValue, 0.5f, tStrength(std::move(ships)), 0xFFFF,
                     0x60000, 7, -1, "Red Alert!", raceTexts, 0);
}

}  // namespace

// Each value of the fill lands in the record's field of its name, and nowhere else; a text given as
// none leaves the record's text without storage.
TEST(MissionSpec, TheFillSetsEachFieldOfItsName)
{
    using tField = std::int32_t tMissionSpec::*;
    using tValue = std::int32_t tMissionSpecValues::*;
    // Value and field are paired through member pointers, so one loop can set and inspect the
    // numbers without naming them again. A number added to both structs is covered once it has a
    // row here.
    const struct {
        tValue fValue;
        tField fField;
    } numbers[] = {
        {&tMissionSpecValues::fMissionKind, &tMissionSpec::fMissionKind},
        {&tMissionSpecValues::fRaceMask, &tMissionSpec::fRaceMask},
        {&tMissionSpecValues::fRaceMask2, &tMissionSpec::fRaceMask2},
        {&tMissionSpecValues::fNumber1, &tMissionSpec::fNumber1},
        {&tMissionSpecValues::fRange1Low, &tMissionSpec::fRange1Low},
        {&tMissionSpecValues::fRange1High, &tMissionSpec::fRange1High},
        {&tMissionSpecValues::fRange2Low, &tMissionSpec::fRange2Low},
        {&tMissionSpecValues::fRange2High, &tMissionSpec::fRange2High},
        {&tMissionSpecValues::fNumber2, &tMissionSpec::fNumber2},
        {&tMissionSpecValues::fLessonNumber, &tMissionSpec::fLessonNumber},
        {&tMissionSpecValues::fSpecValue, &tMissionSpec::fSpecValue},
        {&tMissionSpecValues::fSpecFlags, &tMissionSpec::fSpecFlags},
        {&tMissionSpecValues::fSpecCode, &tMissionSpec::fSpecCode},
    };
    // Each round sets a single value and then looks at the whole table. Were fRange1Low and
    // fRange1High swapped in mFill, the round for fRange1Low would find 0 in its own field and
    // 0x5A5A in the other, and both checks would fail.
    for (const auto& set : numbers) {
        tMissionSpecValues values;
        values.*set.fValue = 0x5A5A;
        tMissionSpec spec;
        spec.mFill(values);
        for (const auto& other : numbers) {
            EXPECT_EQ(spec.*other.fField, other.fField == set.fField ? 0x5A5A : 0);
        }
        // The location spec is part of the fill too. Values that leave it alone must bring the
        // same default a fresh record has, so fMetaMask2 stays 1 and is not zeroed.
        EXPECT_EQ(spec.fLocationSpec.fMetaMask2, 1u) << "the location spec as a fresh record has it";
        EXPECT_FALSE(spec.fMissionName.mHasStorage());
    }
    tMissionSpec spec;
    // fBriefing is left out on purpose between two texts that are set: it must end up without
    // storage while its neighbours hold theirs.
    spec.mFill({.fMissionName = "Patrol", .fExtraText = "Extra", .fLocationSpec = {2, 5, 7}});
    EXPECT_EQ(spec.fMissionName.mStr(), "Patrol");
    EXPECT_FALSE(spec.fBriefing.mHasStorage());
    EXPECT_EQ(spec.fExtraText.mStr(), "Extra");
    EXPECT_EQ(spec.fLocationSpec.fMetaMask1, 2u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask2, 5u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask3, 7u);
}

TEST(MissionSpec, FreshRecordHoldsOnlyTheDefaults)
{
    tMissionSpec spec;
    for (const nHostLayout::tHostString* text :
         {&spec.fTitle, &spec.fMissionName, &spec.fBriefing, &spec.fExtraText}) {
        // Being empty and having no storage are separate conditions, so both are checked: a string
        // could own a buffer and still have no characters.
        EXPECT_TRUE(text->empty());
        EXPECT_FALSE(text->mHasStorage());
    }
    for (std::int32_t value :
         {spec.fMissionKind, spec.fRaceMask, spec.fRaceMask2, spec.fNumber1, spec.fRange1Low,
          spec.fRange1High, spec.fRange2Low, spec.fRange2High, spec.fNumber2, spec.fLessonNumber,
          spec.fSpecValue, spec.fSpecFlags, spec.fSpecCode, spec.fTeamSpecCount, spec.fActiveTeamCount}) {
        EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(spec.fLocationSpec.fMetaMask1, 0u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask2, 1u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask3, 63u);
    EXPECT_TRUE(spec.fMapVariants.empty());
    EXPECT_TRUE(spec.fLocationMasks.empty());
    EXPECT_EQ(spec.fCatalogue.fCatalogueValues.size(), 80u);
    // A slot without a team spec is null, so code that walks the slots must stop at fTeamSpecCount
    // or test each pointer.
    for (const tTeamSpec* team : spec.fTeamSpecs) {
        EXPECT_EQ(team, nullptr);
    }
}

// A team is active when its count value is above zero; the size of the value does not matter. {2,
// 1, 1, 3, 1, 1} gives 6 active teams and not 9, and {-1, 0, 5} gives 3 team specs of which 1 is
// active.
TEST(MissionSpec, CountsTeamSpecsAndActiveTeams)
{
    struct tCase {
        std::vector<std::int32_t> fCountValues;
        std::int32_t fTeamSpecs, fActive;
    };
    const std::vector<tCase> cases = {
        {{}, 0, 0}, {{2, 1, 1, 3, 1, 1}, 6, 6}, {{0}, 1, 0}, {{1, 0, 0, 1, 1, 1}, 6, 4}, {{-1, 0, 5}, 3, 1},
    };
    for (const tCase& c : cases) {
        tMissionSpec spec;
        for (std::size_t i = 0; i < c.fCountValues.size(); ++i) {
            // The team spec passed in is a temporary that is gone after this statement, so the
            // pointers read below must lead to copies the record keeps itself.
            EXPECT_TRUE(spec.mAddTeamSpec(makeTeamSpec(static_cast<std::int32_t>(i), c.fCountValues[i])));
        }
        EXPECT_EQ(spec.fTeamSpecCount, c.fTeamSpecs);
        EXPECT_EQ(spec.fActiveTeamCount, c.fActive);
        for (std::int32_t i = 0; i < c.fTeamSpecs; ++i) {
            // A fatal check, because the next line dereferences the pointer.
            ASSERT_NE(spec.fTeamSpecs[i], nullptr);
            EXPECT_EQ(spec.fTeamSpecs[i]->fTeamIndex, i);
        }
    }
}

// Indexes 0 to 19 fill the record. The next one is refused by return value alone: both counters
// stay at 20 and the last slot keeps team 19. The literal 20 also pins kMaxTeamSpecs, so a changed
// limit shows up here.
TEST(MissionSpec, TwentyFirstTeamSpecIsIgnored)
{
    tMissionSpec spec;
    for (std::int32_t i = 0; i < tMissionSpec::kMaxTeamSpecs; ++i) {
        ASSERT_TRUE(spec.mAddTeamSpec(makeTeamSpec(i, 1)));
    }
    EXPECT_FALSE(spec.mAddTeamSpec(makeTeamSpec(20, 1)));
    EXPECT_EQ(spec.fTeamSpecCount, 20);
    EXPECT_EQ(spec.fActiveTeamCount, 20);
    EXPECT_EQ(spec.fTeamSpecs[19]->fTeamIndex, 19);
}

TEST(TeamSpec, CopiesEveryFieldAndOwnsItsStrengthList)
{
    // The constructor takes the race texts as a bare pointer without a length, hence an array of
    // kRaceTextCount strings. Only entries 0 and 17 are set, so a shifted index would show, and
    // entry 1 proves that a gap stays empty.
    std::vector<std::string> texts(tTeamSpec::kRaceTextCount);
    texts[0] = "Briefing for race 0";
    texts[17] = "Briefing for race 17";
    tTeamSpec spec("Player Team", 0, 1.0f, true, 2, 0.0f,
                   tStrength({tShipStrength(0, 12, 0, 0x7FFF), tShipStrength(3, 12, 0.7f, 1.0f)}), 0xFFFF,
                   0x60000, 5, -1, "Player vs Player", texts.data(), 0);
    EXPECT_EQ(spec.fTeamName, "Player Team");
    EXPECT_EQ(spec.fTeamIndex, 0);
    EXPECT_EQ(spec.fFactor, 1.0f);
    EXPECT_EQ(spec.fPlayable, 1);
    EXPECT_EQ(spec.fTeamCountValue, 2);
    EXPECT_EQ(spec.fTeamExtraValue, 0.0f);
    EXPECT_EQ(spec.fTeamRaceMask, 0xFFFF);
    EXPECT_EQ(spec.fSideMask, 0x60000);
    EXPECT_EQ(spec.fClassKey, 5);
    EXPECT_EQ(spec.fSpareValue, -1);
    EXPECT_EQ(spec.fTitleText, "Player vs Player");
    EXPECT_EQ(spec.fSpare, 0);
    EXPECT_EQ(spec.fTeamRaceTexts[0], "Briefing for race 0");
    EXPECT_EQ(spec.fTeamRaceTexts[1], "");
    EXPECT_EQ(spec.fTeamRaceTexts[17], "Briefing for race 17");
    ASSERT_EQ(spec.fStrength.fShips.size(), 2u);
    // The second entry was built from two floats, the constructor form that sets the ship flag.
    EXPECT_EQ(spec.fStrength.fShips[1].fShipFlag, 1);

    tMissionSpec record;
    record.mAddTeamSpec(spec);
    spec.fStrength.fShips.clear();  // the record keeps its own copy of the list
    spec.fTeamRaceTexts[0] = "changed";
    const tTeamSpec& copy = *record.fTeamSpecs[0];
    ASSERT_EQ(copy.fStrength.fShips.size(), 2u);
    EXPECT_EQ(copy.fStrength.fShips[0].fHighClass, 12);
    EXPECT_EQ(copy.fTeamRaceTexts[0], "Briefing for race 0");

    // A default team spec starts with class key -1 and no ships. Assignment has to replace its
    // texts and its strength list just as the copy made by mAddTeamSpec does.
    tTeamSpec assigned;
    EXPECT_EQ(assigned.fClassKey, -1);
    assigned = *record.fTeamSpecs[0];
    EXPECT_EQ(assigned.fTitleText, "Player vs Player");
    EXPECT_EQ(assigned.fStrength.fShips.size(), 2u);

    // Null is allowed for both the title and the race-text array; it leaves the title and each
    // race text empty.
    tTeamSpec noTexts("Enemy Team", 3, 0.0f, false, 3, 1.0f, tStrength(), 0xFFFF, 0x20000, -1, -1, nullptr,
                      nullptr, 0);
    EXPECT_EQ(noTexts.fPlayable, 0);
    EXPECT_TRUE(noTexts.fTitleText.empty());
    for (const nHostLayout::tHostString& text : noTexts.fTeamRaceTexts) {
        EXPECT_TRUE(text.empty());
    }
}

// The types of the third and fourth arguments choose the constructor. Integers set the value
// window and keep the factors 0.8 and 1.2 with flag 0; floats set the factors, keep the window 0
// to 0x7FFF and set the flag to 1.
TEST(Strength, ConstructorsSetTheirDefaultsAndCounts)
{
    const tShipStrength byDefault;
    EXPECT_EQ(byDefault.fLowClass, 2);
    EXPECT_EQ(byDefault.fHighClass, 16);
    EXPECT_EQ(byDefault.fLowValue, 0);
    EXPECT_EQ(byDefault.fHighValue, 0x7FFF);
    EXPECT_EQ(byDefault.fLowFactor, 0.8f);
    EXPECT_EQ(byDefault.fHighFactor, 1.2f);
    EXPECT_EQ(byDefault.fShipFlag, 0);

    const tShipStrength byValues(0, 12, 100, 900);
    EXPECT_EQ(byValues.fLowValue, 100);
    EXPECT_EQ(byValues.fHighValue, 900);
    EXPECT_EQ(byValues.fLowFactor, 0.8f);
    EXPECT_EQ(byValues.fShipFlag, 0);

    const tShipStrength byFactors(3, 12, 0.4f, 1.4f);
    EXPECT_EQ(byFactors.fLowValue, 0);
    EXPECT_EQ(byFactors.fHighValue, 0x7FFF);
    EXPECT_EQ(byFactors.fLowFactor, 0.4f);
    EXPECT_EQ(byFactors.fHighFactor, 1.4f);
    EXPECT_EQ(byFactors.fShipFlag, 1);

    const tStrength none;
    EXPECT_EQ(none.fHasShips, 0);
    EXPECT_EQ(none.fShipCount, 0u);
    // fShipCount stops at 3 while the list keeps all five entries, so fShipCount must not be used
    // as the length of fShips.
    const tStrength five(std::vector<tShipStrength>(5, byValues));
    EXPECT_EQ(five.fHasShips, 1);
    EXPECT_EQ(five.fShipCount, 3u);
    EXPECT_EQ(five.fShips.size(), 5u);
}
