// A battle scenario for the headless host: the set-up (teams, host-supplied ships, authority, map,
// mode), timed host events and operations, and the host's answers, read from a plain-text file.
// The parser is strict: the first malformed line stops it with the file, line and what was expected.
#pragma once

#include "Responder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nHost {

// A ship as a scenario names it: by host identifier ("101"), by the label of a ship the scenario
// supplies ("flagship"), or as the n-th ship the host created for a team, 1-based ("3:2").
struct tShipRef {
    enum class eKind { kNone, kHostID, kLabel, kTeamOrdinal };
    eKind fKind = eKind::kNone;
    std::int32_t fHostID = 0;
    std::int32_t fTeam = 0;
    std::int32_t fOrdinal = 0;
    std::string fLabel;

    bool mIsSet() const { return fKind != eKind::kNone; }
    // The reference as the scenario wrote it.
    std::string mText() const;
};

struct tScenarioTeam {
    std::int32_t fIndex = 0;
    std::int32_t fRace = 0;
    bool fHuman = false;
    std::optional<std::int32_t> fSide;      // default: the team spec's side, else the team's index
    std::optional<std::int32_t> fSpec;      // position of the team spec; default: the one of this index
    std::optional<std::int32_t> fClassKey;  // class identifier sent instead of the team spec's
    int fLine = 0;
};

// A ship the host supplies to a team (interface operation 19).
struct tScenarioShip {
    std::int32_t fTeam = 0;
    std::string fDesign;
    std::int32_t fHullClass = 0;
    std::int32_t fValue = 0;
    std::string fName;
    std::string fLabel;
    int fLine = 0;
};

enum class eActionKind {
    kEvent,              // a host event (fCode and the message fields below)
    kConfirm,            // operation 5 for a ship the plug-in filed itself: fNumbers = team, script id, class
    kStart,              // operation 3
    kRelation,           // operation 12: fNumbers = team a, team b
    kAnswerDamage,       // fShip, fFloat
    kAnswerVoice,        // fFlag
    kAnswerGameInfo,     // fNumbers = a0, difficulty
    kAnswerRandom,       // fNumbers, queued in order; fBounds: only for calls with those bounds
    kAnswerName,         // fShip, fText
    kAnswerCell,         // fShip, fNumbers = column, row
    kAnswerDistance,     // fShip, fFloat, fOther (unset: to any ship)
    kAnswerCounterpart,  // fShip, fOther (unset: none, 0)
    kAnswerFreeCell,     // fNumbers = column, row
    kAnswerCode20,       // fNumbers = value
    kAnswerSystem,       // fShip, fNumbers = item, value
    kAnswerGameRequest,  // fNumbers = sub-request, answer
    kAnswerCreate,       // fNumbers = hull class, value; fText = name (queued); fCreateFor: which requests
    kAnswerStores,       // fShip, fNumbers = store kind, count
};

struct tScenarioAction {
    std::optional<double> fTime;  // none: an answer that holds from the start
    int fLine = 0;
    eActionKind fKind = eActionKind::kEvent;
    std::string fWhat;  // the scenario's word for it ("destroy", "answer damage", ...)

    // Events: the message to send. fShip and fTeam come from the ship named when there is one; the
    // host identifiers of the ships in fShipArgs go into a[slot].
    std::int32_t fCode = 0;
    bool fRaw = false;  // `event`: sent exactly as written, without the subscription check
    // Sent only while the ship is subscribed to fCode, although the code is no ship event (a
    // control the pupil operated, kEvCode8000).
    bool fSubscribed = false;
    tShipRef fShip;
    std::vector<std::pair<int, tShipRef>> fShipArgs;
    std::optional<std::int32_t> fTeam;
    std::int32_t fColumn = 0;
    std::int32_t fRow = 0;
    std::int32_t fA[5] = {};
    std::int32_t fB[5] = {};
    std::string fWide;
    std::optional<std::string> fNarrow;

    // Operations and answers; for `tractor`, `release` and `link` the ship at the other end, which
    // the host then answers as the ship's counterpart.
    std::optional<std::pair<std::int32_t, std::int32_t>> fBounds;  // answer random L..U
    tCreateFilter fCreateFor;
    tShipRef fOther;
    std::vector<std::int32_t> fNumbers;
    float fFloat = 0.0f;
    bool fFlag = false;
    std::string fText;
};

