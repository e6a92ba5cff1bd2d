// tMissionConfig: the settings record of the missions steered by the key/value file
// ".\assets\scripts\QVMissionConfig.scr", with its reader, the debug record "QVMissionDebug.txt"
// that echoes every value read, the integrity check of the file against the debug record's first
// number, and the cumulative battle log "BattleLog.txt" with the recording of a team's result.
// One record per plug-in, inside the mission's global object: built with its mission's defaults
// at load, changed only by the reader, never reset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class tTeamInfo;
class tVictoryState;

// What differs between the missions that carry the record: the defaults where they differ, the
// labels of the battle log, and whether every recorded result is a draw.
struct tKitProfile {
    static constexpr std::int32_t kSideLabels = 7;  // team indexes 0 to 5, then 6 and above

    float fBaseDestructProb;
    float fBatsDestructProb;
    float fSBDestructProb;
    std::int32_t fDisableAIDuringPvP;
    bool fHasStartShipsInMotion;  // the key exists (and its flag, on by default)
    bool fRecordsDraws;           // every recorded result becomes 0x80000
    const char* fLogLabel;        // the battle-log header's label
    const char* fSideLabels[kSideLabels];
};

// The stargate assault's and the training patrol's profiles.
extern const tKitProfile kStargateProfile;
extern const tKitProfile kTrainingProfile;

// The files, relative to the working folder.
namespace nKitFile {
extern const char* const kConfig;
extern const char* const kDebug;
extern const char* const kBattleLog;
// At most this much of the configuration file is read for its values (the integrity check reads
// it whole); a line keeps at most kMaxLine characters, the rest of a longer one is the next line.
constexpr std::size_t kMaxConfigBytes = 1 << 20;
constexpr std::size_t kMaxLine = 255;
}  // namespace nKitFile

// The result code a recording turns every result into in the training patrol, and the codes the
// battle log tells apart.
constexpr std::int32_t kKitDraw = 0x80000;

// The integrity codes of a configuration file: A = (S + D) mod M and B = (S + D + ((D - 1) mod Y))
// mod M, remainders with the sign of the dividend, S the content sum (the sum of the file's bytes,
// each 0 to 255, modulo 2^32), D the day of the year from 0; without a date A = S mod M, B = 0.
struct tIntegrityCodes {
    std::int32_t fA;
    std::int32_t fB;
};
constexpr std::int32_t kIntegrityModulus = 1000003;
constexpr std::int32_t kIntegrityDayModulus = 17;
tIntegrityCodes IntegrityCodes(std::uint32_t contentSum, bool haveDate, std::int32_t dayOfYear);
std::uint32_t ContentSum(const std::string& bytes);

// The configuration file a default battle lays: every key of the reader's table in its order at the
// profile's default (reals as the echo writes them), one "key=value" line each with CRLF, and the
// flag StartShipsInMotion where the mission has it.
std::string DefaultConfigText(const tKitProfile& profile);
// The debug record that file passes the integrity check with: the file's code A on the first day
// of the year (the day of every battle the host pins to one of its seeds, seconds after 1970).
std::string DefaultDebugText(const std::string& configText);

// The configuration file cut into lines as a 256-byte line buffer reads them: at most kMaxLine
// characters each, the newline removed, a line's text ending at a NUL byte, the last line taken
// without a newline.
std::vector<std::string> ConfigLines(const char* data, std::size_t size);

// The decimal integer at the start of the text (after white space, with a sign), held to the
// 32-bit range; 0 when no digit stands there.
std::int32_t ConfigInteger(const char* text);
// The decimal real at the start of the text (digits, a fraction, an exponent), held to the finite
// float range; 0 when no digit stands there.
float ConfigReal(const char* text);
// A real as the echo writes it: the general form with six significant digits, the exponent in two
// digits at least on every C runtime.
std::string ConfigRealText(float value);

// The battle log's lines. The date fields as the header writes them ("1/1/25 at 9:07"), hour 0
// written as 12; without a time every field 0.
struct tLogTime {
    bool fKnown;
    std::int32_t fMonth;  // 1..12
    std::int32_t fDay;
    std::int32_t fYear;  // the full year
    std::int32_t fHour;
    std::int32_t fMinute;
};
tLogTime LogTimeNow();
std::string LogHeaderText(const tLogTime& time, const char* label, bool authority);
std::string LogCompletionText(const tLogTime& time);
std::string LogResultText(const char* sideLabel, std::int32_t race, std::int32_t points,
                          std::int32_t resultCode, bool human);
const char* RaceAbbreviation(std::int32_t race);

class tMissionConfig {
public:
    static constexpr std::int32_t kPvPLevels = 5;

    explicit tMissionConfig(const tKitProfile& profile);
    tMissionConfig(const tMissionConfig&) = delete;
    tMissionConfig& operator=(const tMissionConfig&) = delete;

    // Reads the configuration file into the record and echoes every value read into the debug
    // record; without the file, "unable to open config file" there and the defaults stay.
    void mReadConfig();
    // The configuration is read once a battle, before anything consults it: the first call after
    // mBeginBattle (the mission's rebuild) reads the file, later ones do nothing. So the victory
    // states, which take the bonuses while the battle is prepared, see this battle's file, and the
    // start hook does not read it a second time.
    void mBeginBattle() { fReadThisBattle = false; }
    void mReadConfigOnce();
    // The same on a file's contents; the echo lines go to `echo` (one "\n"-ended line each), not
    // to the debug record.
    void mReadConfigText(const char* data, std::size_t size, std::string& echo);
    // One key tried on one line: true when the line's first `compared` characters are the key's,
    // the value then stored and echoed.
    bool mReadInt(const char* line, const char* key, std::int32_t& destination, std::size_t compared);
    bool mReadFloat(const char* line, const char* key, float& destination, std::size_t compared);

