// The configuration record: its keys, the reader and its echo, the integrity check.
#include "MissionConfig.h"

#include "platform/CurrentTime.h"
#include "platform/WorkingFile.h"

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace nKitFile {
// The path is relative, so the file is looked up from the working directory.
const char* const kConfig = ".\\assets\\scripts\\QVMissionConfig.scr";
// This file has two uses: mEcho appends to it, and mCheckIntegrity reads the number at its head.
// Echo lines must therefore come after that number, never before it.
const char* const kDebug = "QVMissionDebug.txt";
const char* const kBattleLog = "BattleLog.txt";
}  // namespace nKitFile

namespace {

// The loops over kConfigKeys treat whatever is not kReal as an integer with a member behind it. A
// kFlag key has no member, so it must stay out of that table.
enum class eKeyKind { kReal, kInteger, kFlag };

// One key: its name, how its value is read, how many leading characters a line must share with
// it, and its member.
struct tConfigKey {
    const char* fName;
    eKeyKind fKind;
    std::size_t fCompared;
    // Just the pointer that matches fKind is set and the other is null, so check the kind before
    // using either.
    float tMissionConfig::*fReal;
    std::int32_t tMissionConfig::*fInteger;
};

// Real and Integer set the kind and the member pointer together, so a table row cannot pair a kind
// with the wrong type of member.
constexpr tConfigKey Real(const char* name, std::size_t compared, float tMissionConfig::*member)
{
    return {name, eKeyKind::kReal, compared, member, nullptr};
}
constexpr tConfigKey Integer(const char* name, std::size_t compared, std::int32_t tMissionConfig::*member)
{
    return {name, eKeyKind::kInteger, compared, nullptr, member};
}

// The keys in the order the reader tries them: the race and cartel keys exactly so, a longer key
// before a shorter one that shares its compared characters.
const tConfigKey kConfigKeys[] = {
    Real("LegendaryAICaptain", 14, &tMissionConfig::fLegendaryAICaptain),
    Real("LegendaryAIWeapon", 14, &tMissionConfig::fLegendaryAIWeapon),
    Real("LegendaryAIEngineer", 14, &tMissionConfig::fLegendaryAIEngineer),
    Real("LegendaryAIScience", 14, &tMissionConfig::fLegendaryAIScience),
    Real("LegendaryAIMarine", 14, &tMissionConfig::fLegendaryAIMarine),
    Real("LegendaryAIDoctor", 14, &tMissionConfig::fLegendaryAIDoctor),
    Real("LegendaryAIComm", 14, &tMissionConfig::fLegendaryAIComm),
    Real("LegendaryAIHelm", 14, &tMissionConfig::fLegendaryAIHelm),
    Real("AIDroneModifier", 5, &tMissionConfig::fAIDroneModifier),
    Real("AIPartsModifier", 5, &tMissionConfig::fAIPartsModifier),
    Real("AIMarinesModifier", 5, &tMissionConfig::fAIMarinesModifier),
    Real("AIBombsModifier", 5, &tMissionConfig::fAIBombsModifier),
    Real("BaseDestructProb", 15, &tMissionConfig::fBaseDestructProb),
    Real("BatsDestructProb", 15, &tMissionConfig::fBatsDestructProb),
    Real("SBDestructProb", 13, &tMissionConfig::fSBDestructProb),
    Integer("FreighterSpareLimit", 16, &tMissionConfig::fFreighterSpareLimit),
    Integer("FrigateSpareLimit", 16, &tMissionConfig::fFrigateSpareLimit),
    Integer("DestroyerSpareLimit", 16, &tMissionConfig::fDestroyerSpareLimit),
    Integer("WarDestroyerSpareLimit", 16, &tMissionConfig::fWarDestroyerSpareLimit),
    Integer("LightCruiserSpareLimit", 16, &tMissionConfig::fLightCruiserSpareLimit),
    Integer("HeavyCruiserSpareLimit", 16, &tMissionConfig::fHeavyCruiserSpareLimit),
    Integer("NewHeavyCruiserSpareLimit", 16, &tMissionConfig::fNewHeavyCruiserSpareLimit),
    Integer("HeavyBattlecruiserSpareLimit", 16, &tMissionConfig::fHeavyBattlecruiserSpareLimit),
    Integer("CarrierSpareLimit", 16, &tMissionConfig::fCarrierSpareLimit),
    Integer("DreadnoughtSpareLimit", 16, &tMissionConfig::fDreadnoughtSpareLimit),
    Integer("BattleshipSpareLimit", 16, &tMissionConfig::fBattleshipSpareLimit),
    Integer("BaseSpareLimit", 13, &tMissionConfig::fBaseSpareLimit),
    Integer("BatsSpareLimit", 13, &tMissionConfig::fBatsSpareLimit),
    Integer("StarbaseSpareLimit", 16, &tMissionConfig::fStarbaseSpareLimit),
    Integer("PlanetSpareLimit", 16, &tMissionConfig::fPlanetSpareLimit),
    Integer("SpecialSpareLimit", 16, &tMissionConfig::fSpecialSpareLimit),
    Integer("OtherSpareLimit", 15, &tMissionConfig::fOtherSpareLimit),
    Integer("AIBPVModifier", 12, &tMissionConfig::fAIBPVModifier),
    Integer("AllowCallForHelp", 16, &tMissionConfig::fAllowCallForHelp),
    Integer("BPVPenaltyForCall", 16, &tMissionConfig::fBPVPenaltyForCall),
    Integer("BPVBonusForNotCalling", 16, &tMissionConfig::fBPVBonusForNotCalling),
    Integer("DisableAIDuringPvP", 18, &tMissionConfig::fDisableAIDuringPvP),
    Integer("AstoundingVictoryPvPBonus", 12, &tMissionConfig::fAstoundingVictoryPvPBonus),
    Integer("VictoryPvPBonus", 12, &tMissionConfig::fVictoryPvPBonus),
    Integer("DrawPvPBonus", 12, &tMissionConfig::fDrawPvPBonus),
    Integer("DefeatPvPBonus", 12, &tMissionConfig::fDefeatPvPBonus),
    Integer("DevastatingDefeatPvPBonus", 12, &tMissionConfig::fDevastatingDefeatPvPBonus),
    Integer("Velmari", 5, &tMissionConfig::fVelmari),
    Integer("Trevask", 5, &tMissionConfig::fTrevask),
    Integer("Sorelian", 5, &tMissionConfig::fSorelian),
    Integer("Pardan", 5, &tMissionConfig::fPardan),
    Integer("Vuldran", 5, &tMissionConfig::fVuldran),
    Integer("Thessk", 4, &tMissionConfig::fThessk),
    Integer("Ketrel", 5, &tMissionConfig::fKetrel),
    Integer("QSV", 3, &tMissionConfig::fQSV),
    Integer("Monster", 5, &tMissionConfig::fMonster),
    Integer("Neutral", 5, &tMissionConfig::fNeutral),
    Integer("Other", 5, &tMissionConfig::fOther),
    Integer("CorsanCorsan", 9, &tMissionConfig::fCorsanCorsan),
    Integer("Corsan", 5, &tMissionConfig::fCorsan),
    Integer("Prime", 5, &tMissionConfig::fPrime),
    Integer("StormBrand", 5, &tMissionConfig::fStormBrand),
    Integer("Emberclaw", 5, &tMissionConfig::fEmberclaw),
    Integer("Gorehounds", 5, &tMissionConfig::fGorehounds),
    Integer("Vashkar", 5, &tMissionConfig::fVashkar),
    Integer("Syndicate", 5, &tMissionConfig::fSyndicate),
    Integer("Tellumo", 5, &tMissionConfig::fTellumo),
};
// Read as an integer into a temporary; only the missions that have the key try it.
const tConfigKey kStartShipsInMotion = {"StartShipsInMotion", eKeyKind::kFlag, 5, nullptr, nullptr};

// Takes any char value, including negative ones, which the standard isspace must not be given. The
// set is fixed and does not depend on the locale.
bool mIsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool mIsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value's text: after the line's first '=', or the whole line.
const char* mValueText(const char* line)
{
    // Each key starts with a letter, so a matching line without '=' is parsed from that letter and
    // yields 0; it does not keep the old value.
    const char* equals = std::strchr(line, '=');
    return equals ? equals + 1 : line;
}

// The line's first `compared` characters are the key's (a shorter line never matches).
bool mLineIsKey(const char* line, const char* key, std::size_t compared)
{
    // The comparison is case-sensitive and starts at the first character, so an indented key is
    // not recognised. Characters after the compared ones are ignored: with 5 compared, "Velma=2"
    // also sets Velmari.
    return line && key && std::strncmp(line, key, compared) == 0;
}

// Remainder with the sign of the dividend, in 64 bits.
std::int64_t mRemainder(std::int64_t value, std::int64_t modulus)
{
    // For day 0 the caller passes -1, and the remainder stays -1 rather than wrapping to the top
    // of the range.
    return value % modulus;
}

}  // namespace

