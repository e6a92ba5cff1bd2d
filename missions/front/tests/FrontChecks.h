// Checks every front mission's data test runs on its deliverable: the spec record's values, the
// team specs with titles, briefings and strengths, the catalogue letters, the parsed maps with
// their letters and location masks, the relation matrix once the teams exist, and the text table.
// A mission's test gives the tables as its design writes them; these compare the deliverable with
// them.
#pragma once

#include "MissionHarness.h"
#include "TextChecks.h"

#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace nFrontChecks {

struct tSpecValues {
    const char* fName;
    const char* fTitle;
    std::int32_t fNumbers[6];  // the spec's numbers at bytes 68, 116, 120, 124, 136 and 212
    std::uint32_t fLocation[3];
};

// One team spec in the order of the design's table.
struct tTeamRow {
    const char* fName;
    float fWeight;
    std::int32_t fPlayable, fCount;
    float fSecondWeight;
    std::int32_t fMask, fFlags, fSide;
    const char* fTitle;
};

struct tMapRow {
    std::string fName;
    std::int32_t fHeight;
    std::map<char, int> fLetters;  // every character of the grid but '.', by count
    std::int32_t fMasks[3];
};

// The letters of a map: start slots first..last and the given second cells once each.
inline std::map<char, int> mSlots(char first, char last, const std::string& seconds)
{
    std::map<char, int> letters;
    for (char c = first; c <= last; ++c) {
        letters[c] = 1;
    }
    for (char c : seconds) {
        letters[c] = 1;
    }
    return letters;
}

// The asteroid terrain's objects.
inline void mAddAsteroids(std::map<char, int>& letters)
{
    letters['A'] = 8;
    letters['a'] = 9;
    letters['*'] = 15;
}

// The sixteen maps of the installation missions: variant v is the installation kind v mod 4
// ("Home", "Core", "Colony", "Asteroid") in the terrain v / 4 (open, "Ast", "Neb", "Blk"), with the
// location masks (terrain, installation group, 31). Every map holds the start slots "G" to "Z" and
// the second cells "h", "i", "k", "l", "m", "w", "x", "y"; the nebula maps a "C" besides, the
// home-asteroid and asteroid-black maps a "g", the asteroid maps their objects, fAsteroidZ times
// "Z" and, unless fAsteroidU is false, the "U".
struct tSixteenMaps {
    const char* fMission;
    std::int32_t fAsteroidZ = 1;
    bool fAsteroidU = true;
    std::int32_t fShortVariant = -1;  // a variant of 29 rows
};

inline std::vector<tMapRow> mSixteenMaps(const tSixteenMaps& set)
{
    const char* const kinds[4] = {"Home", "Core", "Colony", "Asteroid"};
    const char* const terrains[4] = {"", "Ast", "Neb", "Blk"};
    const std::int32_t terrainMasks[4] = {63, 4032, 0x3f000, 0xfc0000};
    const std::int32_t groupMasks[4] = {7, 56, 448, 3584};
    std::vector<tMapRow> maps;
    for (std::int32_t v = 0; v < 16; ++v) {
        tMapRow map{std::string(set.fMission) + kinds[v % 4] + terrains[v / 4] + " Map",
                    v == set.fShortVariant ? 29 : 30,
                    mSlots('G', 'Z', "hiklmwxy"),
                    {terrainMasks[v / 4], groupMasks[v % 4], 31}};
        if (v / 4 == 1) {
            map.fLetters['Z'] = set.fAsteroidZ;
            if (!set.fAsteroidU) {
                map.fLetters.erase('U');
            }
            mAddAsteroids(map.fLetters);
        }
        if (v / 4 == 2) {
            map.fLetters['C'] = 1;
        }
        if (v == 4 || v == 15) {
            map.fLetters['g'] = 1;
        }
        maps.push_back(map);
    }
    return maps;
}

