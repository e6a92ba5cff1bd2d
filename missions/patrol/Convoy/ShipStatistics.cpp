// tShipStatistics: the convoy raid's per-ship record and its block of the statistics report.
#include "ShipStatistics.h"

#include "ReportText.h"

#include <cstdint>
#include <iomanip>
#include <sstream>

namespace {

using nReportText::mNameOf;

// The position is the race number, so the order must not change: 0 prints Velmari and 6 prints
// QSV. A number without a name is reported as Unknown.
const char* const kRaceNames[] = {
    "Velmari",
    "Trevask",
    "Sorelian",
    "Pardan",
    "Ketrel",
    "Thessk",
    "QSV",
    "Vuldran",
    "Corsan",
    "Vashkar",
    "Ironwake",
    "Ember Claw",
    "Gore Hounds",
    "Duskfang",
    "Storm Brand",
    "Tellumo",
    "non-aligned Corsan",
    "Monster",
};

// Indexed by hull class in the same way: 2 prints Freighter and 17 prints Monster. A new entry in
// the middle would rename every class after it.
const char* const kHullClassNames[] = {
    "Shuttle",
    "Pseudo Fighter",
    "Freighter",
    "Frigate",
    "Destroyer",
    "War Destroyer",
    "Light Cruiser",
    "Heavy Cruiser",
    "New Heavy Cruiser",
    "Heavy Battlecruiser",
    "Carrier",
    "Dreadnought",
    "Battleship",
    "Listening Post",
    "Base Station",
    "Battle Station",
    "Star Base",
    "Monster",
    "Planet",
    "Special",
};

// Custom identifiers: six per warship team, six freighters, two disguised warships.
const char* const kShipLabels[] = {"kAttacker1Ship", "kDefender1Ship", "kAttacker2Ship", "kDefender2Ship",
                                   "kFreighterShip"};
// Five labels of six ships take the identifiers 0 to 29, which is why the disguised warships begin
// at 30. A change to one of these numbers or to the label list has to be carried through to the
// others.
constexpr std::int32_t kShipsPerTeam = 6;
constexpr std::int32_t kFirstQShip = 30;
constexpr std::int32_t kQShips = 2;

const char* const kTeamNames[] = {"kAttacker1Team", "kDefender1Team", "kAttacker2Team",
                                  "kDefender2Team", "kFreighterTeam", "kQShipTeam"};

std::string mCustomIDName(std::int32_t id)
{
    // Identifier 13 gives 13 / 6 = 2 and 13 % 6 + 1 = 2, so it reads kAttacker2Ship2. The bounds
    // keep the label index within 0 to 4.
    if (id >= 0 && id < kShipsPerTeam * 5) {
        return std::string(kShipLabels[id / kShipsPerTeam]) + std::to_string(id % kShipsPerTeam + 1);
    }
    // Identifiers 30 and 31 become kQShipShip1 and kQShipShip2.
    if (id >= kFirstQShip && id < kFirstQShip + kQShips) {
        return "kQShipShip" + std::to_string(id - kFirstQShip + 1);
    }
    return "kNoCustomID";
}

// Teams 6 to 11 and 13 to 19 are named by their 1-based number; 12 has no name.
std::string mTeamName(std::int32_t team)
{
    if (const char* name = mNameOf(kTeamNames, team, nullptr)) {
        return name;
    }
    // Team 6 reads kTeam7 and team 19 reads kTeam20.
    if ((team >= 6 && team <= 11) || (team >= 13 && team <= 19)) {
        return "kTeam" + std::to_string(team + 1);
    }
    return "kNoTeam";
}

// Each text is a whole line with its line break, so an unknown status leaves the line out of the
// report instead of printing an empty one.
const char* mStatusLine(std::int32_t status)
{
    switch (status) {
    case tShipStatistics::kUndefined: return "  Ship status: Undefined\n";
    case tShipStatistics::kCreated: return "  Ship status: Created\n";
    case tShipStatistics::kAtDestination: return "  Ship status: At final destination\n";
    case tShipStatistics::kCaptured: return "  Ship status: Captured\n";
    case tShipStatistics::kDisengaged: return "  Ship status: Disengaged\n";
    case tShipStatistics::kDestroyed: return "  Ship status: Destroyed\n";
    // mRecordStatus keeps internal damage as a flag and does not store this code as a status; the
    // report shows the flag on its own line.
    case tShipStatistics::kInternalDamage: return "  Ship status: Internals taken\n";
    default: return "";
    }
}

}  // namespace