    // The file against the debug record's first number; false (and the failed flag set, never
    // cleared) when either cannot be read or the number is neither code of today.
    bool mCheckIntegrity();

    // The battle log. The header at the mission's start; a result line per human team recorded,
    // the first of them after the completion time. False when the log cannot be written.
    bool mWriteLogHeader(const char* label);
    bool mWriteLogResult(std::int32_t team, std::int32_t race, std::int32_t points, std::int32_t resultCode,
                         bool human);
    // Ends one team with the result code (in the training patrol always 0x80000) and reports it to
    // the host as the framework's report does, with the battle-log line of a human team.
    void mRecordTeamResult(std::int32_t team, std::int32_t resultCode);
    // What both missions' victory states do on entry, with this battle's settings: every level
    // value +25 when the team's race has either of its two lowest bits set, +25 in any case; the
    // team recorded as a draw when the integrity check has failed; and the player-versus-player
    // bonuses on the five levels for a human team with a human opponent.
    void mEnterVictoryState(tVictoryState& state, const tTeamInfo& team, bool humanOpponent);

    const tKitProfile& mGetProfile() const { return fProfile; }
    // The bonus the configuration gives at level 0 (astounding victory) to 4 (devastating defeat)
    // when humans play on both sides; 0 for another level.
    std::int32_t mGetPvPBonus(std::int32_t level) const;
    bool mIsConfigFailed() const { return fConfigFailed; }
    bool mIsCompletionLogged() const { return fCompletionLogged; }
    bool mStartShipsInMotion() const { return fStartShipsInMotion; }
    // A key's value by its name, for the tests; false for a name that is no key of this record.
    bool mIntValue(const char* key, std::int32_t& value) const;
    bool mRealValue(const char* key, float& value) const;

    // The values, one per key.
    float fLegendaryAICaptain = 0.0f;
    float fLegendaryAIWeapon = 0.0f;
    float fLegendaryAIEngineer = 0.0f;
    float fLegendaryAIScience = 0.0f;
    float fLegendaryAIMarine = 0.0f;
    float fLegendaryAIDoctor = 0.0f;
    float fLegendaryAIComm = 0.0f;
    float fLegendaryAIHelm = 0.0f;
    float fAIDroneModifier = 1.0f;
    float fAIPartsModifier = 1.0f;
    float fAIMarinesModifier = 1.0f;
    float fAIBombsModifier = 1.0f;
    float fBaseDestructProb;
    float fBatsDestructProb;
    float fSBDestructProb;
    std::int32_t fFreighterSpareLimit = 40;
    std::int32_t fFrigateSpareLimit = 40;
    std::int32_t fDestroyerSpareLimit = 40;
    std::int32_t fWarDestroyerSpareLimit = 40;
    std::int32_t fLightCruiserSpareLimit = 40;
    std::int32_t fHeavyCruiserSpareLimit = 40;
    std::int32_t fNewHeavyCruiserSpareLimit = 40;
    std::int32_t fHeavyBattlecruiserSpareLimit = 40;
    std::int32_t fCarrierSpareLimit = 40;
    std::int32_t fDreadnoughtSpareLimit = 40;
    std::int32_t fBattleshipSpareLimit = 40;
    std::int32_t fBaseSpareLimit = 40;
    std::int32_t fBatsSpareLimit = 40;
    std::int32_t fStarbaseSpareLimit = 40;
    std::int32_t fPlanetSpareLimit = 40;
    std::int32_t fSpecialSpareLimit = 40;
    std::int32_t fOtherSpareLimit = 40;
    std::int32_t fAIBPVModifier = 1;
    std::int32_t fAllowCallForHelp = 1;
    std::int32_t fBPVPenaltyForCall = 0;
    std::int32_t fBPVBonusForNotCalling = 0;
    std::int32_t fDisableAIDuringPvP;
    std::int32_t fAstoundingVictoryPvPBonus = 500;
    std::int32_t fVictoryPvPBonus = 400;
    std::int32_t fDrawPvPBonus = 300;
    std::int32_t fDefeatPvPBonus = 200;
    std::int32_t fDevastatingDefeatPvPBonus = 100;
    std::int32_t fVelmari = 1;
    std::int32_t fTrevask = 2;
    std::int32_t fSorelian = 2;
    std::int32_t fPardan = 2;
    std::int32_t fVuldran = 1;
    std::int32_t fThessk = 1;
    std::int32_t fKetrel = 1;
    std::int32_t fQSV = 3;
    std::int32_t fMonster = 4;
    std::int32_t fNeutral = 5;
    std::int32_t fOther = 7;
    std::int32_t fCorsanCorsan = 1;
    std::int32_t fCorsan = 6;
    std::int32_t fPrime = 8;
    std::int32_t fStormBrand = 9;
    std::int32_t fEmberclaw = 2;
    std::int32_t fGorehounds = 1;
    std::int32_t fVashkar = 2;
    std::int32_t fSyndicate = 13;
    std::int32_t fTellumo = 14;

private:
    // Tries the keys on one line in table order; the first that takes it stores and echoes.
    void mReadLine(const char* line);
    // An echo or error line for the debug record (or the capture of mReadConfigText).
    void mEcho(const std::string& line);

    const tKitProfile& fProfile;
    bool fStartShipsInMotion = true;
    bool fConfigFailed = false;
    bool fCompletionLogged = false;
    bool fReadThisBattle = false;
    std::string* fEchoCapture = nullptr;
};