// The fifteen maps of the base missions: variant v is the installation kind v mod 5 ("LP",
// "Defsat", "BS", "BATS", "SB") in the terrain v / 5 (open, "Neb", "Ast"), with the location masks
// given. Every map holds "G" to "M", "P" to "S", "W" to "Y" and the second cells "g", "h", "i", "k",
// "l", "m", "w", "x", "y"; open space and asteroids "T", "U", "V" and "Z" (twice among the asteroids,
// with their objects), the nebula one "C" instead.
inline std::vector<tMapRow> mFifteenMaps(const char* mission, const std::int32_t (&masks)[15][3])
{
    const char* const kinds[5] = {"LP", "Defsat", "BS", "BATS", "SB"};
    const char* const terrains[3] = {"", "Neb", "Ast"};
    std::vector<tMapRow> maps;
    for (std::int32_t v = 0; v < 15; ++v) {
        tMapRow map{std::string(mission) + terrains[v / 5] + kinds[v % 5] + " Map",
                    30,
                    mSlots('G', 'M', "PQRSWXYghiklmwxy"),
                    {masks[v][0], masks[v][1], masks[v][2]}};
        if (v / 5 == 1) {
            map.fLetters['C'] = 1;
        } else {
            for (char c : std::string("TUV")) {
                map.fLetters[c] = 1;
            }
            map.fLetters['Z'] = v / 5 == 2 ? 2 : 1;
        }
        if (v / 5 == 2) {
            mAddAsteroids(map.fLetters);
        }
        maps.push_back(map);
    }
    return maps;
}

// The five open-space maps of the squadron builds ("<mission> Map", then " -- Sun", " -- Asteroids",
// " -- Nebula", " -- BlackHole"): every one holds the start cells of both sides; the open and sun
// maps the map team's letters (the sun one "(" besides), the asteroid map those letters with its
// 14 "*", 7 "A" and 9 "a", the nebula map one "C", the black-hole map the letters "O" to "V" and
// "Z" with one "B".
inline std::vector<tMapRow> mSquadronMaps(const char* mission)
{
    const std::map<char, int> start = mSlots('G', 'I', "WXYghiwxy");
    std::map<char, int> open = start;
    for (char c : std::string("JKLMNOPQRSTUVZ")) {
        open[c] = 1;
    }
    std::map<char, int> sun = open;
    sun['('] = 1;
    std::map<char, int> asteroids = open;
    asteroids['*'] = 14;
    asteroids['A'] = 7;
    asteroids['a'] = 9;
    std::map<char, int> nebula = start;
    nebula['C'] = 1;
    std::map<char, int> blackHole = start;
    for (char c : std::string("OPQRSTUVZ")) {
        blackHole[c] = 1;
    }
    blackHole['B'] = 1;
    const std::string name = std::string(mission) + " Map";
    return {
        {name, 30, open, {63, 4095, 31}},
        {name + " -- Sun", 30, sun, {63, 4095, 31}},
        {name + " -- Asteroids", 30, asteroids, {4032, 4095, 31}},
        {name + " -- Nebula", 30, nebula, {0x3f000, 4095, 31}},
        {name + " -- BlackHole", 30, blackHole, {0xfc0000, 4095, 31}},
    };
}

// The squadron builds' seven team specs, the fighting teams titled `title`.
inline std::vector<tTeamRow> mSquadronTeams(const char* title)
{
    return {
        {"Defend Team1", 1.0f, 1, 2, 0.0f, 0xffff, 0x60000, 1, title},
        {"Defend Team2", 1.0f, 1, 1, 1.0f, 0xffff, 0x10000, 1, title},
        {"Defend Team3", 1.0f, 1, 1, 1.0f, 0xffff, 0x10000, 1, title},
        {"Attack Team1", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, title},
        {"Attack Team2", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, title},
        {"Attack Team3", 1.0f, 1, 3, 1.0f, 0xffff, 0x20000, 0, title},
        {"Map Team", 1.0f, 0, 0, 1.0f, 23, 0x70000, -1, "Mystery?"},
    };
}