// The values are positional and must follow the member order of tKitProfile. They are the starting
// values of a tMissionConfig and, through DefaultConfigText, also reach the default file's text.
const tKitProfile kStargateProfile = {
    1.0f,
    1.0f,
    1.0f,
    0,
    true,
    false,
    "Starbase assault (7)",
    {"*Attacker", "Attacker", "Attacker", "Defender", "Defender", "Defender", "AI"},
};
const tKitProfile kTrainingProfile = {
    0.5f,
    0.25f,
    0.1f,
    1,
    false,
    true,
    "Training (17)",
    {"*Player", "Enemy", "Player ally", "Player ally", "Enemy", "Enemy", "AI"},
};

// ---- conversions -----------------------------------------------------------------------------------

std::vector<std::string> ConfigLines(const char* data, std::size_t size)
{
    // Splits at line breaks and also after kMaxLine bytes. The rest of an overlong line becomes a
    // line of its own and is matched against the keys like any other. A last line without a break
    // is kept, and a break at the very end adds no empty line.
    std::vector<std::string> lines;
    std::size_t at = 0;
    // Null data gives an empty list, whatever the size says.
    while (data && at < size) {
        std::size_t end = at;
        bool newline = false;
        while (end < size && end - at < nKitFile::kMaxLine) {
            if (data[end++] == '\n') {
                newline = true;
                break;
            }
        }
        // The line break counts towards the limit but is not stored: "A=1" plus its break spans 4
        // bytes and stores 3. A carriage return stays in the line, and the number readers stop at
        // it.
        std::string line(data + at, end - at - (newline ? 1 : 0));
        // Cuts at the first zero byte, so the string holds exactly what mReadLine sees through
        // c_str().
        const std::size_t nul = line.find('\0');
        if (nul != std::string::npos) {
            line.resize(nul);
        }
        lines.push_back(line);
        at = end;
    }
    return lines;
}

