#include "model/ColorMix.h"

#include <gtest/gtest.h>

TEST(ColorMix, MixesEachChannelByTheRoundedByteWeight) {
    struct Case {
        uint32_t a, b;
        uint8_t percent;
        uint32_t expected;
    };
    const Case cases[] = {
        {0x804020, 0x000000, 50, 0x402010},  // w 128: the selection highlight halves
        {0xFFFFFF, 0x000000, 50, 0x7F7F7F},  // 255 × 128 / 256 truncates
        {0xFFFFFF, 0x000000, 200, 0xFDFDFD}, // w 510 wraps to 254: 255 × 254 div 256
        {0x808080, 0x000000, 200, 0x7F7F7F},
        {0xFFFFFF, 0x000000, 90, 0xE5E5E5},  // 229.5 rounds to the even 230, not 229
        {0xFFFFFF, 0x000000, 100, 0xFEFEFE}, // w 255
        {0x123456, 0xABCDEF, 0, 0xABCDEF},   // w 0 keeps B
        {0x000000, 0xFFFFFF, 50, 0x7F7F7F},  // moving down rounds towards minus infinity
        {0x0000FF, 0xFF0000, 50, 0x7F007F},
        {0xFF123456, 0, 0, 0}, // the result has no top byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(MixColorPercent(c.a, c.b, c.percent), c.expected)
            << std::hex << c.a << " " << c.b << " " << std::dec << int(c.percent);
}

TEST(ColorMix, SystemColourConstantsResolveToPlainColours) {
    EXPECT_EQ(ColorToRGB(0x123456), 0x123456u);
    EXPECT_EQ(ColorToRGB(0x8000000F), 0xC8D0D4u);                       // button face
    EXPECT_EQ(MixColorPercent(0x8000000F, 0, 50), 0x64686Au);           // halved
    EXPECT_EQ(MixColorPercent(0x80000005, 0x80000008, 100), 0xFEFEFEu); // window on text
}
