// The game folder, the default battle and the registry values of a battle.
#include "GameFolder.h"

#include "ShipCatalogue.h"

#include "platform/Registry.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace nHost {

namespace nGameFolder {

// Builds the text of the game's data files and prepares what one battle needs before its plug-in
// loads. The two lists are written afresh on each call from this race table and the ship
// catalogue, one block of rows per race in the table's order. The other path starts from a
// plug-in's path, which yields a scenario read from disk or a generic one. A scenario's files go
// into the working folder first, and its registry values then go into a private view. That view
// stays open until the tRegistryPatch closes it.
const char* const kRaceNames[kRaceCount] = {"Velmari",
                                            "Trevask",
                                            "Sorelian",
                                            "Pardan",
                                            "Ketrel",
                                            "Thessk",
                                            "QSV",
                                            "Vuldran",
                                            "CorsanCorsan",
                                            "CorsanVashkar",
                                            "CorsanPrime",
                                            "CorsanEmberclaw",
                                            "CorsanGorehounds",
                                            "CorsanSyndicate",
                                            "CorsanStormbrand",
                                            "CorsanTellumo",
                                            "Corsan"};

namespace {

// The class types by hull class 0 to 16.
const char* const kClassTypes[17] = {"SHUTTLE",           "PF",
                                     "FREIGHTER",         "FRIGATE",
                                     "DESTROYER",         "WAR_DESTROYER",
                                     "LIGHT_CRUISER",     "HEAVY_CRUISER",
                                     "NEW_HEAVY_CRUISER", "HEAVY_BATTLECRUISER",
                                     "CARRIER",           "DREADNOUGHT",
                                     "BATTLESHIP",        "LISTENING_POST",
                                     "BASE_STATION",      "BATTLE_STATION",
                                     "STARBASE"};
// Same index as kClassTypes. Codes repeat, for instance CA for classes 7 to 10, so the code alone
// does not give the class back.
const char* const kHullCodes[17] = {"SHT", "F",  "BOX", "FF", "DD",  "DD", "CL", "CA", "CA",
                                    "CA",  "CA", "DN",  "BS", "KLP", "SB", "BT", "SB"};
constexpr int kFirstYear = 8;
constexpr int kLastYear = 36;
constexpr int kCarrierFighters = 6;
// Serves as the carrier's bay contents and as the name looked for in the catalogue, so it must
// match a design there exactly or the fighter list has no fighter rows.
const char* const kFighterDesign = "Skiff Fighter";
const char* const kShuttleDesign = "Courier Shuttle";

// Columns first..last of a line, tab first, each empty.
std::string emptyColumns(int first, int last)
{
    // Each column costs one tab: columns 9 to 113 give 113 - 9 + 1 = 105 tabs, and the field after
    // them must bring its own leading tab.
    return std::string(static_cast<std::size_t>(last - first + 1), '\t');
}

}  // namespace

std::string mShipList()
{
    std::string text = "Race\tHull\tKey\tClassType\tBPV\tLetter\tFirstYear\tLastYear\n";
    for (const char* race : kRaceNames) {
        for (const tShipDesign& design : nShipCatalogue::mDesigns()) {
            // A class outside 0 to 16 is listed as class 0, a shuttle, which keeps both table
            // lookups in range.
            const int hull = design.fHullClass >= 0 && design.fHullClass < 17 ? design.fHullClass : 0;
            text += std::string(race) + "\t" + kHullCodes[hull] + "\t" + design.fName + "\t" +
                    kClassTypes[hull] + "\t" + std::to_string(design.fValue) + "\t \t" +
                    std::to_string(kFirstYear) + "\t" + std::to_string(kLastYear);
            // Columns 9 to 113 empty; the carrier's first bay (114, 115) holds its fighters.
            text += emptyColumns(9, 113);
            if (hull == 10) {
                text += "\t" + std::to_string(kCarrierFighters) + "\t" + kFighterDesign;
            }
            text += "\n";
        }
    }
    // The leading tab leaves the race column of the end line empty.
    return text + "\tThis is the last line.  End of File.\n";
}

std::string mFighterList()
{
    std::string text = "Race\tKey\tSpeed\n";
    for (const char* race : kRaceNames) {
        for (const tShipDesign& design : nShipCatalogue::mDesigns()) {
            const bool fighter = design.fName == kFighterDesign;
            if (!fighter && design.fName != kShuttleDesign) {
                continue;
            }
            // Columns 4 to 28 empty, then the value (29), the years (31, 32) and the kind (34).
            text += std::string(race) + "\t" + design.fName + "\t" + (fighter ? "12" : "6") +
                    emptyColumns(4, 28) + "\t" + std::to_string(design.fValue) + "\t\t" +
                    std::to_string(kFirstYear) + "\t" + std::to_string(kLastYear) + "\t\t" +
                    (fighter ? "FTR" : "XSH") + "\n";
        }
    }
    return text;
}

std::vector<tScenarioFile> mFiles()
{
    std::vector<tScenarioFile> files(3);
    // These names spell out the folder that kFolder gives to the registry value, so the two must
    // change together.
    files[0].fName = "game\\Assets\\specs\\shiplist.txt";
    files[0].fContents = mShipList();
    files[1].fName = "game\\Assets\\specs\\ftrlist.txt";
    files[1].fContents = mFighterList();
    files[2].fName = "game\\zrt.ini";
    files[2].fContents = "[UI]\r\nUIType=1\r\n";
    return files;
}

tScenarioRegistryValue mRegistryValue()
{
    return {kGameKey, kGameValue, kFolder, false};
}

}  // namespace nGameFolder

