// Vector-math support: the tables (constant data), CPUID decoding and the routine table chosen at
// load, and the routines.
#include "VectorMath/VectorMath.h"

#include "platform/Cpuid.h"

#include <cmath>
#include <cstring>

namespace {

#include "VectorMath/TrigTableData.inc"

constexpr std::int32_t kTableSize = 2 * kTrigTableSteps + 1;

// The three tables as constant data, made from the values above when the plug-in is compiled, so
// that a load computes none of them. Entry i is written first and entry -i after it, so that at 0
// the mirrored value stands (-0.0 in the sine and tangent tables, +0.0 in the negated sines).
struct tTrigTables {
    float fSine[kTableSize] = {};
    float fNegSine[kTableSize] = {};
    float fTangent[kTableSize] = {};

    constexpr tTrigTables()
    {
        float* sine = fSine + kTrigTableSteps;
        float* negSine = fNegSine + kTrigTableSteps;
        float* tangent = fTangent + kTrigTableSteps;
        for (std::int32_t i = 0; i <= kTrigTableSteps; ++i) {
            const float s = kSines[i];
            sine[i] = s;
            sine[-i] = -s;
            negSine[i] = -s;
            negSine[-i] = s;
        }
        for (std::int32_t i = 0; i < kTrigTableSteps; ++i) {
            const float t = kTangents[i];
            tangent[i] = t;
            tangent[-i] = -t;
        }
        // The tangent of a quarter turn is none: both ends take 1024 times the last finite one.
        const float end = 1024.0f * kTangents[kTrigTableSteps - 1];
        tangent[kTrigTableSteps] = end;
        tangent[-kTrigTableSteps] = end;
    }
};
constexpr tTrigTables kTables;

}  // namespace

const float* const kSineTable = kTables.fSine + kTrigTableSteps;
const float* const kNegSineTable = kTables.fNegSine + kTrigTableSteps;
const float* const kTangentTable = kTables.fTangent + kTrigTableSteps;

tSqrtFunction kSqrtFunction = nullptr;
tTransformPointFunction kTransformPointFunction = nullptr;
tRotateVectorFunction kRotateVectorFunction = nullptr;
tMultiplyMatricesFunction kMultiplyMatricesFunction = nullptr;

void mInitVectorMath()
{
    if (mHas3DNowWith(tCpuidProbe{&nPlatform::mHasCpuid, &nPlatform::mCpuid})) {
        kSqrtFunction = &mSqrtEstimate;
        kTransformPointFunction = &mTransformPoint;
        kRotateVectorFunction = &mRotateVector;
        kMultiplyMatricesFunction = &mMultiplyMatrices;
    } else {
        kSqrtFunction = &mSqrtExact;
        kTransformPointFunction = nullptr;
        kRotateVectorFunction = nullptr;
        kMultiplyMatricesFunction = nullptr;
    }
}

namespace {
// Every plug-in chooses its routines when it loads.
const bool kVectorMathReady = (mInitVectorMath(), true);
}  // namespace

std::uint32_t mDetectCPU(char* vendor, std::int32_t* family, std::int32_t* model, std::int32_t* stepping)
{
    return mDetectCPUWith(tCpuidProbe{&nPlatform::mHasCpuid, &nPlatform::mCpuid}, vendor, family, model,
                          stepping);
}

namespace {

// Leaf 0's vendor text (EBX, EDX, ECX) and its terminator, 13 bytes.
void readVendor(const tCpuidProbe& probe, char* text)
{
    std::uint32_t r[4];
    probe.fCpuid(0, r);
    std::memcpy(text, &r[1], 4);
    std::memcpy(text + 4, &r[3], 4);
    std::memcpy(text + 8, &r[2], 4);
    text[12] = '\0';
}

// AMD's extended leaf, when the processor has it, tells 3DNow!.
bool amdHas3DNow(const tCpuidProbe& probe)
{
    std::uint32_t r[4];
    probe.fCpuid(0x80000000u, r);
    if (r[0] < 0x80000001u) {
        return false;
    }
    probe.fCpuid(0x80000001u, r);
    return (r[3] & (1u << 31)) != 0;
}

}  // namespace

bool mHas3DNowWith(const tCpuidProbe& probe)
{
    if (!probe.fHasCpuid()) {
        return false;
    }
    char vendor[13];
    readVendor(probe, vendor);
    return std::strcmp(vendor, "AuthenticAMD") == 0 && amdHas3DNow(probe);
}

std::uint32_t mDetectCPUWith(const tCpuidProbe& probe, char* vendor, std::int32_t* family,
                             std::int32_t* model, std::int32_t* stepping)
{
    if (!probe.fHasCpuid()) {
        return 0;
    }
    std::uint32_t features = kCpuidPresent;

    char ownVendor[13];
    char* text = vendor ? vendor : ownVendor;
    readVendor(probe, text);
    const bool intel = std::strcmp(text, "GenuineIntel") == 0;
    const bool amd = std::strcmp(text, "AuthenticAMD") == 0;
    if (!intel && !amd) {
        return features;
    }
    features |= intel ? kVendorIntel : kVendorAMD;

    std::uint32_t r[4];
    probe.fCpuid(1, r);
    if (family) {
        *family = static_cast<std::int32_t>((r[0] >> 8) & 15);
    }
    if (model) {
        *model = static_cast<std::int32_t>((r[0] >> 4) & 15);
    }
    if (stepping) {
        *stepping = static_cast<std::int32_t>(r[0] & 15);
    }
    if (r[3] & (1u << 23)) {
        features |= kHasMMX;
    }
    if (intel && (r[3] & (1u << 25))) {
        features |= kHasSSE;
    }
    if (amd && amdHas3DNow(probe)) {
        features |= kHas3DNow;
    }
    return features;
}

void mSqrtEstimate(float value, float* result)
{
    const float reciprocalRoot = 1.0f / std::sqrt(value);
    *result = 1.0f / reciprocalRoot;
}

void mSqrtExact(float value, float* result)
{
    *result = std::sqrt(value);
}

void mTransformPoint(const tMatrix* matrix, const float* point, float* result)
{
    const float* m = matrix->fM;
    float out[4];
    for (int row = 0; row < 4; ++row) {
        float sum = m[row * 4] * point[0];
        sum += m[row * 4 + 1] * point[1];
        sum += m[row * 4 + 2] * point[2];
        sum += m[row * 4 + 3];
        out[row] = sum;
    }
    std::memcpy(result, out, sizeof out);
}

void mRotateVector(const tMatrix* matrix, const float* vector, float* result)
{
    const float* m = matrix->fM;
    float out[3];
    for (int j = 0; j < 3; ++j) {
        float sum = vector[0] * m[j];
        sum += vector[1] * m[4 + j];
        sum += vector[2] * m[8 + j];
        out[j] = sum;
    }
    std::memcpy(result, out, sizeof out);
}

void mMultiplyMatrices(const tMatrix* first, const tMatrix* second, tMatrix* result)
{
    float out[16];
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                const float product = first->fM[row * 4 + k] * second->fM[k * 4 + column];
                sum += product;
            }
            out[row * 4 + column] = sum;
        }
    }
    const std::uint8_t identity = first->fIsIdentity && second->fIsIdentity;
    std::memcpy(result->fM, out, sizeof out);
    result->fIsIdentity = identity;
}
