// The exception family of the foundation library: a description, the source file and line where
// the error was raised, and data of the particular error. Each can report itself as one record
// on the error log stream.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace nException {

class tBaseException : public std::exception {
public:
    // `file` must be a static text: it is kept by address.
    tBaseException(const char* description, const char* file, std::int32_t line);
    ~tBaseException() override;

    const char* what() const noexcept override;
    // Writes the prefix, the description, file and line to the error stream, without ending the
    // record. A null prefix counts as empty.
    virtual void mPrint(const char* prefix) const;
    // Hook for further detail lines; empty in every class of the family.
    virtual void mPrintDetails() const;
    // mPrint, mPrintDetails, then the end of the record: one level-1 record on the error stream.
    virtual void mReport(const char* prefix) const;
    virtual const char* mGetDescription() const;
    virtual const char* mGetFile() const;
    virtual std::int32_t mGetLine() const;

private:
    std::string fDescription;
    const char* fFile;
    std::int32_t fLine;
};

// A read or index outside [low, high).
class tOutOfBounds : public tBaseException {
public:
    tOutOfBounds(const char* objectName, std::int32_t low, std::int32_t high, std::int32_t index,
                 const char* file, std::int32_t line);

    const char* mGetObjectName() const { return fObjectName; }
    std::int32_t mGetLow() const { return fLow; }
    std::int32_t mGetHigh() const { return fHigh; }
    std::int32_t mGetIndex() const { return fBoundsIndex; }

private:
    const char* fObjectName;
    std::int32_t fLow;
    std::int32_t fHigh;
    std::int32_t fBoundsIndex;
};

// A function that must not be called here (a missing system service).
class tInvalidAccess : public tBaseException {
public:
    tInvalidAccess(const char* function, const char* file, std::int32_t line);

    const char* mGetFunction() const { return fFunction; }

private:
    const char* fFunction;
};

// A check that did not hold; its report names the expression and ends the record right after
// the closing parenthesis of the line number.
class tValidationFailed : public tBaseException {
public:
    tValidationFailed(const char* expression, const char* file, std::int32_t line);

    void mReport(const char* prefix) const override;
    const char* mGetExpression() const { return fExpression; }

private:
    const char* fExpression;
};

}  // namespace nException
