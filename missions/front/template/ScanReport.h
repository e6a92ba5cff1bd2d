// A scan report as the foray and convoy states take it: the reported ship is subscribed to scan
// reports again and the state asks for its notice timer 0.75 s later (kind 3); the answer is
// whether the report's flag asks for the notice when that timer comes.
#pragma once

#include <cstdint>

class tShipInfo;
class tState;

bool TakeScanReport(tState& state, tShipInfo* ship, std::uint8_t scanFlag, std::int32_t timerID);
