// tShipStatistics: what the convoy raid's statistics recorder keeps about one ship that started
// (the campaign record and the addresses the report prints), and its block of the statistics
// report.
#pragma once

#include "CampaignShipRecord.h"

#include <cstdint>
#include <ostream>
#include <string>

class tShipInfo;

class tShipStatistics : public tCampaignShipRecord<tShipStatistics> {
public:
    using tStartValues = tCampaignShipStart;

    // Reads the start values of the ship from the ship and the host (none: the defaults).
    static tStartValues mReadStart(tShipInfo* ship);

    // A record of status 2 (created) for a ship, 1 (undefined) without one.
    tShipStatistics(tShipInfo* ship, const tStartValues& start);

    // The address the report gives for the ship, and for its team at the start, as text: values
    // for the report only, taken when the record was made.
    const std::string& mGetShipAddress() const { return fShipAddress; }
    const std::string& mGetStartOwnerTeamAddress() const { return fStartOwnerTeamAddress; }
    // The ship is destroyed: the record keeps what it knows, follows it no more, and the report
    // shows no address for it. (A ship gone with the mission keeps the address it had.)
    void mDropShip();

private:
    std::string fShipAddress;
    std::string fStartOwnerTeamAddress;
};

// Writes the record's block of the report and returns the stream.
std::ostream& WriteShipStatistics(std::ostream& out, const tShipStatistics& record);

// An address as the report writes it: "0x" and the hexadecimal digits of a pointer, upper case.
std::string ReportAddress(const void* address);
