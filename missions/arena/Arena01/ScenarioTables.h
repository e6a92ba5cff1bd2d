// The historical co-operative mission's fixed tables: the eight scenarios' titles, the era and
// level names, the era windows of the fleet builders, each fleet scenario's parameters, the props,
// and the texts the teams and the end rules show. Written once, as data (data/ScenarioTables.cpp).
#pragma once

#include <cstdint>

namespace nArena01 {

constexpr std::int32_t kScenarioCount = 8;  // scenarios 1 to 8
constexpr std::int32_t kEraCount = 4;
constexpr std::int32_t kLevelCount = 3;

struct tScenarioTitle {
    const char* fBriefing;  // in the briefing
    const char* fReport;    // in the fleet builder's report
};
// By scenario 1 to 8 at index n - 1.
extern const tScenarioTitle kScenarioTitles[kScenarioCount];

extern const char* const kEraNames[kEraCount];
extern const char* const kLevelNames[kLevelCount];
extern const char* const kUnknownName;

// The fleet builders' era windows (first year at least fLow, last year at most fHigh).
struct tEraWindow {
    std::int32_t fLow;
    std::int32_t fHigh;
    const char* fReportLine;
};
extern const tEraWindow kEraWindows[kEraCount];

// One fleet scenario's builder: race -1 is drawn with Random(0, 16). Class lists end at -1.
struct tFleetScenario {
    std::int32_t fScenario;
    const char* fReportTitle;
    std::int32_t fRace;
    std::int32_t fCandidateClasses[12];
    std::int32_t fBigShipClasses[5];
    std::int32_t fStartSlot;
    std::int32_t fCustomID;
    std::int32_t fFlags;
    bool fCountsAllies;  // the allied team's ships count into the human side's strength
};
constexpr std::int32_t kFleetScenarioCount = 7;  // scenarios 1 and 3 to 8
extern const tFleetScenario kFleetScenarios[kFleetScenarioCount];
constexpr std::int32_t kDrawnRace = -1;

// A prop the prop team places: a fixed model or one drawn from the ship list's entries of a race
// and class type.
struct tProp {
    std::int32_t fScenario;
    const char* fModel;       // null: drawn
    std::int32_t fDrawRace;   // for a drawn prop
    std::int32_t fDrawClass;  // for a drawn prop
    std::int32_t fStartSlot;
    std::int32_t fCustomID;
};
// Scenario 1's props by the result of Random(0, 5): 2 gives the first, 5 the second and third.
extern const tProp kRandomSkirmishProps[3];
// The props of scenarios 2, 3, 5 and 7, in request order.
extern const tProp kScenarioProps[7];
constexpr std::int32_t kScenarioPropCount = 7;

// The allied team's radio message by scenario 1 to 8 at index n - 1 (null: none).
extern const char* const kRadioTexts[kScenarioCount];

// The briefing's header (credits) and its three lines' formats.
extern const char* const kBriefingHeader;
extern const char* const kBriefingMission;           // %s: the scenario's briefing title
extern const char* const kBriefingDifficulty;        // %1.2f multiplier, %s level name
extern const char* const kBriefingDifficultyNoRate;  // scenario 2: %s level name
extern const char* const kBriefingEra;               // %s era name

// The escorted ship's texts.
extern const char* const kEscortCall;
extern const char* const kEscortHeadingOut;
// The end rules' texts.
extern const char* const kEscortDestroyed;
extern const char* const kBaseDestroyed;
extern const char* const kEscortEscaped;
extern const char* const kTeamCaptured;

}  // namespace nArena01
