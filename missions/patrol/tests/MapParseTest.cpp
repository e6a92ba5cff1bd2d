// Every map of the patrol family parses completely with the framework's parser: each variant is
// found by its name, measures 40 x 40, and yields one object per drawn cell, where it is drawn.
#include "MapTable.h"
#include "PatrolDataTables.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MapVariant.h"

#include <gtest/gtest.h>

namespace {

const nMapTable::tMissionMaps kMissions[5] = {
    {"PicketMission, first set", nPicket01_XR::kMapTextLines, nPicket01_XR::kMapVariantNames,
     nPicket01_XR::kMapVariantCount},
    {"PicketMission, second set", nPicket02_XR::kMapTextLines, nPicket02_XR::kMapVariantNames,
     nPicket02_XR::kMapVariantCount},
    {"Sortie01", nSortie01::kMapTextLines, nSortie01::kMapVariantNames, nSortie01::kMapVariantCount},
    {"Sortie02", nSortie02::kMapTextLines, nSortie02::kMapVariantNames, nSortie02::kMapVariantCount},
    {"Sortie03", nSortie03::kMapTextLines, nSortie03::kMapVariantNames, nSortie03::kMapVariantCount},
};

TEST(MapParse, EveryVariantParsesCompletelyIntoItsDrawnCells)
{
    for (const nMapTable::tMissionMaps& mission : kMissions) {
        const std::vector<std::string> lines = nMapTable::mLinesOf(mission.fLines);
        tMapCatalogue catalogue;
        const std::size_t knownCharacters = catalogue.fCatalogueValues.size();
        for (std::int32_t v = 0; v < mission.fCount; ++v) {
            SCOPED_TRACE(mission.fNames[v]);
            const tMapVariant variant(mission.fNames[v], mission.fLines, catalogue);
            EXPECT_EQ(variant.fMapText, nullptr) << "every row read";
            EXPECT_EQ(variant.fWidth, nMapTable::kGridSize);
            EXPECT_EQ(variant.fHeight, nMapTable::kGridSize);
            // The drawing as the parser sees it, against the grid as the map file draws it.
            const std::int32_t header =
                tMapVariant::mFindHeader(mission.fLines, lines.size(), mission.fNames[v]);
            ASSERT_GT(header, 0);
            nMapTable::tGrid grid;
            ASSERT_TRUE(nMapTable::mReadGrid(lines, static_cast<std::size_t>(header - 1), grid));
            std::vector<std::string> parsed(nMapTable::kGridSize, std::string(nMapTable::kGridSize, '.'));
            for (std::size_t i = 0; i < variant.fObjects.size(); ++i) {
                const tMapObject& object = variant.fObjects[i];
                ASSERT_GE(object.fRow, 0);
                ASSERT_LT(object.fRow, nMapTable::kGridSize);
                ASSERT_GE(object.fColumn, 0);
                ASSERT_LT(object.fColumn, nMapTable::kGridSize);
                parsed[object.fRow][object.fColumn] = grid.mAt(object.fColumn + 1, object.fRow + 1);
            }
            EXPECT_EQ(parsed, grid.fRows);
        }
        // No map holds a character the default catalogue lacks.
        EXPECT_EQ(catalogue.fCatalogueValues.size(), knownCharacters) << mission.fLabel;
    }
}

}  // namespace