// Reads leading blanks, one sign and digits, and ignores the rest: " 12abc" gives 12. Null or text
// without digits gives 0, which a caller cannot tell from a written 0.
std::int32_t ConfigInteger(const char* text)
{
    if (!text) {
        return 0;
    }
    while (mIsSpace(*text)) {
        ++text;
    }
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') {
        ++text;
    }
    std::int64_t value = 0;
    for (; mIsDigit(*text); ++text) {
        // Stops adding digits once the value is past the 32-bit maximum but still steps over them,
        // so it stays below 22 thousand million and cannot overflow 64 bits. "99999999999" stops
        // at 9999999999 and is clamped to 2147483647; "-2147483648" is still read exactly.
        if (value <= INT32_MAX) {
            value = value * 10 + (*text - '0');
        }
    }
    value = negative ? -value : value;
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(value);
}

// Copies the part that is a valid decimal number into a string, lets strtod convert it and clamps
// the result to the float range. Null or text without digits gives 0.
float ConfigReal(const char* text)
{
    if (!text) {
        return 0.0f;
    }
    while (mIsSpace(*text)) {
        ++text;
    }
    // Only the decimal form is taken ("inf", "nan" and hexadecimal numbers are not numbers here).
    std::string number;
    const char* at = text;
    if (*at == '-' || *at == '+') {
        number += *at++;
    }
    // Counts digits on both sides of the point, so ".5" and "5." are numbers while "." and "-"
    // give 0.
    std::size_t digits = 0;
    // The size limit bounds the copy. A digit left over at the limit is neither a point nor an
    // exponent, so the number ends there.
    for (; mIsDigit(*at) && number.size() < 400; ++at, ++digits) {
        number += *at;
    }
    if (*at == '.') {
        number += *at++;
        for (; mIsDigit(*at) && number.size() < 800; ++at, ++digits) {
            number += *at;
        }
    }
    if (digits == 0) {
        return 0.0f;
    }
    // The exponent is taken only when a digit follows the letter or its sign; "2e" and "2e+" read
    // as 2. The third character is looked at only after a sign, so the test never reads past the
    // end of the text.
    if ((*at == 'e' || *at == 'E') &&
        (mIsDigit(at[1]) || ((at[1] == '-' || at[1] == '+') && mIsDigit(at[2])))) {
        number += *at++;
        if (*at == '-' || *at == '+') {
            number += *at++;
        }
        std::size_t exponentDigits = 0;
        for (; mIsDigit(*at); ++at) {
            // Further exponent digits are skipped. Six are enough to leave the range of a double:
            // "1e1234567" is converted as 1e123456, becomes infinite and is clamped below.
            if (exponentDigits++ < 6) {
                number += *at;
            }
        }
    }
    const double value = std::strtod(number.c_str(), nullptr);
    if (!(value == value)) {
        return 0.0f;
    }
    // Clamped before the cast, because converting a double outside the float range is undefined.
    // Infinity is caught here too: "1e40" gives FLT_MAX.
    if (value > FLT_MAX) {
        return FLT_MAX;
    }
    if (value < -FLT_MAX) {
        return -FLT_MAX;
    }
    return static_cast<float>(value);
}