std::string mDefaultBattleFile(const std::string& pluginPath)
{
    const std::filesystem::path plugin(pluginPath);
    // The stem drops only the last extension: plugins/Alpha.scr gives plugins/Alpha.default.scn.
    return (plugin.parent_path() / (plugin.stem().string() + kDefaultBattleSuffix)).string();
}

bool mLoadDefaultBattle(const std::string& pluginPath, tScenario& scenario, tScenarioError& error)
{
    const std::string file = mDefaultBattleFile(pluginPath);
    // Emptied first, so nothing the caller left in it reaches the generic battle below.
    scenario = tScenario();
    std::error_code code;
    // The error code form does not throw; a lookup that fails counts as no file and leads to the
    // generic battle.
    if (std::filesystem::exists(file, code)) {
        return mLoadScenario(file, scenario, error);
    }
    scenario.fDefaultTeams = true;
    scenario.fRandomEvents = true;
    return true;
}

bool mLayScenario(const tScenario& scenario, tWorkDirectory& folder, tRegistryPatch& registry, std::string& error)
{
    for (const tScenarioFile& file : scenario.fFiles) {
        // The first file that fails ends the work: later files are not laid and the registry view
        // is not opened.
        if (!folder.mLayFile(file.fName, file.fContents, error)) {
            return false;
        }
    }
    // The run's own registry view, whose store (the stand-in's) is a file of the host's in the
    // scratch folder, gone with it.
    return registry.mApply(
        scenario.fRegistry,
        (std::filesystem::path(folder.mScratch()) / (std::string(kHostFilePrefix) + "-registry.ini")).string(),
        error);
}

bool tRegistryPatch::mApply(const std::vector<tScenarioRegistryValue>& values, const std::string& storePath,
                            std::string& error)
{
    if (!nPlatform::mOpenPrivateRegistry(storePath, error)) {
        return false;
    }
    // Set before the values are written, so that a failed write still leaves the view for mRestore
    // or the destructor to close.
    fOpen = true;
    for (const tScenarioRegistryValue& value : values) {
        const bool done = value.fRemove
                              ? nPlatform::mDeleteMachineValue(value.fKey, value.fName)
                              : nPlatform::mWriteMachineString(value.fKey, value.fName, value.fValue);
        if (!done) {
            error = "cannot set the registry value \"" + value.fName + "\" of " + value.fKey;
            return false;
        }
    }
    return true;
}

// Does nothing unless a view is open. Clearing the flag lets the destructor run after an explicit
// call without closing a second time.
void tRegistryPatch::mRestore()
{
    if (fOpen) {
        nPlatform::mClosePrivateRegistry();
        fOpen = false;
    }
}

}  // namespace nHost
