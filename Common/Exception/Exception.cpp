// The exception family: construction, accessors and the reports written to the error stream.
#include "Exception/Exception.h"

#include "Log/LogStream.h"

#include <ostream>

namespace nException {

namespace {
// Ends the error stream's record. When writing failed anywhere on the way, the partial record is
// dropped instead, so that the stream's lock is not kept and the next report starts afresh.
void EndRecord()
{
    try {
        if (gLogError) {
            gLogError << "%%";
            if (gLogError) {
                return;
            }
        }
    } catch (...) {
    }
    gLogError.mAbandonRecord();
    gLogError.clear();
}
}  // namespace

tBaseException::tBaseException(const char* description, const char* file, std::int32_t line)
    : fDescription(description ? description : ""), fFile(file ? file : ""), fLine(line)
{
}

tBaseException::~tBaseException() = default;

const char* tBaseException::what() const noexcept
{
    return fDescription.c_str();
}

void tBaseException::mPrint(const char* prefix) const
{
    try {
        std::ostream& log = gLogError;
        if (!log) {
            // Left failed by an earlier write: that record was dropped already.
            gLogError.mAbandonRecord();
            log.clear();
        }
        log << (prefix ? prefix : "") << std::endl;
        log << "Exception: " << mGetDescription() << " in " << std::endl;
        log << mGetFile() << "(" << mGetLine() << ")" << std::endl;
        log << std::endl;
        if (!log) {
            gLogError.mAbandonRecord();
        }
    } catch (...) {
        gLogError.mAbandonRecord();
    }
}

void tBaseException::mPrintDetails() const
{
}

void tBaseException::mReport(const char* prefix) const
{
    try {
        mPrint(prefix);
        mPrintDetails();
    } catch (...) {
    }
    EndRecord();
}

const char* tBaseException::mGetDescription() const
{
    return what();
}

const char* tBaseException::mGetFile() const
{
    return fFile;
}

std::int32_t tBaseException::mGetLine() const
{
    return fLine;
}

tOutOfBounds::tOutOfBounds(const char* objectName, std::int32_t low, std::int32_t high, std::int32_t index,
                           const char* file, std::int32_t line)
    : tBaseException("Out of bounds", file, line), fObjectName(objectName), fLow(low), fHigh(high),
      fBoundsIndex(index)
{
}

tInvalidAccess::tInvalidAccess(const char* function, const char* file, std::int32_t line)
    : tBaseException("Invalid access of a function ", file, line), fFunction(function)
{
}

tValidationFailed::tValidationFailed(const char* expression, const char* file, std::int32_t line)
    : tBaseException("Validate", file, line), fExpression(expression ? expression : "")
{
}

void tValidationFailed::mReport(const char* prefix) const
{
    try {
        mPrint(prefix);
        gLogError << fExpression << " failed the validate in " << mGetFile() << "(" << mGetLine() << ")";
    } catch (...) {
    }
    EndRecord();
    try {
        mPrintDetails();
    } catch (...) {
    }
}

}  // namespace nException
