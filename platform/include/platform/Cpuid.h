// The x86 processor identification instruction.
#pragma once

#include <cstdint>

namespace nPlatform {

// True when the processor flags' identification bit can be flipped, that is when CPUID exists.
bool mHasCpuid();
// Runs CPUID for `leaf`; registers in the order EAX, EBX, ECX, EDX.
void mCpuid(std::uint32_t leaf, std::uint32_t registers[4]);

}  // namespace nPlatform
