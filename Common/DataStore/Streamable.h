// nDataStore::tStreamable: base of the objects that write themselves into a byte buffer and read
// themselves back, behind an optional version byte and a checksum of their class.
#pragma once

#include "DataStore/DataStoreBuffer.h"
#include "Exception/Exception.h"

#include <cstdint>
#include <string>

namespace nDataStore {

class tStreamable {
public:
    // The bytes in front of a reader were written by another class than the one being read.
    class tCRCFailed : public nException::tBaseException {
    public:
        tCRCFailed(const std::string& expectedClass, const std::string& receivedClass, const char* file,
                   std::int32_t line);

        const std::string& mGetExpectedClass() const { return fExpectedClass; }
        const std::string& mGetReceivedClass() const { return fReceivedClass; }

    private:
        std::string fExpectedClass;
        std::string fReceivedClass;
    };

    explicit tStreamable(std::uint8_t version) : fVersion(version) {}
    virtual ~tStreamable();

    // Appends the object's own fields (no header).
    virtual void mWrite(tStreamWriter& writer) const = 0;
    // Reads them back in the same order.
    virtual void mRead(tStreamReader& reader) = 0;
    // The class's name as written in the code ("tShipStrength"); the type checksum is formed from
    // it. Give it with STREAMABLE_CLASS_NAME in each concrete class.
    virtual const char* mClassName() const = 0;

    std::uint8_t mGetVersion() const { return fVersion; }
    // The checksum of the object's class: CRC-32 over its decorated name, cached per class and
    // per object.
    std::uint32_t mGetTypeCRC() const;

    // The readable name of the first class, in the order of the class keys, whose checksum was
    // computed in this process and equals `typeCRC`; empty when there is none.
    static std::string mClassNameOfTypeCRC(std::uint32_t typeCRC);

protected:
    tStreamable(const tStreamable&) = default;
    tStreamable& operator=(const tStreamable&) = default;

private:
    friend struct tStreamReader;

    mutable std::int32_t fTypeCRC = -1;
    std::uint8_t fVersion;
};

#if defined(_WIN32) && !defined(_WIN64)
// Table address, cached checksum, version byte and three bytes of alignment.
static_assert(sizeof(tStreamable) == 12, "tStreamable is 12 bytes in the 32-bit build");
#endif

}  // namespace nDataStore

// Gives a streamable class its name for the type checksum, in one line of its declaration.
#define STREAMABLE_CLASS_NAME(T)                                                                             \
    const char* mClassName() const override                                                                  \
    {                                                                                                        \
        return #T;                                                                                           \
    }
