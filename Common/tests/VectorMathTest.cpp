// Vector-math support: table values at their ends and middle, the CPUID decoding for each kind of
// processor, the routine table, and the routines.
#include "VectorMath/Matrix.h"
#include "VectorMath/VectorMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

// Checks constant tables, processor detection and matrix routines against values computed here or
// by hand. The tables are indexed from -2048 to 2048 around their middle, which covers a quarter
// turn to each side of zero. Detection is tested with a probe made of two plain functions; these
// carry no state, so the processor they imitate is passed through gProcessor. The routine table is
// checked against the real processor, and what is expected depends on the features it reports.
TEST(VectorMath, SineAndTangentTables)
{
    EXPECT_EQ(kSineTable[0], 0.0f);
    EXPECT_EQ(kSineTable[2048], 1.0f);
    EXPECT_EQ(kSineTable[-2048], -1.0f);
    // 1024 is half of a quarter turn, so this is the sine of 45 degrees.
    EXPECT_EQ(kSineTable[1024], 0.70710677f);
    EXPECT_EQ(kSineTable[-1024], -0.70710677f);
    EXPECT_EQ(kSineTable[1], static_cast<float>(std::sin(3.14159265358979323846L / 4096)));
    for (int i : {-2048, -1, 0, 1, 700, 2048}) {
        EXPECT_EQ(kNegSineTable[i], -kSineTable[i]) << i;
    }
    EXPECT_EQ(kTangentTable[0], 0.0f);
    EXPECT_EQ(kTangentTable[1024], 1.0f);
    EXPECT_EQ(kTangentTable[-1024], -1.0f);
    EXPECT_TRUE(std::isfinite(kTangentTable[2048]));
    EXPECT_EQ(kTangentTable[2048], 1024.0f * kTangentTable[2047]);
    // Both ends hold the same positive value, so the tangent table is not mirrored with a changed
    // sign there.
    EXPECT_EQ(kTangentTable[-2048], kTangentTable[2048]);
    // One step before the quarter turn the tangent is close to 4096 / pi, about 1303.8.
    EXPECT_NEAR(kTangentTable[2047], 1303.8, 0.1);
}

// The tables are constant data: every entry holds the bits the computation in extended precision
// gives (each entry i first, then -i, so that the mirrored value stands at 0).
TEST(VectorMath, TablesAreTheExtendedPrecisionValues)
{
    const long double kPi = 3.14159265358979323846264338327950288L;
    float sine[4097], negSine[4097], tangent[4097];
    for (int i = 0; i <= 2048; ++i) {
        // Step i is i / 2048 of a quarter turn: 1024 gives pi / 4.
        const long double a = i * (1.0L / 2048) * (kPi / 2.0L);
        const float s = static_cast<float>(std::sin(a));
        const float t = static_cast<float>(std::tan(a));
        // For i = 0 both writes hit index 2048 and the second one stays, leaving -0 in sine and
        // tangent and +0 in negSine.
        sine[2048 + i] = s;
        sine[2048 - i] = -s;
        negSine[2048 + i] = -s;
        negSine[2048 - i] = s;
        tangent[2048 + i] = t;
        tangent[2048 - i] = -t;
    }
    // Replaces both ends after the loop, because it needs the finished entry 4095, which is step
    // 2047.
    tangent[0] = tangent[4096] = 1024.0f * tangent[2047 + 2048];
    const struct {
        const char* fName;
        const float* fTable;
        const float* fExpected;
    } tables[] = {{"sine", kSineTable, sine},
                  {"negated sine", kNegSineTable, negSine},
                  {"tangent", kTangentTable, tangent}};
    for (const auto& table : tables) {
        int differing = 0;
        for (int i = -2048; i <= 2048; ++i) {
            // Compares bits, not values: == would take -0 and +0 for equal.
            if (std::memcmp(&table.fTable[i], &table.fExpected[2048 + i], sizeof(float)) != 0) {
                ADD_FAILURE() << table.fName << " entry " << i << ": " << table.fTable[i] << " instead of "
                              << table.fExpected[2048 + i];
                // Five differences are enough to show a pattern; the loop then goes on to the next
                // table.
                if (++differing == 5) {
                    break;
                }
            }
        }
    }
}

