// One object placed on a battle map: its kind, sub-code, catalogue value, label and grid cell.
// The host reads it in place inside a map variant, so its layout is fixed.
#pragma once

#include "HostLayout/HostLayout.h"
#include "HostLayout/HostTable.h"

#include <cstddef>
#include <cstdint>

// One virtual operation, in slot 0: the host's deleting destructor (no virtual destructor, which
// would take two slots).
class tMapObject final {
public:
    tMapObject(std::int32_t kind, std::int32_t column, std::int32_t row, bool placed, std::int32_t subKind,
               std::int32_t catalogueValue, const nHostLayout::tHostString& label);
    tMapObject(const tMapObject&) = default;
    tMapObject& operator=(const tMapObject&) = default;
    ~tMapObject();

    // Slot 0: destroys the object and, with nHostLayout::kDestroyFree in `flags`, frees it;
    // returns its address.
    virtual void* mDestroy(std::uint32_t flags) noexcept;

    std::int32_t fKind;
    std::int32_t fSubKind;
    std::int32_t fCatalogueValue;
    nHostLayout::tHostString fLabel;  // a digit's placement label, empty for other characters
    std::int32_t fColumn;             // 0 for the cell right after the opening '|'
    std::int32_t fRow;                // 0 for the first grid row
    std::uint8_t fPlaced;
};

#if defined(_WIN32) && !defined(_WIN64)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // fixed by the host's ABI, not by the language
static_assert(offsetof(tMapObject, fKind) == 0x04, "tMapObject layout");
static_assert(offsetof(tMapObject, fSubKind) == 0x08, "tMapObject layout");
static_assert(offsetof(tMapObject, fCatalogueValue) == 0x0C, "tMapObject layout");
static_assert(offsetof(tMapObject, fLabel) == 0x10, "tMapObject layout");
static_assert(offsetof(tMapObject, fColumn) == 0x20, "tMapObject layout");
static_assert(offsetof(tMapObject, fRow) == 0x24, "tMapObject layout");
static_assert(offsetof(tMapObject, fPlaced) == 0x28, "tMapObject layout");
static_assert(sizeof(tMapObject) == 44, "tMapObject is 44 bytes");
#pragma GCC diagnostic pop
#endif
