// The deliverable's row of the campaign-map patrol's variant values.
#include "SortieVariant.h"

#include "MissionDataScope.h"

MISSION_DATA_BEGIN

#if SORTIE_NUMBER == 1
extern const tSortieVariant kSortieVariant = {1, "Sortie01_Mission_Statistics.txt",
                                              "*  MISSION STATISTICS for Sortie01  *"};
#elif SORTIE_NUMBER == 2
// This banner has one blank after its first asterisk where the row for 1 has two. The text goes
// into the report as it stands, so evening it out changes the report.
extern const tSortieVariant kSortieVariant = {2, "Sortie02_Mission_Statistics.txt",
                                              "* MISSION STATISTICS for Sortie02  *"};
#else
#error "SORTIE_NUMBER (1 or 2) selects the campaign-map patrol's data set"
#endif

MISSION_DATA_END
