// tShipStatistics: what the convoy raid's statistics recorder keeps about one ship that started
// (the campaign record and the ship's address for the report), and its block of the statistics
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

    // The address the report gives for the ship: none once it has been destroyed.
    const void* mGetShipAddress() const { return fShipAddress; }
    // The ship is destroyed: the record keeps what it knows, no longer refers to it, and the report
    // shows none for it. (A ship gone with the mission is only forgotten: the report still shows
    // where it was.)
    void mDropShip()
    {
        mForgetShip();
        fShipAddress = nullptr;
    }

private:
    const void* fShipAddress;  // for the report only, never followed
};

// Writes the record's block of the report and returns the stream.
std::ostream& WriteShipStatistics(std::ostream& out, const tShipStatistics& record);

// An address as the report writes it: "0x" and the hexadecimal digits of a pointer, upper case.
std::string ReportAddress(const void* address);