// Writes up to six significant digits, so 0.25 gives "0.25". Some C libraries write three exponent
// digits; trimming them to two makes the text the same everywhere, "1e-007" becoming "1e-07".
std::string ConfigRealText(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    std::string out = text;
    const std::size_t e = out.find('e');
    if (e != std::string::npos && e + 2 < out.size()) {
        const std::size_t digits = e + 2;  // after the exponent's sign
        // At least two digits remain, and a leading digit other than 0 ends the loop, so "1e+100"
        // is left alone.
        while (out.size() - digits > 2 && out[digits] == '0') {
            out.erase(digits, 1);
        }
    }
    return out;
}

// ---- integrity -------------------------------------------------------------------------------------

std::uint32_t ContentSum(const std::string& bytes)
{
    // Adds bytes as unsigned values: byte 0xE9 counts 233, not -23. The sum wraps at 32 bits, just
    // like the one mCheckIntegrity builds from the file, and the two must stay equal for the same
    // bytes.
    std::uint32_t sum = 0;
    for (const char c : bytes) {
        sum += static_cast<unsigned char>(c);
    }
    return sum;
}

// Derives two codes from the content sum and the day of the year. Without a date the first is the
// sum's remainder and the second is 0.
tIntegrityCodes IntegrityCodes(std::uint32_t contentSum, bool haveDate, std::int32_t dayOfYear)
{
    const std::int64_t sum = static_cast<std::int64_t>(contentSum);
    std::int64_t a = sum;
    std::int64_t b = 0;
    if (haveDate) {
        // With sum 1000, day 0 leaves a at 1000; day 1 makes a 1001 and b also 1001, since its
        // extra term is 0. The 64-bit type keeps a sum near the 32-bit maximum from wrapping when
        // the day is added.
        a = sum + dayOfYear;
        b = a + mRemainder(static_cast<std::int64_t>(dayOfYear) - 1, kIntegrityDayModulus);
    }
    return {static_cast<std::int32_t>(mRemainder(a, kIntegrityModulus)),
            static_cast<std::int32_t>(mRemainder(b, kIntegrityModulus))};
}

// ---- the default file -----------------------------------------------------------------------------

std::string DefaultConfigText(const tKitProfile& profile)
{
    // The values come from a freshly built record, so the text follows the constructor and member
    // defaults without a second list to maintain.
    const tMissionConfig defaults(profile);
    std::string text;
    for (const tConfigKey& key : kConfigKeys) {
        const std::string value = key.fKind == eKeyKind::kReal ? ConfigRealText(defaults.*key.fReal)
                                                                : std::to_string(defaults.*key.fInteger);
        text += std::string(key.fName) + "=" + value + "\r\n";
    }
    // This key has no row in the table, so it is written by hand. A 1 read back leaves
    // fStartShipsInMotion as it is.
    if (profile.fHasStartShipsInMotion) {
        text += std::string(kStartShipsInMotion.fName) + "=1\r\n";
    }
    return text;
}

