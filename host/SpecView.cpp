// A readable text rendering of a mission-spec record. Only reads the record's fields, so it shows
// what a host sees; counts and team-spec addresses are checked before they are followed.
#include "SpecView.h"

#include "Spec/MissionSpec.h"

#include <cstdint>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

namespace {

// A text in double quotes; quotes, backslashes and control bytes escaped.
std::string quoted(const char* text, std::size_t length)
{
    std::ostringstream out;
    out << '"';
    for (std::size_t i = 0; i < length; ++i) {
        // Taken as unsigned, a byte from 0x80 up compares as 128 or more and prints as two hex
        // digits; a negative char would fail the range test and print sign-extended.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out << '\\' << text[i];
        } else if (c == '\n') {
            out << "\\n";
        } else if (c < 0x20 || c >= 0x7F) {
            // The width applies to the next output alone, but base and fill persist in the stream,
            // so both are put back after the number. Byte 0x09 comes out as \x09 and 0xE9 as \xE9.
            out << "\\x" << std::hex << std::uppercase << std::setw(2) << std::setfill('0')
                << static_cast<int>(c) << std::dec << std::setfill(' ');
        } else {
            out << text[i];
        }
    }
    out << '"';
    return out.str();
}

// Goes by the stored length, not by a terminator, so a zero byte inside the text shows as \x00
// instead of ending it.
std::string quoted(const nHostLayout::tHostString& text)
{
    return quoted(text.mData(), text.mLength());
}

// A map character: itself when printable, else as \xNN.
std::string character(char c)
{
    const std::string text = quoted(&c, 1);
    // Cuts off the two enclosing quotes and keeps any escape between them: a double quote is first
    // rendered as four characters, of which the backslash and the quote remain.
    return text.substr(1, text.size() - 2);
}

// Pads to eight digits so that masks line up and compare easily: 255 becomes 0x000000FF.
std::string hex(std::uint32_t value)
{
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase << std::setw(8) << std::setfill('0') << value;
    return out.str();
}

// The cast keeps the bit pattern, so a mask with its top bit set prints as plain hex: -1 becomes
// 0xFFFFFFFF.
std::string hex(std::int32_t value)
{
    return hex(static_cast<std::uint32_t>(value));
}

void writeTeamSpec(std::ostream& out, std::int32_t slot, const tTeamSpec* team)
{
    out << "  team spec " << slot << ":";
    // A null slot still gets its line, so the slot numbers in the output match the indexes in the
    // record.
    if (!team) {
        out << " (no record)\n";
        return;
    }
    out << " " << quoted(team->fTeamName) << ", team " << team->fTeamIndex << "\n";
    // The int() casts make these fields print as numbers; a one-byte character type would
    // otherwise be written as a raw character.
    out << "    playable " << int(team->fPlayable) << ", spare " << int(team->fSpare) << ", factor "
        << team->fFactor << ", count value " << team->fTeamCountValue << ", extra value "
        << team->fTeamExtraValue << "\n";
    out << "    side mask " << hex(team->fSideMask) << ", race mask " << hex(team->fTeamRaceMask)
        << ", class key " << team->fClassKey << ", spare value " << team->fSpareValue << "\n";
    out << "    title " << quoted(team->fTitleText) << "\n";
    const tStrength& strength = team->fStrength;
    // The counted number is a field of the record and the entry number is the list's real size.
    // Printing both shows a record in which they differ; the loop below follows the list.
    out << "    strength: has ships " << strength.fHasShips << ", counted " << strength.fShipCount
        << ", entries " << strength.fShips.size() << "\n";
    for (const tShipStrength& ship : strength.fShips) {
        out << "      classes " << ship.fLowClass << ".." << ship.fHighClass << ", values " << ship.fLowValue
            << ".." << ship.fHighValue << ", factors " << ship.fLowFactor << ".." << ship.fHighFactor
            << ", flag " << int(ship.fShipFlag) << "\n";
    }
    for (int race = 0; race < tTeamSpec::kRaceTextCount; ++race) {
        // Empty race texts are left out; the race index in the line tells which ones are present.
        if (!team->fTeamRaceTexts[race].empty()) {
            out << "    race " << race << " text " << quoted(team->fTeamRaceTexts[race]) << "\n";
        }
    }
}

void writeVariant(std::ostream& out, std::size_t index, const tMapVariant& variant, const tLocationMask* mask)
{
    // The text pointer serves as the sign of progress here: a variant that still has one is
    // reported as not read to its end, a null one as read completely.
    out << "  variant " << index << " " << quoted(variant.fVariantName) << ": " << variant.fWidth << " x "
        << variant.fHeight << ", " << (variant.fMapText ? "not read to its end" : "read completely") << "\n";
    out << "    location mask ";
    if (mask) {
        out << hex(mask->fMask1) << " " << hex(mask->fMask2) << " " << hex(mask->fMask3) << "\n";
    } else {
        out << "(none)\n";
    }
    out << "    objects " << variant.fObjects.size() << " (column, row from 0)\n";
    for (const tMapObject& object : variant.fObjects) {
        out << "      at " << object.fColumn << "," << object.fRow << ": kind " << object.fKind << "."
            << object.fSubKind << ", value " << object.fCatalogueValue;
        if (!object.fLabel.empty()) {
            out << ", label " << quoted(object.fLabel);
        }
        out << "\n";
    }
}

