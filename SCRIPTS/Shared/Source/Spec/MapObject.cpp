// One object placed on a battle map.
#include "Spec/MapObject.h"

// Stores values the caller has already resolved; `placed` becomes a single byte, 1 or 0, as the
// fixed layout needs.
tMapObject::tMapObject(std::int32_t kind, std::int32_t column, std::int32_t row, bool placed,
                       std::int32_t subKind, std::int32_t catalogueValue,
                       const nHostLayout::tHostString& label)
    : fKind(kind), fSubKind(subKind), fCatalogueValue(catalogueValue), fLabel(label), fColumn(column),
      fRow(row), fPlaced(placed ? 1 : 0)
{
}

tMapObject::~tMapObject() = default;

void* tMapObject::mDestroy(std::uint32_t flags) noexcept
{
    // With kDestroyFree set the storage is gone afterwards, so the returned address must not be
    // dereferenced.
    return nHostLayout::mDestroyObject(this, flags);
}