// The squadron builds' relations as the host reads them: row a holds team a's codes toward teams
// 0..6 (the missions send them in the order 0, 3, 1, 2, 4, 5, 6).
inline std::vector<std::vector<const char*>> mSquadronRelations()
{
    return {
        {"--", "AI", "AI", "WD", "WD", "WD", "NI"}, {"AI", "--", "AI", "WD", "WD", "WD", "NI"},
        {"AI", "AI", "--", "WD", "WD", "WD", "NI"}, {"WD", "WD", "WD", "--", "AI", "AI", "NI"},
        {"WD", "WD", "WD", "AI", "--", "AI", "NI"}, {"WD", "WD", "WD", "AI", "AI", "--", "NI"},
        {"NX", "NX", "NX", "NX", "NX", "NX", "--"},
    };
}

// The installation missions' team specs: the defend side's first team and the attack side's three
// open to players (the defend side's second and third not), the base team (6) with the given flag
// word and title, and with mapTeam the map team (7).
struct tInstallationTeams {
    const char* fTitle;
    std::int32_t fBaseFlags;
    bool fThirdAttackPlayable = true;  // false: team 5 as teams 2 and 3, closed to players
    const char* fBaseTitle = "Mystery?";
    bool fMapTeam = false;
};

inline std::vector<tTeamRow> mInstallationTeams(const tInstallationTeams& set)
{
    const char* title = set.fTitle;
    std::vector<tTeamRow> rows = {
        {"Defend Team1", 1.0f, 1, 2, 0.0f, 0xffff, 0x60000, 1, title},
        {"Attack Team1", 1.0f, 1, 3, 1.0f, 0xffff, 0x20000, 0, title},
        {"Defend Team2", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, title},
        {"Defend Team3", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, title},
        {"Attack Team2", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, title},
        {"Attack Team3", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, title},
        {"Base Team", 1.0f, 1, 0, 1.0f, 0xffff, set.fBaseFlags, -1, set.fBaseTitle},
    };
    if (!set.fThirdAttackPlayable) {
        rows[5].fPlayable = 0;
        rows[5].fSecondWeight = 0.0f;
    }
    if (set.fMapTeam) {
        rows.push_back({"Map Team", 1.0f, 0, 0, 1.0f, 23, 0x70000, -1, "Mystery?"});
    }
    return rows;
}

// The installation missions' catalogue letters: "G" 16, "H" and "I" 15, "J" the given value,
// "W", "X", "Y" 14, and "K" none.
inline std::vector<std::pair<char, std::int32_t>> mInstallationCatalogue(std::int32_t j)
{
    return {{'G', 16}, {'H', 15}, {'I', 15}, {'J', j}, {'W', 14}, {'X', 14}, {'Y', 14}, {'K', 0}};
}

// The installation missions' relations as the host reads them: the defend side (0, 2, 3) and the
// attack side (1, 4, 5) each allied within and at war with the other, the base team (6) on the
// defend side or the attack side; with mapTeam the map team (7), neutral to all.
inline std::vector<std::vector<const char*>> mInstallationRelations(bool baseWithDefenders, bool mapTeam)
{
    std::vector<std::vector<const char*>> matrix =
        baseWithDefenders ? std::vector<std::vector<const char*>>{
                                {"--", "WD", "AI", "AI", "WD", "WD", "AI"},
                                {"WD", "--", "WD", "WD", "AI", "AI", "WD"},
                                {"AI", "WD", "--", "AI", "WD", "WD", "AI"},
                                {"AI", "WD", "AI", "--", "WD", "WD", "AI"},
                                {"WD", "AI", "WD", "WD", "--", "AI", "WD"},
                                {"WD", "AI", "WD", "WD", "AI", "--", "WD"},
                                {"AI", "WD", "AI", "AI", "WD", "WD", "--"},
                            }
                          : std::vector<std::vector<const char*>>{
                                {"--", "WD", "AI", "AI", "WD", "WD", "WD"},
                                {"WD", "--", "WD", "WD", "AI", "AI", "AI"},
                                {"AI", "WD", "--", "AI", "WD", "WD", "WD"},
                                {"AI", "WD", "AI", "--", "WD", "WD", "WD"},
                                {"WD", "AI", "WD", "WD", "--", "AI", "AI"},
                                {"WD", "AI", "WD", "WD", "AI", "--", "AI"},
                                {"WD", "AI", "WD", "WD", "AI", "AI", "--"},
                            };
    if (mapTeam) {
        for (std::vector<const char*>& row : matrix) {
            row.push_back("NI");
        }
        matrix.push_back({"NX", "NX", "NX", "NX", "NX", "NX", "NX", "--"});
    }
    return matrix;
}

