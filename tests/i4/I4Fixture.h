// A family I-4 test: the shared family rig (boxes made with Make, no box of its own) with
// the user messages collected and the blocks read back in metres.
#pragma once

#include "FamilyRig.h"

#include "families/i4/TBoxDataI4.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>

class I4Fixture : public ::testing::Test, protected FamilyRig<TBoxDataI4> {
protected:
    // Block i back in metres: corner and extent, the manager's 1 mm inset undone.
    struct Block {
        double x, y, z, l, w, h;
        double ax, ay, az;
        uint32_t clr;
        TMaterial mat;
    };
    Block BlockAt(int i) const {
        const TBoxObject& b = blocks.List().at(static_cast<size_t>(i));
        return {(b.XYZ.X - 0.01) / 10,
                (b.XYZ.Y - 0.01) / 10,
                (b.XYZ.Z - 0.01) / 10,
                (b.LWH.L + 0.01) / 10,
                (b.LWH.W + 0.01) / 10,
                (b.LWH.H + 0.01) / 10,
                b.ANG.X,
                b.ANG.Y,
                b.ANG.Z,
                b.CLR,
                b.Material};
    }

    MessageCapture capture;
    QList<Message>& messages = capture.messages;
};
