// The campaign-map missions Sortie01 and Sortie02 (one mission built twice) and the convoy raid
// Sortie03 share their map names but for the mission's name; SORTIE_NUMBER (1 to 3) selects it.
#pragma once

#if SORTIE_NUMBER == 1
#define SORTIE_NAME "Sortie01"
#elif SORTIE_NUMBER == 2
#define SORTIE_NAME "Sortie02"
#elif SORTIE_NUMBER == 3
#define SORTIE_NAME "Sortie03"
#else
#error "SORTIE_NUMBER (1 to 3) selects the campaign-map deliverable"
#endif
