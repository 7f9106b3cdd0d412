// The plywood and hardboard box family's test rig: the shared family rig with the designs
// the family's tests start from.
#pragma once

#include "FamilyRig.h"

#include "families/i2/TBoxDataI2.h"

namespace i2test {

struct BoxRig : FamilyRig<TBoxDataI2> {
    using FamilyRig::FamilyRig;

    // The design with every option off: sheets and cleats only.
    void Bare() {
        D().AddBelts = false;
        D().AddLoader = false;
        D().AddHandls = false;
        D().AddTape = false;
        D().AddGlassine = false;
        D().AddColor = false;
        D().AddLock = false;
        D().AddHinge = false;
        D().AddLogements = false;
    }

    // The 1200 x 810 x 210 design on 25 x 45 cleats.
    void Sized(long double L = 1.2L, long double W = 0.81L, long double H = 0.21L) {
        D().BoxL = L;
        D().BoxW = W;
        D().BoxH = H;
        D().BoardL = 0.025L;
        D().BoardW = 0.045L;
    }
};

} // namespace i2test
