// One solid block of the 3D model of a box, and the small records it is built from. A
// calculation describes every board, bar, sheet, runner, strip and liner as one block.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Rounds an extended value to a 32-bit float once; values beyond the float range become
// infinities of their sign instead of an out-of-range conversion.
inline float ToSingle(long double v) {
    if (std::isnan(v))
        return std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(v) > static_cast<long double>(std::numeric_limits<float>::max()))
        return v < 0 ? -std::numeric_limits<float>::infinity()
                     : std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// A point, a set of rotation angles (degrees about X, Y, Z) or a translation.
struct TPosition {
    float X = 0;
    float Y = 0;
    float Z = 0;

    TPosition() = default;
    TPosition(long double x, long double y, long double z)
        : X(ToSingle(x)), Y(ToSingle(y)), Z(ToSingle(z)) {}
};

// The extent of a block along X (length), Y (width) and Z (height).
struct TProfile {
    float L = 0;
    float W = 0;
    float H = 0;

    TProfile() = default;
    TProfile(long double l, long double w, long double h)
        : L(ToSingle(l)), W(ToSingle(w)), H(ToSingle(h)) {}
};

// The surface of a block; each value but tmNone has its texture.
enum TMaterial : uint8_t {
    tmNone = 0,
    tmWood = 1,
    tmMetal = 2,
    tmDVP = 3,
    tmPergamin = 4,
};

// A block as the box manager stores it: scene units of 0.1 m, near faces inset by 0.01.
// The colour is 0x00BBGGRR.
struct TBoxObject {
    TPosition XYZ;
    TProfile LWH;
    uint32_t CLR = 0;
    bool VIS = true;
    TPosition ANG;
    bool SEL = false;
    bool FILL = true;
    TMaterial Material = tmNone;
};
