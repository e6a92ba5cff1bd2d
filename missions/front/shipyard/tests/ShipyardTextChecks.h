// The texts every shipyard mission's table holds word for word at the same indexes: the level words
// (29 to 33), the officer labels (35 to 40) and a defender's and an attacker's ship destroyed,
// captured and disengaged (41 to 46).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

inline void mExpectShipyardTexts(const char* const* texts, std::int32_t count)
{
    const struct {
        int fIndex;
        const char* fText;
    } exact[] = {
        {29, "Astounding Victory!\n\n"},
        {30, "Victory!\n\n"},
        {31, "Draw!\n\n"},
        {32, "Defeat!\n\n"},
        {33, "Devastating Defeat!\n\n"},
        {35, "Helm:\n\n"},
        {36, "Engineer:\n\n"},
        {37, "Security Officer:\n\n"},
        {38, "Navigation:\n\n"},
        {39, "Weapons Officer:\n\n"},
        {40, "Science Officer:\n\n"},
        {41, "Defender ship destroyed.\n\n"},
        {42, "Defender ship captured.\n\n"},
        {43, "Defender ship disengaged.\n\n"},
        {44, "Attacker ship destroyed.\n\n"},
        {45, "Attacker ship captured.\n\n"},
        {46, "Attacker ship disengaged.\n\n"},
    };
    for (const auto& text : exact) {
        ASSERT_LT(text.fIndex, count) << "text " << text.fIndex;
        EXPECT_STREQ(texts[text.fIndex], text.fText) << "text " << text.fIndex;
    }
}
