// The unload order of a mission's global records (a ship-record table, a statistics recorder).
#pragma once

// Put on the definition of a mission's global record that writes its file at unload: the record is
// then constructed before the plug-in's other statics and destroyed after them, so the interface
// has deleted the mission (with its teams, ships and states) before the record writes. Without it
// the order follows the link, and the Windows and Linux loaders run it in opposite directions.
#define MISSION_RECORD_ORDER __attribute__((init_priority(1000)))