// The relation number the framework gives a code's first letter.
inline std::int32_t mRelationNumber(char letter)
{
    const std::map<char, std::int32_t> numbers = {{'-', 1}, {'A', 2}, {'F', 3}, {'N', 4},
                                                  {'H', 5}, {'W', 6}, {'P', 7}};
    return numbers.at(letter);
}

// The characters of a parsed variant, by character, from the objects' kinds.
inline std::map<char, int> mCharacters(const tMapVariant& map)
{
    std::map<char, int> counts;
    for (const tMapObject& object : map.fObjects) {
        char c = '?';
        if (object.fKind == 17 || object.fKind == 18) {
            c = static_cast<char>(object.fSubKind + 71);  // start slots from "G", second cells from "g"
        } else if (object.fKind == 9) {
            c = object.fSubKind == 0 ? 'a' : object.fSubKind == 1 ? 'A' : '*';
        } else if (object.fKind == 1 && object.fSubKind == 0) {
            c = 'C';
        } else if (object.fKind == 2 && object.fSubKind == 0) {
            c = 'B';
        } else if (object.fKind == 7 && object.fSubKind == 2) {
            c = '(';
        }
        ++counts[c];
    }
    return counts;
}

class tDescribe {
public:
    explicit tDescribe(const std::string& plugin) : fPlugin(plugin)
    {
        nMissionTest::mEnterScratch(plugin + "-describe");
        EXPECT_TRUE(fSession.mLoad(nMissionTest::mPluginPath(plugin))) << fSession.mError();
        fSpec = fSession.mMissionSpec();
        EXPECT_NE(fSpec, nullptr);
    }

