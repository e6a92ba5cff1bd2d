// CPUID on x86 processors (32 and 64 bits): the identification-bit test and the instruction.
#include "platform/Cpuid.h"

#include <cpuid.h>

namespace nPlatform {

bool mHasCpuid()
{
    // Flip bit 21 of the flags register; it sticks only when the instruction exists.
    std::uintptr_t before, after;
    __asm__ volatile("pushf\n\t"
                     "pushf\n\t"
                     "pop %0\n\t"
                     "mov %0, %1\n\t"
                     "xor %2, %0\n\t"
                     "push %0\n\t"
                     "popf\n\t"
                     "pushf\n\t"
                     "pop %0\n\t"
                     "popf"
                     : "=&r"(after), "=&r"(before)
                     : "ir"(static_cast<std::uintptr_t>(0x200000)));
    return ((before ^ after) & 0x200000) != 0;
}

void mCpuid(std::uint32_t leaf, std::uint32_t registers[4])
{
    unsigned a, b, c, d;
    __cpuid(leaf, a, b, c, d);
    registers[0] = a;
    registers[1] = b;
    registers[2] = c;
    registers[3] = d;
}

}  // namespace nPlatform