enum class eAuthority {
    kBoth,       // operation 4 before the set-up, and the set-up record's byte (the default)
    kOperation,  // operation 4 only
    kSetup,      // the set-up record's byte only
    kNone,       // neither: this side is not authoritative until an `authority` event
};

// A file laid into the battle's working folder before the plug-in loads: its name relative to the
// folder ('\\' or '/' between folders; never ending in one) and either its contents or a fixture
// file to copy, a regular file named relative to the scenario file's folder, which mLoadScenario
// reads into fContents.
struct tScenarioFile {
    std::string fName;
    std::string fContents;
    std::string fFixture;  // empty: fContents as written
    int fLine = 0;
};

// The most a fixture file may hold.
constexpr std::size_t kMaxFixtureBytes = 1 << 20;

// A string value of the registry under HKEY_LOCAL_MACHINE for the run's time (`registry`): set, or
// missing, in the run's own registry view (see tRegistryPatch), which holds nothing else.
struct tScenarioRegistryValue {
    std::string fKey;
    std::string fName;
    std::string fValue;
    bool fRemove = false;  // `none`: the value is missing during the battle
};

struct tScenario {
    std::string fFile;

    std::optional<std::uint32_t> fSeed;
    std::optional<std::int32_t> fMap;  // the set-up's map request, 0-based
    std::int32_t fMode = 0;
    std::optional<double> fLimit;          // virtual seconds
    std::optional<std::int32_t> fBattles;  // battles played in one load (default 1)
    eAuthority fAuthority = eAuthority::kBoth;
    std::int32_t fYear = 0;
    std::int32_t fSetupValue = 0;
    std::int32_t fSetupPair[2] = {};
    std::optional<std::vector<std::int32_t>> fRaces1;
    std::optional<std::vector<std::int32_t>> fRaces2;
    std::optional<std::vector<std::int32_t>> fChoices;

    bool fDefaultTeams = false;  // `teams default`: teams and ships from the mission-spec record
    // `teams default all`: also a computer team for each spec no player can take (count value 0),
    // without ships of the host's: its mission makes them.
    bool fDefaultComputerTeams = false;
    // `teams default human T`: the default teams' human team is team T (its spec's), not the first
    // playable spec.
    std::optional<std::int32_t> fDefaultHuman;
    bool fRandomEvents = false;  // `events random`: the seeded random battle's events as well
    // `events random [from T] [controls] [hails]`: besides, the player of a human team now and then operates
    // a control (kEvCode8000 for one of the team's ships in play) or chooses an option a hail menu
    // offers the team (kEvHailChosen), actions some missions' rules wait for.
    bool fRandomControls = false;
    bool fRandomHails = false;
    // `events random from T`: the ship events begin T seconds into the battle (the players' actions
    // from the start), after a mission's opening in which nobody fights yet.
    double fRandomFrom = 0.0;
    std::vector<tScenarioTeam> fTeams;
    std::vector<tScenarioShip> fShips;
    std::vector<tScenarioAction> fActions;          // in file order
    // `file NAME "contents"` or `file NAME from "fixture"`, and `game-folder`'s files
    std::vector<tScenarioFile> fFiles;
    std::vector<tScenarioRegistryValue> fRegistry;  // `registry "KEY" "NAME" "VALUE"|none`, `game-folder`'s
};

struct tScenarioError {
    std::string fFile;
    int fLine = 0;
    std::string fMessage;  // "expected ..., found ..."

    // "<file>:<line>: <message>"
    std::string mText() const;
};

// Parses a whole scenario text. On failure returns false with the first error; the scenario is
// then left as it was parsed up to that line and must not be played.
bool mParseScenario(const std::string& text, const std::string& fileName, tScenario& scenario,
                    tScenarioError& error);

// Reads and parses a scenario file, checks that it has a battle to play (team lines or
// `teams default`) and reads its fixture files into their contents; an unreadable file or a folder
// is an error on line 0, a fixture that cannot be read, is no regular file or is larger than
// kMaxFixtureBytes an error on its `file` line.
bool mLoadScenario(const std::string& path, tScenario& scenario, tScenarioError& error);

// The most battles one load plays.
constexpr std::int32_t kMaxBattles = 1000;

// Limits that keep any input bounded.
constexpr std::size_t kMaxScenarioActions = 100000;
constexpr std::size_t kMaxScenarioShips = 1000;
constexpr double kMaxScenarioTime = 10000000.0;

}  // namespace nHost