    void mCheckSpec(const tSpecValues& values) const
    {
        ASSERT_NE(fSpec, nullptr);
        const tMissionSpec& spec = *fSpec;
        EXPECT_EQ(spec.fMissionName.mStr(), values.fName);
        EXPECT_EQ(spec.fBriefing.mStr(), values.fTitle);
        const std::int32_t numbers[6] = {spec.fMissionKind, spec.fRange2Low, spec.fRange2High,
                                         spec.fNumber2,     spec.fSpecFlags, spec.fSpecCode};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(numbers[k], values.fNumbers[k]) << "number " << k;
        }
        EXPECT_EQ(spec.fLocationSpec.fMetaMask1, values.fLocation[0]);
        EXPECT_EQ(spec.fLocationSpec.fMetaMask2, values.fLocation[1]);
        EXPECT_EQ(spec.fLocationSpec.fMetaMask3, values.fLocation[2]);
        EXPECT_EQ(spec.fRaceMask, 0);
        EXPECT_EQ(spec.fNumber1, 0);
    }

    // Teams 0..5 carry the briefing for races 0..15 and three strength windows; the others none.
    void mCheckTeams(const std::vector<tTeamRow>& rows, const char* briefing) const
    {
        ASSERT_NE(fSpec, nullptr);
        const tMissionSpec& spec = *fSpec;
        ASSERT_EQ(spec.fTeamSpecCount, static_cast<std::int32_t>(rows.size()));
        std::int32_t playable = 0;
        std::map<std::int32_t, int> classKeys;
        for (std::int32_t t = 0; t < static_cast<std::int32_t>(rows.size()); ++t) {
            SCOPED_TRACE("team " + std::to_string(t));
            const tTeamSpec& team = *spec.fTeamSpecs[t];
            const tTeamRow& row = rows[t];
            EXPECT_EQ(team.fTeamName.mStr(), row.fName);
            EXPECT_EQ(team.fTeamIndex, t);
            EXPECT_EQ(team.fFactor, row.fWeight);
            EXPECT_EQ(team.fPlayable, row.fPlayable);
            EXPECT_EQ(team.fTeamCountValue, row.fCount);
            EXPECT_EQ(team.fTeamExtraValue, row.fSecondWeight);
            EXPECT_EQ(team.fTeamRaceMask, row.fMask);
            EXPECT_EQ(team.fSideMask, row.fFlags);
            EXPECT_EQ(team.fSpareValue, row.fSide);
            EXPECT_EQ(team.fTitleText.mStr(), row.fTitle);
            playable += row.fCount > 0 ? 1 : 0;
            ++classKeys[team.fClassKey];
            for (std::int32_t r = 0; r < 18; ++r) {
                EXPECT_EQ(team.fTeamRaceTexts[r].mStr(), t < 6 && r < 16 ? briefing : "") << "race " << r;
            }
            const std::vector<std::pair<std::int32_t, std::int32_t>> windows =
                t < 6 ? std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 12}, {3, 6}, {3, 6}}
                      : std::vector<std::pair<std::int32_t, std::int32_t>>{};
            ASSERT_EQ(team.fStrength.fShips.size(), windows.size());
            for (std::size_t k = 0; k < windows.size(); ++k) {
                const tShipStrength& window = team.fStrength.fShips[k];
                EXPECT_EQ(window.fLowClass, windows[k].first);
                EXPECT_EQ(window.fHighClass, windows[k].second);
                EXPECT_EQ(window.fLowValue, 0);
                EXPECT_EQ(window.fHighValue, 0x7fff);
                EXPECT_EQ(window.fShipFlag, 0);
            }
        }
        EXPECT_EQ(spec.fActiveTeamCount, playable);
        EXPECT_EQ(classKeys.size(), rows.size()) << "every team spec names a class of its own";
    }

    void mCheckCatalogue(const std::vector<std::pair<char, std::int32_t>>& letters) const
    {
        ASSERT_NE(fSpec, nullptr);
        for (const auto& [letter, value] : letters) {
            const std::int32_t* found = fSpec->fCatalogue.fCatalogueValues.mFind(letter);
            ASSERT_NE(found, nullptr) << letter;
            EXPECT_EQ(*found, value) << letter;
        }
    }

    // Every variant with its name, full width, height, letters and location masks; the map text's
    // first line.
    void mCheckMaps(const std::vector<tMapRow>& maps, const char* firstLine)
    {
        ASSERT_NE(fSpec, nullptr);
        const tMissionSpec& spec = *fSpec;
        ASSERT_EQ(spec.fMapVariants.size(), maps.size());
        ASSERT_EQ(spec.fLocationMasks.size(), maps.size());
        for (std::size_t v = 0; v < maps.size(); ++v) {
            SCOPED_TRACE(maps[v].fName);
            const tMapVariant& map = spec.fMapVariants[v];
            EXPECT_EQ(map.fVariantName.mStr(), maps[v].fName);
            EXPECT_EQ(map.fWidth, 30);
            EXPECT_EQ(map.fHeight, maps[v].fHeight);
            EXPECT_EQ(map.fMapText, nullptr);  // every grid row was read
            EXPECT_EQ(spec.fLocationMasks[v].fMask1, maps[v].fMasks[0]);
            EXPECT_EQ(spec.fLocationMasks[v].fMask2, maps[v].fMasks[1]);
            EXPECT_EQ(spec.fLocationMasks[v].fMask3, maps[v].fMasks[2]);
            EXPECT_EQ(mCharacters(map), maps[v].fLetters);
        }
        fSession.mRewindMapText();
        const char* line = fSession.mNextMapTextLine();
        EXPECT_STREQ(line ? line : "", firstLine);
    }

    // The relation matrix as the host reads it once the teams exist, row by row.
    void mCheckRelations(const std::vector<std::vector<const char*>>& matrix)
    {
        fSession.mUnload();  // one plug-in is loaded at a time
        nMissionTest::tHandBattle battle;
        ASSERT_TRUE(battle.mLoad(fPlugin));
        std::vector<nMissionTest::tTeamPlan> teams;
        const std::int32_t count = static_cast<std::int32_t>(matrix.size());
        for (std::int32_t t = 0; t < count; ++t) {
            teams.push_back({t, 1, false, {}});
        }
        battle.mSetUp(teams);
        battle.fSession.mStartNow();
        for (std::int32_t a = 0; a < count; ++a) {
            for (std::int32_t b = 0; b < count; ++b) {
                EXPECT_EQ(battle.fSession.mRelation(a, b), mRelationNumber(matrix[a][b][0]))
                    << a << " toward " << b;
            }
        }
    }

