// The readable view of a mission-spec record: every part of a small record, and a record whose
// counters a host must not trust.
#include "SpecView.h"

#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// These tests build mission-spec records in memory and check the text that nSpecView::mDescribe
// makes of them. The first fills a small record with this map, two team specs, a location mask and
// a changed catalogue value, then compares the whole output with one expected string. The second
// gives an otherwise untouched record impossible counts and looks for a few telling lines. The map
// rows form a 4 by 2 grid inside the border, and a null pointer ends the list.
const char* const kMap[] = {
    "Sample", "// Sample Space Map", " +____+", " |G..1|", " |.\"g.|", " +----+", "///", nullptr,
};

}  // namespace

TEST(SpecView, ShowsEveryPartOfTheRecord)
{
    tMissionSpec spec;
    // The expected text spells this version out as 22, so a change of the constant also needs a
    // change there.
    spec.fInterfaceVersion = tMissionSpec::kInterfaceVersion;
    spec.fMissionName = "Sample";
    // The quotes and the line break are here to be escaped: the view must keep the briefing on one
    // line of output.
    spec.fBriefing = "Hold the \"line\".\nThen return.";
    spec.fRaceMask = 0x3DFFFF;
    spec.fRaceMask2 = 0x3DFFFF;
    spec.fLocationSpec = tMetaLocationSpec(0, 5, 63);
    spec.fNumber1 = 3;
    spec.fNumber2 = 3;
    spec.fRange1High = 0x7FFF;
    spec.fRange2High = 1000;
    spec.fSpecFlags = 0x120;
    spec.fSpecCode = 0x60;
    // Set before the variant is built from this catalogue; the object at 0,0, the map's G, is
    // expected to show this 16.
    spec.fCatalogue.fCatalogueValues['G'] = 16;
    spec.fMapVariants.push_back(tMapVariant("Sample Space Map", kMap, spec.fCatalogue));
    spec.fLocationMasks.push_back(tLocationMask(0x3FFFFFF, 0xFFF, 0x1F));
    // The team spec receives only a bare pointer to these texts, without a length, so the vector
    // holds an entry for each race text. Empty ones are not printed: only race 2 appears below.
    std::vector<std::string> texts(tTeamSpec::kRaceTextCount);
    texts[2] = "Patrol the sector.";
    // The literal types matter in the two strengths. Integers set the value range, 0 to 0x7FFF,
    // and leave the factors at 0.8..1.2; floats set the factors, 0.7..1, and leave the values at
    // 0..32767.
    spec.mAddTeamSpec(
        tTeamSpec("Player Team", 0, 1.0f, true, 2, 0.0f,
                  tStrength({tShipStrength(0, 12, 0, 0x7FFF), tShipStrength(3, 12, 0.7f, 1.0f)}), 0xFFFF,
                  0x60000, 4, -1, "Player vs Player", texts.data(), 0));
    spec.mAddTeamSpec(tTeamSpec("Enemy Team", 3, 0.0f, false, 0, 0.5f, tStrength(), 0xFFFF, 0x20000, -1, -1,
                                "Red Alert!", nullptr, 0));

    // Fields never set above are expected too, such as the empty title and the range lows of 0. Of
    // the eight map cells the four dots give no object.
    const std::string expected =
        "mission \"Sample\"\n"
        "  interface version 22\n"
        "  title \"\"\n"
        "  briefing \"Hold the \\\"line\\\".\\nThen return.\"\n"
        "  extra text \"\"\n"
        "  kind 0\n"
        "  race mask 0x003DFFFF, second race mask 0x003DFFFF\n"
        "  location spec 0x00000000 0x00000005 0x0000003F\n"
        "  numbers 3 and 3, range 1 0..32767, range 2 0..1000\n"
        "  lesson 0, spec value 0, spec flags 0x00000120, spec code 0x00000060\n"
        "team specs: 2 (1 active)\n"
        "  team spec 0: \"Player Team\", team 0\n"
        "    playable 1, spare 0, factor 1, count value 2, extra value 0\n"
        "    side mask 0x00060000, race mask 0x0000FFFF, class key 4, spare value -1\n"
        "    title \"Player vs Player\"\n"
        "    strength: has ships 1, counted 2, entries 2\n"
        "      classes 0..12, values 0..32767, factors 0.8..1.2, flag 0\n"
        "      classes 3..12, values 0..32767, factors 0.7..1, flag 1\n"
        "    race 2 text \"Patrol the sector.\"\n"
        "  team spec 1: \"Enemy Team\", team 3\n"
        "    playable 0, spare 0, factor 0, count value 0, extra value 0.5\n"
        "    side mask 0x00020000, race mask 0x0000FFFF, class key -1, spare value -1\n"
        "    title \"Red Alert!\"\n"
        "    strength: has ships 0, counted 0, entries 0\n"
        "map variants: 1, location masks: 1\n"
        "  variant 0 \"Sample Space Map\": 4 x 2, read completely\n"
        "    location mask 0x03FFFFFF 0x00000FFF 0x0000001F\n"
        "    objects 4 (column, row from 0)\n"
        "      at 0,0: kind 17.0, value 16\n"
        "      at 3,0: kind 20.20, value 8, label \"PL1\"\n"
        "      at 1,1: kind 0.-1, value 0\n"
        "      at 2,1: kind 18.32, value 0\n"
        "catalogue: 81 values, 10 labels\n"
        "  value 0: \\\" H I J K L M N O P Q R S T U V W X Y Z g h i j k l m n o p q r s t u v w x y z\n"
        "  value 1: & ? C c\n"
        "  value 2: , : B b\n"
        "  value 3: $ e\n"
        "  value 4: ^ f\n"
        "  value 5: ~\n"
        "  value 6: % E\n"
        "  value 7: ! ( )\n"
        "  value 8: 0 1 2 3 4 5 6 7 8 9 @\n"
        "  value 9: * A [ ] a\n"
        "  value 10: < > D d\n"
        "  value 11: #\n"
        "  value 16: G\n"
        "  value 21: {\n"
        "  labels: 0=\"PL10\" 1=\"PL1\" 2=\"PL2\" 3=\"PL3\" 4=\"PL4\" 5=\"PL5\" 6=\"PL6\" 7=\"PL7\" "
        "8=\"PL8\" 9=\"PL9\"\n";
    EXPECT_EQ(nSpecView::mDescribe(spec), expected);
}

TEST(SpecView, DoesNotFollowTeamSpecsPastTheArray)
{
    tMissionSpec spec;
    spec.fTeamSpecCount = 1000;  // as a broken record might say
    spec.fActiveTeamCount = 1000;
    const std::string text = nSpecView::mDescribe(spec);
    // The stated counts are printed as they stand, followed by the warning. EXPECT rather than
    // ASSERT matters here: a failed ASSERT would return at once, skip the reset at the end and
    // leave the destructor a count of 1000.
    EXPECT_NE(text.find("team specs: 1000 (1000 active)\n  (count out of range 0..20)\n"), std::string::npos);
    EXPECT_NE(text.find("  team spec 19: (no record)\n"), std::string::npos);
    EXPECT_EQ(text.find("team spec 20:"), std::string::npos);
    spec.fTeamSpecCount = 0;  // the destructor frees only what was added
}
