// tStreamable: the type checksum with its process-wide cache, and the checksum-mismatch error.
#include "DataStore/Streamable.h"

#include "ClassRegistry/TypeName.h"
#include "DataStore/CRC32.h"

#include <map>

namespace nDataStore {

namespace {
// A class's checksum is looked for first in the object, then in a map shared by the whole process,
// and computed only when both lack it. The same map turns a received checksum back into a class
// name for error texts, so it can name only classes whose checksum was already asked for.
struct tTypeCRCEntry {
    std::string fReadableName;
    std::uint32_t fCRC = 0;
    bool fComputed = false;
};

// One entry per class, keyed by its decorated name; built on first use, freed at unload.
std::map<std::string, tTypeCRCEntry>& TypeCRCCache()
{
    static std::map<std::string, tTypeCRCEntry> kTypeCRCCache;
    return kTypeCRCCache;
}
}  // namespace

tStreamable::tCRCFailed::tCRCFailed(const std::string& expectedClass, const std::string& receivedClass,
                                    const char* file, std::int32_t line)
    : tBaseException("tStreamable::tCRCFailed", file, line), fExpectedClass(expectedClass),
      fReceivedClass(receivedClass)
{
}

std::uint32_t tStreamable::mGetTypeCRC() const
{
    // A real checksum of 0xFFFFFFFF would look like "not cached" here; it would merely be fetched
    // from the map each time.
    if (fTypeCRC != -1) {
        return static_cast<std::uint32_t>(fTypeCRC);
    }
    const std::string key = nTypeName::mDecorated(mClassName());
    tTypeCRCEntry& entry = TypeCRCCache()[key];
    if (!entry.fComputed) {
        entry.fReadableName = nTypeName::mReadable(mClassName());
        // The terminating null is left out: tShipStrength gives ".?AVtShipStrength@@", 19 bytes.
        entry.fCRC = tCRC32().mUpdate(0xFFFFFFFFu, key.data(), static_cast<std::int32_t>(key.size()));
        entry.fComputed = true;
    }
    fTypeCRC = static_cast<std::int32_t>(entry.fCRC);
    return entry.fCRC;
}

std::string tStreamable::mClassNameOfTypeCRC(std::uint32_t typeCRC)
{
    for (const auto& [key, entry] : TypeCRCCache()) {
        if (entry.fComputed && entry.fCRC == typeCRC) {
            return entry.fReadableName;
        }
    }
    return std::string();
}

}  // namespace nDataStore