std::string ReportAddress(const void* address)
{
    // A stream of its own keeps the hexadecimal and fill settings from leaking into the report's
    // later numbers.
    std::ostringstream out;
    // Two digits per byte pad the number to full pointer width, 8 digits for a 4-byte pointer, and
    // null prints as all zeros. The prefix is written as text, so its x stays lower case.
    out << "0x" << std::uppercase << std::hex << std::setfill('0') << std::setw(2 * sizeof address)
        << reinterpret_cast<std::uintptr_t>(address);
    return out.str();
}

// The addresses become text now, so the report can print them after the ship and team objects are
// gone without touching either.
tShipStatistics::tShipStatistics(tShipInfo* ship, const tStartValues& start)
    : tCampaignShipRecord(ship, start, ship ? kCreated : kUndefined), fShipAddress(ReportAddress(ship)),
      fStartOwnerTeamAddress(ReportAddress(start.fOwnerTeam))
{
}

void tShipStatistics::mDropShip()
{
    tCampaignShipRecord::mDropShip();
    // Only the ship's text is replaced; the address of the starting team stays as recorded.
    fShipAddress = ReportAddress(nullptr);
}

std::ostream& WriteShipStatistics(std::ostream& out, const tShipStatistics& record)
{
    out << "Stats for this ship:\n";
    out << "  Ship pointer: " << record.mGetShipAddress() << '\n';
    if (const char* race = mNameOf(kRaceNames, record.mGetRace(), nullptr)) {
        out << "  Race: " << race << '\n';
    } else {
        out << "  Race: Unknown\n";
    }
    if (const char* hull = mNameOf(kHullClassNames, record.mGetHullClass(), nullptr)) {
        out << "  Ship class: " << hull << '\n';
    } else {
        out << "  Ship class: Unknown\n";
    }
    out << "  Class name: " << record.mGetClassName() << '\n';
    out << "  Custom ID: " << mCustomIDName(record.mGetCustomID()) << '\n';
    out << "  Ship name: " << record.mGetShipName() << '\n';
    out << "  Start damage: " << record.mGetStartDamage() << "%\n";
    out << "  End damage: " << record.mGetEndDamage() << "%\n";
    out << "  BPV: " << record.mGetBPV() << '\n';
    // The end owner comes first and the start owner next; the two differ for a ship that ended in
    // another team's hands.
    out << "  Team ID: " << mTeamName(record.mGetEndOwner()) << '\n';
    out << "  Original team ID: " << mTeamName(record.mGetStartOwner()) << '\n';
    out << "  Team pointer: " << record.mGetStartOwnerTeamAddress() << '\n';
    out << "  Human controlled: " << (record.mIsOriginallyHuman() ? "True" : "False") << '\n';
    out << mStatusLine(record.mGetStatus());
    out << "  Internals taken: " << (record.mHasInternalDamage() ? "Yes" : "No") << '\n';
    // These are the addresses of the neighbouring records in the list, not of ships. The last
    // record shows zeros as its next.
    out << "  Next ship pointer: " << ReportAddress(record.mGetNext()) << '\n';
    out << "  Previous ship pointer: " << ReportAddress(record.mGetPrevious()) << '\n';
    out << "  Bonus Prestige worth: " << record.mGetBonusWorth() << '\n';
    return out << '\n';
}
