// The game folder, the default battles and the registry values of a battle.
#include "GameFolder.h"

#include "ShipCatalogue.h"

#include "platform/Registry.h"

namespace nHost {

namespace nGameFolder {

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
const char* const kHullCodes[17] = {"SHT", "F",  "BOX", "FF", "DD",  "DD", "CL", "CA", "CA",
                                    "CA",  "CA", "DN",  "BS", "KLP", "SB", "BT", "SB"};
constexpr int kFirstYear = 8;
constexpr int kLastYear = 36;
constexpr int kCarrierFighters = 6;
const char* const kFighterDesign = "Skiff Fighter";
const char* const kShuttleDesign = "Courier Shuttle";

// Columns first..last of a line, tab first, each empty.
std::string emptyColumns(int first, int last)
{
    return std::string(static_cast<std::size_t>(last - first + 1), '\t');
}

}  // namespace

std::string mShipList()
{
    std::string text = "Race\tHull\tKey\tClassType\tBPV\tLetter\tFirstYear\tLastYear\n";
    for (const char* race : kRaceNames) {
        for (const tShipDesign& design : nShipCatalogue::mDesigns()) {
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
    std::vector<tScenarioFile> files(4);
    files[0].fName = "game\\Assets\\specs\\shiplist.txt";
    files[0].fContents = mShipList();
    files[1].fName = "game\\Assets\\specs\\ftrlist.txt";
    files[1].fContents = mFighterList();
    files[2].fName = "game\\Assets\\Scripts\\scripts.ini";
    files[2].fContents = "[Arena01]\r\nmultiplier=0.25\r\nera=2\r\nmission=130\r\n";
    files[3].fName = "game\\zrt.ini";
    files[3].fContents = "[UI]\r\nUIType=1\r\n";
    return files;
}

}  // namespace nGameFolder

namespace {

// The key/value configuration of the stargate assault and the training patrol, every key at its
// documented default; the training patrol's defaults differ in four keys, and it has no
// ship-motion key.
std::string mMissionConfig(bool training)
{
    std::string text;
    for (const char* key :
         {"LegendaryAICaptain", "LegendaryAIWeapon", "LegendaryAIEngineer", "LegendaryAIScience",
          "LegendaryAIMarine", "LegendaryAIDoctor", "LegendaryAIComm", "LegendaryAIHelm"}) {
        text += std::string(key) + "=0\r\n";
    }
    for (const char* key : {"AIDroneModifier", "AIPartsModifier", "AIMarinesModifier", "AIBombsModifier"}) {
        text += std::string(key) + "=1.0\r\n";
    }
    text += training ? "BaseDestructProb=0.5\r\nBatsDestructProb=0.25\r\nSBDestructProb=0.1\r\n"
                     : "BaseDestructProb=1.0\r\nBatsDestructProb=1.0\r\nSBDestructProb=1.0\r\n";
    for (const char* key :
         {"FreighterSpareLimit", "FrigateSpareLimit", "DestroyerSpareLimit", "WarDestroyerSpareLimit",
          "LightCruiserSpareLimit", "HeavyCruiserSpareLimit", "NewHeavyCruiserSpareLimit",
          "HeavyBattlecruiserSpareLimit", "CarrierSpareLimit", "DreadnoughtSpareLimit",
          "BattleshipSpareLimit", "BaseSpareLimit", "BatsSpareLimit", "StarbaseSpareLimit",
          "PlanetSpareLimit", "SpecialSpareLimit", "OtherSpareLimit"}) {
        text += std::string(key) + "=40\r\n";
    }
    text += "AIBPVModifier=1\r\nAllowCallForHelp=1\r\nBPVPenaltyForCall=0\r\nBPVBonusForNotCalling=0\r\n";
    text += training ? "DisableAIDuringPvP=1\r\n" : "DisableAIDuringPvP=0\r\n";
    text +=
        "AstoundingVictoryPvPBonus=500\r\nVictoryPvPBonus=400\r\nDrawPvPBonus=300\r\nDefeatPvPBonus=200\r\n"
        "DevastatingDefeatPvPBonus=100\r\n";
    text +=
        "Velmari=1\r\nTrevask=2\r\nSorelian=2\r\nPardan=2\r\nVuldran=1\r\nThessk=1\r\nKetrel=1\r\nQSV=3\r\n"
        "Monster=4\r\nNeutral=5\r\nOther=7\r\nCorsanCorsan=1\r\nCorsan=6\r\nPrime=8\r\nStormBrand=9\r\n"
        "Emberclaw=2\r\nGorehounds=1\r\nVashkar=2\r\nSyndicate=13\r\nTellumo=14\r\n";
    if (!training) {
        text += "StartShipsInMotion=1\r\n";
    }
    return text;
}

}  // namespace

tScenario mDefaultBattle(const std::string& deliverable)
{
    tScenario scenario;
    scenario.fDefaultTeams = true;
    scenario.fRandomEvents = true;
    // The timed battle's settings, in the script folder: a limit of 5 minutes.
    tScenarioFile settings;
    settings.fName = "assets\\scripts\\scripts.ini";
    settings.fContents = "[Arena05]\r\nTimeLimit=5\r\n";
    scenario.fFiles.push_back(settings);
    if (deliverable == "Vortex01" || deliverable == "Drill01") {
        tScenarioFile config;
        config.fName = "assets\\scripts\\QVMissionConfig.scr";
        config.fContents = mMissionConfig(deliverable == "Drill01");
        scenario.fFiles.push_back(config);
    }
    // The puck game scores its goals only with its starbase and puck teams, which no player takes.
    if (deliverable == "Arena02") {
        scenario.fDefaultComputerTeams = true;
    }
    if (deliverable == "Arena01") {
        scenario.fDefaultComputerTeams = true;
        for (const tScenarioFile& file : nGameFolder::mFiles()) {
            scenario.fFiles.push_back(file);
        }
        scenario.fRegistry.push_back(
            {nGameFolder::kGameKey, nGameFolder::kGameValue, nGameFolder::kFolder, false});
    }
    return scenario;
}

bool tRegistryPatch::mApply(const std::vector<tScenarioRegistryValue>& values, const std::string& storePath,
                            std::string& error)
{
    if (!nPlatform::mOpenPrivateRegistry(storePath, error)) {
        return false;
    }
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

void tRegistryPatch::mRestore()
{
    if (fOpen) {
        nPlatform::mClosePrivateRegistry();
        fOpen = false;
    }
}

}  // namespace nHost