private:
    std::string fPlugin;
    nHost::tSession fSession;
    const tMissionSpec* fSpec = nullptr;
};

// A text to check by its index, the speaker's name it begins with and a phrase it says.
struct tDialogueLine {
    int fIndex;
    const char* fSpeaker;  // null: no speaker's name (the player, or an opening log)
    const char* fPhrase;
};

// Each line's text begins with its speaker's name, when it has one, and says its phrase.
inline void mCheckLines(const char* const* texts, const std::vector<tDialogueLine>& lines)
{
    for (const tDialogueLine& line : lines) {
        const std::string text = texts[line.fIndex];
        if (line.fSpeaker) {
            EXPECT_TRUE(nTextChecks::mStartsWith(text, line.fSpeaker)) << "text " << line.fIndex;
        }
        EXPECT_TRUE(nTextChecks::mSays(text, line.fPhrase)) << "text " << line.fIndex;
    }
}

// The text table: 38 texts (or expectedCount), the short ones word for word; the briefing and
// opening logs with their placeholders, each log naming its race and saying the mission's subject;
// the dialogue lines by speaker and phrase; no text gives a power a title foreign to the game.
inline void mCheckTexts(const char* const* texts, std::int32_t count,
                        const std::vector<std::pair<int, const char*>>& exact, const char* subject,
                        const std::vector<tDialogueLine>& dialogue, bool briefingCredits,
                        std::int32_t expectedCount = 38)
{
    ASSERT_EQ(count, expectedCount);
    for (const auto& [index, text] : exact) {
        EXPECT_STREQ(texts[index], text) << "text " << index;
    }
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(nTextChecks::mIsPlainText(texts[i])) << "text " << i;
        EXPECT_NE(std::string(texts[i]), "") << "text " << i;
        EXPECT_EQ(nTextChecks::mForeignTitle(texts[i]), "") << "text " << i;
    }
    EXPECT_EQ(nTextChecks::mPlaceholders(texts[2]),
              (std::set<std::string>{"[PLAYER_RANK]", "[PLAYER_NAME]", "[SYSTEM_NAME]"}));
    if (briefingCredits) {
        // It ends with the mission's name, a credit line, a version and a date.
        const std::vector<std::string> lines = nTextChecks::mLines(texts[2]);
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(nTextChecks::mStartsWith(lines.back(), texts[0])) << lines.back();
        EXPECT_TRUE(nTextChecks::mSays(lines.back(), "version")) << lines.back();
    }
    const char* const races[8] = {"Velmari", "Trevask", "Sorelian", "Pardan",
                                  "Ketrel",  "Thessk",  "QSV",      "Vuldran"};
    for (int race = 0; race < 8; ++race) {
        const std::string log = texts[3 + race];
        EXPECT_EQ(nTextChecks::mPlaceholders(log),
                  (std::set<std::string>{"[PLAYER_RANK]", "[PLAYER_NAME]", "[STARDATE]"}))
            << "race " << race;
        EXPECT_NE(log.find(races[race]), std::string::npos) << "race " << race;
        EXPECT_TRUE(nTextChecks::mSays(log, subject)) << "race " << race;
    }
    mCheckLines(texts, dialogue);
}

