// tMatrix: a 4x4 float matrix, row by row, with a flag telling that it is the identity.
#pragma once

#include <cstdint>

struct tMatrix {
    float fM[16];
    std::uint8_t fIsIdentity;

    void mSetIdentity()
    {
        for (int i = 0; i < 16; ++i) {
            fM[i] = (i % 5 == 0) ? 1.0f : 0.0f;
        }
        fIsIdentity = 1;
    }
};