namespace {
// A processor described by the registers its CPUID leaves give.
struct tFakeProcessor {
    const char* fVendor;
    // fMaxExtended is the highest extended leaf the processor claims to have; fExtendedEDX is what
    // leaf 0x80000001 returns, whether claimed or not.
    std::uint32_t fLeaf1EAX, fLeaf1EDX, fMaxExtended, fExtendedEDX;
};
// Null stands for a processor without CPUID.
const tFakeProcessor* gProcessor = nullptr;

bool FakeHasCpuid()
{
    return gProcessor != nullptr;
}

void FakeCpuid(std::uint32_t leaf, std::uint32_t r[4])
{
    // Leaves not handled below, and registers not set, read as zero.
    std::memset(r, 0, 4 * sizeof r[0]);
    if (leaf == 0) {
        // r holds EAX, EBX, ECX and EDX in that order. CPUID spreads the twelve vendor letters
        // over EBX, EDX and ECX, hence the indexes 1, 3, 2.
        std::memcpy(&r[1], gProcessor->fVendor, 4);
        std::memcpy(&r[3], gProcessor->fVendor + 4, 4);
        std::memcpy(&r[2], gProcessor->fVendor + 8, 4);
    } else if (leaf == 1) {
        r[0] = gProcessor->fLeaf1EAX;
        r[3] = gProcessor->fLeaf1EDX;
    } else if (leaf == 0x80000000u) {
        r[0] = gProcessor->fMaxExtended;
    } else if (leaf == 0x80000001u) {
        r[3] = gProcessor->fExtendedEDX;
    }
}
}  // namespace

TEST(VectorMath, DetectCPUDecodesEachVendor)
{
    const std::uint32_t mmx = 1u << 23, sse = 1u << 25, threeDNow = 1u << 31;
    // The low three hex digits of leaf 1 EAX are family, model and stepping: 0x0673 gives 6, 7 and
    // 3. The second AMD case sets the 3DNow! bit but claims no leaf beyond 0x80000000, so the bit
    // must not be counted.
    const struct {
        tFakeProcessor fProcessor;
        std::uint32_t fFeatures;
        std::int32_t fFamily, fModel, fStepping;
    } cases[] = {
        {{"GenuineIntel", 0x0673, mmx | sse, 0, 0},
         kCpuidPresent | kVendorIntel | kHasMMX | kHasSSE,
         6,
         7,
         3},
        {{"GenuineIntel", 0x0521, 0, 0, 0}, kCpuidPresent | kVendorIntel, 5, 2, 1},
        // AMD: no SSE bit; 3DNow! from the extended leaf when it exists.
        {{"AuthenticAMD", 0x0612, mmx | sse, 0x80000001u, threeDNow},
         kCpuidPresent | kVendorAMD | kHasMMX | kHas3DNow,
         6,
         1,
         2},
        {{"AuthenticAMD", 0x0612, mmx, 0x80000000u, threeDNow},
         kCpuidPresent | kVendorAMD | kHasMMX,
         6,
         1,
         2},
        // Any other vendor: only the presence bit, and the outputs stay as they were.
        {{"CyrixInstead", 0x0673, mmx | sse, 0x80000001u, threeDNow}, kCpuidPresent, -1, -1, -1},
    };
    const tCpuidProbe probe{&FakeHasCpuid, &FakeCpuid};
    for (const auto& c : cases) {
        gProcessor = &c.fProcessor;
        // Twelve letters and the terminating zero.
        char vendor[13];
        // -1 cannot come out of the decoding, so it shows which outputs were left untouched.
        std::int32_t family = -1, model = -1, stepping = -1;
        EXPECT_EQ(mDetectCPUWith(probe, vendor, &family, &model, &stepping), c.fFeatures)
            << c.fProcessor.fVendor;
        EXPECT_STREQ(vendor, c.fProcessor.fVendor);
        EXPECT_EQ(family, c.fFamily) << c.fProcessor.fVendor;
        EXPECT_EQ(model, c.fModel) << c.fProcessor.fVendor;
        EXPECT_EQ(stepping, c.fStepping) << c.fProcessor.fVendor;
        // Each output may be null; the feature bits must not depend on which are given.
        EXPECT_EQ(mDetectCPUWith(probe, nullptr, nullptr, nullptr, nullptr), c.fFeatures)
            << "no outputs given";
        EXPECT_EQ(mHas3DNowWith(probe), (c.fFeatures & kHas3DNow) != 0) << c.fProcessor.fVendor;
    }
    // Also drops the pointer into the local table before that table goes away.
    gProcessor = nullptr;
    EXPECT_EQ(mDetectCPUWith(probe, nullptr, nullptr, nullptr, nullptr), 0u) << "no CPUID at all";
    EXPECT_FALSE(mHas3DNowWith(probe));
}