std::string DefaultDebugText(const std::string& configText)
{
    // Day 0 adds nothing to the sum, so this number depends on the text alone.
    return std::to_string(IntegrityCodes(ContentSum(configText), true, 0).fA) + "\r\n";
}

// ---- tMissionConfig --------------------------------------------------------------------------------

tMissionConfig::tMissionConfig(const tKitProfile& profile)
    : fBaseDestructProb(profile.fBaseDestructProb), fBatsDestructProb(profile.fBatsDestructProb),
      fSBDestructProb(profile.fSBDestructProb), fDisableAIDuringPvP(profile.fDisableAIDuringPvP),
      fProfile(profile)
{
}

void tMissionConfig::mEcho(const std::string& line)
{
    // While mReadConfigText runs, echo lines collect in its caller's string; at other times each
    // one is appended to the debug file.
    if (fEchoCapture) {
        *fEchoCapture += line + "\n";
    } else {
        nPlatform::mAppendWorkingFile(nKitFile::kDebug, line + "\n");
    }
}

// Changes the destination only when the line matches. The echo shows the table's key and the value
// as stored, after clamping: "Velma=99999999999" is echoed as "int32 Velmari 2147483647".
bool tMissionConfig::mReadInt(const char* line, const char* key, std::int32_t& destination,
                              std::size_t compared)
{
    if (!mLineIsKey(line, key, compared)) {
        return false;
    }
    destination = ConfigInteger(mValueText(line));
    mEcho(std::string("int32 ") + key + " " + std::to_string(destination));
    return true;
}

// Works like mReadInt, but the echo is rounded to six significant digits while the member keeps
// the full float.
bool tMissionConfig::mReadFloat(const char* line, const char* key, float& destination, std::size_t compared)
{
    if (!mLineIsKey(line, key, compared)) {
        return false;
    }
    destination = ConfigReal(mValueText(line));
    mEcho(std::string("float ") + key + " " + ConfigRealText(destination));
    return true;
}

void tMissionConfig::mReadLine(const char* line)
{
    // The first matching key takes the line, so table order decides. "CorsanCorsan=2" also shares
    // its first 5 characters with "Corsan" and would set that member if the shorter key stood
    // first. A line that matches no key is dropped without an echo.
    for (const tConfigKey& key : kConfigKeys) {
        const bool taken = key.fKind == eKeyKind::kReal
                               ? mReadFloat(line, key.fName, this->*key.fReal, key.fCompared)
                               : mReadInt(line, key.fName, this->*key.fInteger, key.fCompared);
        if (taken) {
            return;
        }
    }
    if (fProfile.fHasStartShipsInMotion) {
        // The member is cleared only by a matching line whose value reads as 0; nothing here sets
        // it back to true. Starting at 1 makes a line that does not match harmless.
        std::int32_t value = 1;
        if (mReadInt(line, kStartShipsInMotion.fName, value, kStartShipsInMotion.fCompared) && value == 0) {
            fStartShipsInMotion = false;
        }
    }
}

// Keys absent from the text keep their current values, and a key given twice ends with the later
// value.
void tMissionConfig::mReadConfigText(const char* data, std::size_t size, std::string& echo)
{
    fEchoCapture = &echo;
    for (const std::string& line : ConfigLines(data, size)) {
        mReadLine(line.c_str());
    }
    // Reset before returning, since the string belongs to the caller and later echoes must go to
    // the file. The limit below comes after the echo: AIBPVModifier=7 is echoed as 7 but kept as
    // 2.
    fEchoCapture = nullptr;
    // The cost modifier stays within 0..2.
    fAIBPVModifier = fAIBPVModifier <= 0 ? 0 : fAIBPVModifier >= 3 ? 2 : fAIBPVModifier;
}

void tMissionConfig::mReadConfig()
{
    std::string contents;
    // On failure the record keeps the values it had, and fConfigFailed is not set; that flag
    // belongs to mCheckIntegrity.
    if (!nPlatform::mReadWorkingFile(nKitFile::kConfig, nKitFile::kMaxConfigBytes, contents)) {
        mEcho("unable to open config file");
        return;
    }
    std::string echo;
    mReadConfigText(contents.data(), contents.size(), echo);
    // One append per echo line, in file order, as each value is read.
    std::size_t at = 0;
    // The capture is off again, so mEcho now writes to the debug file. Each captured line ends
    // with a line break, so find always succeeds here; the break is left out because mEcho adds
    // its own.
    while (at < echo.size()) {
        const std::size_t end = echo.find('\n', at);
        mEcho(echo.substr(at, end - at));
        at = end + 1;
    }
}