void writeCatalogue(std::ostream& out, const tMapCatalogue& catalogue)
{
    const auto& values = catalogue.fCatalogueValues;
    const auto& labels = catalogue.fCatalogueLabels;
    out << "catalogue: " << values.size() << " values, " << labels.size() << " labels\n";
    // Characters grouped by value, each group in key order.
    std::map<std::int32_t, std::string> byValue;
    // The catalogue is keyed by character, so the entries are regrouped through a map that sorts
    // by value. If A and B both hold 5, the output has one line, "value 5: A B".
    for (auto n = values.mFirst(); n != values.mEndNode(); n = values.mNext(n)) {
        std::string& group = byValue[n->fValue];
        group += (group.empty() ? "" : " ") + character(n->fKey);
    }
    for (const auto& [value, group] : byValue) {
        out << "  value " << value << ": " << group << "\n";
    }
    out << "  labels:";
    // Labels stay one per character, in the catalogue's own order, for example A="Base".
    for (auto n = labels.mFirst(); n != labels.mEndNode(); n = labels.mNext(n)) {
        out << " " << character(n->fKey) << "=" << quoted(n->fValue);
    }
    out << "\n";
}

}  // namespace

namespace nSpecView {

// Writes the record from the general fields down to team specs, map variants and catalogue,
// leaving the details to the helpers above. The record is taken as const and the text goes
// straight to the caller's stream.
void mWrite(std::ostream& out, const tMissionSpec& spec)
{
    out << "mission " << quoted(spec.fMissionName) << "\n";
    out << "  interface version " << spec.fInterfaceVersion << "\n";
    out << "  title " << quoted(spec.fTitle) << "\n";
    out << "  briefing " << quoted(spec.fBriefing) << "\n";
    out << "  extra text " << quoted(spec.fExtraText) << "\n";
    out << "  kind " << spec.fMissionKind << "\n";
    out << "  race mask " << hex(spec.fRaceMask) << ", second race mask " << hex(spec.fRaceMask2) << "\n";
    out << "  location spec " << hex(spec.fLocationSpec.fMetaMask1) << " "
        << hex(spec.fLocationSpec.fMetaMask2) << " " << hex(spec.fLocationSpec.fMetaMask3) << "\n";
    out << "  numbers " << spec.fNumber1 << " and " << spec.fNumber2 << ", range 1 " << spec.fRange1Low
        << ".." << spec.fRange1High << ", range 2 " << spec.fRange2Low << ".." << spec.fRange2High << "\n";
    out << "  lesson " << spec.fLessonNumber << ", spec value " << spec.fSpecValue << ", spec flags "
        << hex(spec.fSpecFlags) << ", spec code " << hex(spec.fSpecCode) << "\n";

    out << "team specs: " << spec.fTeamSpecCount << " (" << spec.fActiveTeamCount << " active)\n";
    std::int32_t teams = spec.fTeamSpecCount;
    // The printed count is the raw one; the loop uses a clamped copy so that it stays within the
    // team spec slots. A count of -1 gives the note and no teams, one above the maximum gives the
    // note and the maximum number of slots.
    if (teams < 0 || teams > tMissionSpec::kMaxTeamSpecs) {
        out << "  (count out of range 0.." << tMissionSpec::kMaxTeamSpecs << ")\n";
        teams = teams < 0 ? 0 : tMissionSpec::kMaxTeamSpecs;
    }
    for (std::int32_t i = 0; i < teams; ++i) {
        writeTeamSpec(out, i, spec.fTeamSpecs[i]);
    }

    out << "map variants: " << spec.fMapVariants.size() << ", location masks: " << spec.fLocationMasks.size()
        << "\n";
    for (std::size_t i = 0; i < spec.fMapVariants.size(); ++i) {
        // Masks belong to variants by position. With three variants and two masks, the third
        // variant gets a null pointer and shows "(none)"; the check also keeps the index inside
        // the mask list.
        const tLocationMask* mask = i < spec.fLocationMasks.size() ? &spec.fLocationMasks[i] : nullptr;
        writeVariant(out, i, spec.fMapVariants[i], mask);
    }
    writeCatalogue(out, spec.fCatalogue);
}

std::string mDescribe(const tMissionSpec& spec)
{
    // Collects the output of mWrite in memory, so both functions give the same text.
    std::ostringstream out;
    mWrite(out, spec);
    return out.str();
}

}  // namespace nSpecView