TEST(VectorMath, RoutineTableFollowsThisProcessor)
{
    char vendor[13];
    const std::uint32_t features = mDetectCPU(vendor, nullptr, nullptr, nullptr);
    ASSERT_TRUE(features & kCpuidPresent) << "x86 processors of both builds have CPUID";
    EXPECT_EQ(std::strlen(vendor), 12u);
    ASSERT_NE(kSqrtFunction, nullptr);
    float root = 0.0f;
    kSqrtFunction(2.0f, &root);
    if (features & kHas3DNow) {
        // The 3DNow! root is allowed a small error; the other branch demands the exact value.
        EXPECT_NEAR(root, std::sqrt(2.0f), 1e-6f);
        EXPECT_NE(kMultiplyMatricesFunction, nullptr);
    } else {
        EXPECT_EQ(root, std::sqrt(2.0f)) << "the exact single-precision root";
        // Without 3DNow! these entries are null, so a caller has to test them before calling
        // through them.
        EXPECT_EQ(kTransformPointFunction, nullptr);
        EXPECT_EQ(kRotateVectorFunction, nullptr);
        EXPECT_EQ(kMultiplyMatricesFunction, nullptr);
    }
}

TEST(VectorMath, MatrixRoutines)
{
    tMatrix identity;
    identity.mSetIdentity();
    EXPECT_EQ(identity.fIsIdentity, 1);
    EXPECT_EQ(identity.fM[0], 1.0f);
    EXPECT_EQ(identity.fM[5], 1.0f);
    EXPECT_EQ(identity.fM[1], 0.0f);

    tMatrix m;
    for (int i = 0; i < 16; ++i) {
        m.fM[i] = static_cast<float>(i + 1);
    }
    // Writing fM directly does not touch the flag, so it is set by hand to match the contents.
    m.fIsIdentity = 0;
    const float point[3] = {1.0f, 2.0f, 3.0f};
    float transformed[4];
    mTransformPoint(&m, point, transformed);
    // Row 0 is 1, 2, 3, 4 and the point counts as (1, 2, 3, 1), which gives 18; the 4 is the
    // translation.
    EXPECT_EQ(transformed[0], 1 + 4 + 9 + 4.0f);
    EXPECT_EQ(transformed[3], 13 + 28 + 45 + 16.0f);
    float rotated[3];
    mRotateVector(&m, point, rotated);
    // Rotation runs down the columns instead: 1, 5, 9 times 1, 2, 3 gives 38. The fourth row and
    // column play no part.
    EXPECT_EQ(rotated[0], 1 + 10 + 27.0f);
    EXPECT_EQ(rotated[2], 3 + 14 + 33.0f);

    tMatrix product = m;
    // The routine must not overwrite elements of the first argument that it still has to read.
    mMultiplyMatrices(&product, &m, &product);  // the result is also the first argument
    // Row 0 of the first argument times column 0 of the second: 1 + 10 + 27 + 52 = 90.
    EXPECT_EQ(product.fM[0], 1 * 1 + 2 * 5 + 3 * 9 + 4 * 13.0f);
    EXPECT_EQ(product.fM[15], 13 * 4 + 14 * 8 + 15 * 12 + 16 * 16.0f);
    EXPECT_EQ(product.fIsIdentity, 0);
    tMatrix same = identity;
    mMultiplyMatrices(&same, &identity, &same);
    // The product of two identities keeps the flag, even when written over one of its arguments.
    EXPECT_EQ(same.fIsIdentity, 1);
    EXPECT_EQ(std::memcmp(same.fM, identity.fM, sizeof same.fM), 0);
}
