// Vector-math support: sine and tangent tables over a half turn in 4096 steps, the processor
// feature probe, and the table of routines chosen at load by the processor's features.
#pragma once

#include "VectorMath/Matrix.h"

#include <cstdint>

// Feature bits of mDetectCPU.
constexpr std::uint32_t kCpuidPresent = 0x1;
constexpr std::uint32_t kVendorIntel = 0x2;
constexpr std::uint32_t kVendorAMD = 0x4;
constexpr std::uint32_t kHasMMX = 0x100;
constexpr std::uint32_t kHas3DNow = 0x200;
constexpr std::uint32_t kHasSSE = 0x400;

// Largest table index; the tables run from -kTrigTableSteps to kTrigTableSteps.
constexpr std::int32_t kTrigTableSteps = 2048;

// Entry i: sin(i * pi/4096), -sin(i * pi/4096), tan(i * pi/4096), for i in -2048..2048; the tangent
// at +-2048 is replaced by 1024 times the tangent at 2047, which is finite.
extern const float* const kSineTable;
extern const float* const kNegSineTable;
extern const float* const kTangentTable;

using tSqrtFunction = void (*)(float value, float* result);
using tTransformPointFunction = void (*)(const tMatrix* matrix, const float* point, float* result);
using tRotateVectorFunction = void (*)(const tMatrix* matrix, const float* vector, float* result);
using tMultiplyMatricesFunction = void (*)(const tMatrix* first, const tMatrix* second, tMatrix* result);

// The routine table: with 3DNow! all four are the estimate routines below; otherwise the exact
// square root and three null slots.
extern tSqrtFunction kSqrtFunction;
extern tTransformPointFunction kTransformPointFunction;
extern tRotateVectorFunction kRotateVectorFunction;
extern tMultiplyMatricesFunction kMultiplyMatricesFunction;

// Chooses the routine table by whether the processor has 3DNow! (the tables are constant data); run
// once by a static initialiser at load.
void mInitVectorMath();

// The processor's features. `vendor`, when given, receives the 12-character vendor text and a
// terminator (13 bytes); family, model and stepping are stored for Intel and AMD processors only.
std::uint32_t mDetectCPU(char* vendor, std::int32_t* family, std::int32_t* model, std::int32_t* stepping);

// The identification instruction mDetectCPU reads, replaceable for other processors.
struct tCpuidProbe {
    bool (*fHasCpuid)();
    void (*fCpuid)(std::uint32_t leaf, std::uint32_t registers[4]);
};
std::uint32_t mDetectCPUWith(const tCpuidProbe& probe, char* vendor, std::int32_t* family,
                             std::int32_t* model, std::int32_t* stepping);
// Whether mDetectCPUWith would set kHas3DNow, asking only the leaves that bit depends on (each
// identification costs a load dear where a hypervisor answers it): what the load's choice of
// routines reads.
bool mHas3DNowWith(const tCpuidProbe& probe);

// The routines bound on processors with 3DNow!, in portable single precision.
void mSqrtEstimate(float value, float* result);
void mSqrtExact(float value, float* result);
// The matrix rows times (x, y, z, 1): four floats.
void mTransformPoint(const tMatrix* matrix, const float* point, float* result);
// result[j] = x m[j] + y m[4+j] + z m[8+j]: three floats.
void mRotateVector(const tMatrix* matrix, const float* vector, float* result);
// first x second; result may be either argument.
void mMultiplyMatrices(const tMatrix* first, const tMatrix* second, tMatrix* result);