void tMissionConfig::mReadConfigOnce()
{
    if (!fReadThisBattle) {
        // Set before reading, so a file that cannot be opened is not tried again by the next team
        // that enters its victory state.
        fReadThisBattle = true;
        mReadConfig();
    }
}

// Compares the number at the head of the debug file with both codes of the configuration file;
// either one passes. Each failure sets fConfigFailed, which mEnterVictoryState turns into a draw.
// Success does not clear a flag set earlier.
bool tMissionConfig::mCheckIntegrity()
{
    // Opened in binary mode so that carriage returns are counted, as ContentSum counts them in the
    // text.
    std::FILE* config = nPlatform::mOpenWorkingFile(nKitFile::kConfig, "rb");
    if (!config) {
        mEcho("unable to open config file for CRC check");
        fConfigFailed = true;
        return false;
    }
    std::uint32_t sum = 0;
    // The int keeps byte 255 apart from EOF; a plain char could end the loop early.
    for (int c = std::fgetc(config); c != EOF; c = std::fgetc(config)) {
        sum += static_cast<std::uint32_t>(c);
    }
    std::fclose(config);

    nPlatform::tLocalTime now{};
    const bool haveDate = nPlatform::mLocalTime(now);
    const tIntegrityCodes codes = IntegrityCodes(sum, haveDate, haveDate ? now.fDayOfYear : 0);

    std::FILE* debug = nPlatform::mOpenWorkingFile(nKitFile::kDebug, "rb");
    // No echo here, unlike above: mEcho would append to this same file.
    if (!debug) {
        fConfigFailed = true;
        return false;
    }
    // The first token's leading signed decimal number.
    int c = std::fgetc(debug);
    while (c != EOF && mIsSpace(static_cast<char>(c))) {
        c = std::fgetc(debug);
    }
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        c = std::fgetc(debug);
    }
    // Tells a written 0 from no number at all. Without it, text with no digits would read as 0 and
    // could match a code that is 0.
    bool digits = false;
    std::int64_t value = 0;
    for (; c != EOF && mIsDigit(static_cast<char>(c)); c = std::fgetc(debug)) {
        digits = true;
        // Same overflow guard as in ConfigInteger, but without a final clamp: an oversized number
        // stays outside the 32-bit range and so cannot equal a code.
        if (value <= INT32_MAX) {
            value = value * 10 + (c - '0');
        }
    }
    std::fclose(debug);
    value = negative ? -value : value;
    if (digits && (value == codes.fA || value == codes.fB)) {
        return true;
    }
    fConfigFailed = true;
    return false;
}

// The case numbers must match the levels mEnterVictoryState counts through. A level outside 0 to 4
// adds nothing.
std::int32_t tMissionConfig::mGetPvPBonus(std::int32_t level) const
{
    switch (level) {
    case 0: return fAstoundingVictoryPvPBonus;
    case 1: return fVictoryPvPBonus;
    case 2: return fDrawPvPBonus;
    case 3: return fDefeatPvPBonus;
    case 4: return fDevastatingDefeatPvPBonus;
    default: return 0;
    }
}

// Looks a key up by its whole name, not by the shortened comparison the reader uses, so "Velma" is
// not found here. An unknown key or one of the real kind returns false and leaves value untouched.
// The key must not be null.
bool tMissionConfig::mIntValue(const char* key, std::int32_t& value) const
{
    for (const tConfigKey& entry : kConfigKeys) {
        // The kind is tested first because fInteger is null in the rows of real keys.
        if (entry.fKind == eKeyKind::kInteger && std::strcmp(entry.fName, key) == 0) {
            value = this->*entry.fInteger;
            return true;
        }
    }
    return false;
}

// The counterpart for real keys. StartShipsInMotion is found by neither lookup, as it is not in
// the table.
bool tMissionConfig::mRealValue(const char* key, float& value) const
{
    for (const tConfigKey& entry : kConfigKeys) {
        if (entry.fKind == eKeyKind::kReal && std::strcmp(entry.fName, key) == 0) {
            value = this->*entry.fReal;
            return true;
        }
    }
    return false;
}