// Key phrases of the opening logs that name a race's command or state, in the three wordings of
// the front missions: holding an installation (Front02, Front03, Front06), striking at one
// (Front01, Front04, Front05, Front07) and engaging a force (Front08_qs, Front09_qs).
inline std::vector<tDialogueLine> mHoldLogs()
{
    return {{3, nullptr, "Velmari command has entrusted us"},
            {4, nullptr, "Trevask command orders us to hold"},
            {5, nullptr, "For the Emperor!"},
            {6, nullptr, "The Pardan will not see"},
            {7, nullptr, "Ketrel command has charged us"},
            {8, nullptr, "The Thessk guard their own"}};
}

inline std::vector<tDialogueLine> mStrikeLogs()
{
    return {{3, nullptr, "Velmari command has decided"},     {4, nullptr, "Trevask command has ordered"},
            {5, nullptr, "Glory to the Sorelian Empire!"},   {6, nullptr, "The Pardan Empire has marked"},
            {7, nullptr, "Ketrel command has approved the"}, {8, nullptr, "The Thessk hunger for the enemy"}};
}

inline std::vector<tDialogueLine> mEngageLogs()
{
    return {{3, nullptr, "Velmari command has sent us"}, {4, nullptr, "Trevask command orders the enemy"},
            {5, nullptr, "The Sorelian Senate asks us"}, {6, nullptr, "The Pardan are hungry"},
            {8, nullptr, "Thessk honour demands"},       {10, nullptr, "Vuldran command has named"}};
}

// The texts every front mission shares word for word, by index.
inline std::vector<std::pair<int, const char*>> mCommonTexts()
{
    return {
        {11, "All your ships have been destroyed!\nUse 'T' to view other players..."},
        {12, "Astounding Victory\n\n"},
        {13, "Victory\n\n"},
        {14, "Draw\n\n"},
        {15, "Defeat\n\n"},
        {16, "Devastating Defeat\n\n"},
        {17, "Astounding Victory\n\n"},
        {18, "Victory\n\n"},
        {19, "Draw\n\n"},
        {20, "Defeat\n\n"},
        {21, "Devastating Defeat\n\n"},
        {22, "Forfeit\n\n"},
        {24, "Beginning Scan..."},
        {25, "You have died."},
        {26, "Your team has disengaged.\nUse 'T' to view other players..."},
    };
}

// The installation missions' own short texts: the title line (1), the team title (23), the
// objective destroyed and captured (27, 28) and the base team disengaged (29).
struct tInstallationTexts {
    const char* fTitleLine;
    const char* fTeamTitle;
    const char* fDestroyed;
    const char* fCaptured;
    const char* fDisengaged;
};

// Every text an installation mission gives word for word: the shared ones, then its name (0) and
// its own.
inline std::vector<std::pair<int, const char*>> mInstallationExactTexts(const char* mission,
                                                                        const tInstallationTexts& own)
{
    std::vector<std::pair<int, const char*>> exact = mCommonTexts();
    exact.insert(exact.end(), {
                                  {0, mission},
                                  {1, own.fTitleLine},
                                  {23, own.fTeamTitle},
                                  {27, own.fDestroyed},
                                  {28, own.fCaptured},
                                  {29, own.fDisengaged},
                              });
    return exact;
}

}  // namespace nFrontChecks
