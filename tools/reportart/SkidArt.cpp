// The skid base of the boxes that stand on runners, drawn alone for its own sheet, built as
// the box is: the runners side by side along the box, the under-runner boards beneath them,
// and on the runners the floor between the two cross bars, with the end walls standing on
// the runners outside the cross bars (dashed, broken off). The base's height is measured
// from the under-runner boards to the top of the cross bars.
#include "Folders.h"

namespace art {

namespace {

constexpr qreal Left = 100, Right = 960;
constexpr qreal Bottom = 630;          // underside of the under-runner boards
constexpr qreal PadH = 24, PadL = 150; // under-runner boards
constexpr int Pads = 4;                // under each runner
constexpr qreal RunnerH = 96;          // runners
constexpr qreal RunnerTop = Bottom - PadH - RunnerH;
constexpr qreal Floor = 24;                     // floor boards on the runners
constexpr qreal CrossBarW = 70, CrossBarH = 96; // cross bars at the ends of the floor
constexpr qreal BaseTop = RunnerTop - CrossBarH;
constexpr qreal Wall = 44;     // an end wall standing on the runners
constexpr qreal WallTop = 300; // where the dashed end walls are broken off
// The base seen from its end: outer runners at the edges, two inner runners between them.
constexpr qreal EndLeft = 224, EndRight = 874;
constexpr qreal EndRunnerW = 64;

// Under-runner boards spread along a runner from `left` to `right` with equal gaps, the end
// gaps included.
void PadsAlong(ArtCanvas& c, qreal left, qreal right) {
    const qreal gap = (right - left - Pads * PadL) / (Pads + 1);
    for (int i = 0; i < Pads; ++i)
        c.Part(QRectF(left + gap + i * (PadL + gap), Bottom - PadH, PadL, PadH), ink::Wood);
}

QList<qreal> EndRunnerLefts() {
    const qreal step = (EndRight - EndLeft - EndRunnerW) / 3;
    return {EndLeft, EndLeft + step, EndLeft + 2 * step, EndRight - EndRunnerW};
}

} // namespace

void DrawSkidSideSheet(ArtCanvas& c) {
    PadsAlong(c, Left, Right);
    c.Part(QRectF(Left, RunnerTop, Right - Left, RunnerH), ink::Timber);
    const qreal barLeft = Left + Wall, barRight = Right - Wall - CrossBarW;
    c.Part(QRectF(barLeft + CrossBarW, RunnerTop - Floor, barRight - barLeft - CrossBarW, Floor),
           ink::Wood);
    for (qreal x : {barLeft, barRight})
        c.Part(QRectF(x, BaseTop, CrossBarW, CrossBarH), ink::Timber);
    c.HiddenRect(QRectF(Left, WallTop, Wall, RunnerTop - WallTop));
    c.HiddenRect(QRectF(Right - Wall, WallTop, Wall, RunnerTop - WallTop));
    c.Axis(QLineF((Left + Right) / 2, WallTop, (Left + Right) / 2, Bottom + 30));

    c.DimH(Left, Right, Bottom + 100, Bottom - PadH, Bottom - PadH, QStringLiteral("ExL"));
    c.DimV(BaseTop, Bottom, Right + 80, Right - Wall, Right - Wall, QStringLiteral("ExH"));
    c.DimH(Left, Left + Wall, 170, WallTop, WallTop, QStringLiteral("FaceFrameD"));
    c.DimH(Left + Wall, Right - Wall, 250, WallTop, WallTop, QStringLiteral("F_LInWithB"));
}

void DrawSkidEndSheet(ArtCanvas& c) {
    for (qreal x : EndRunnerLefts()) {
        const QRectF runner(x, RunnerTop, EndRunnerW, RunnerH);
        c.Part(runner, ink::Timber);
        c.Hatch(runner);
        c.Part(QRectF(x, Bottom - PadH, EndRunnerW, PadH), ink::Wood);
    }
    // The cross bar at this end, across the runners between the side walls; the end wall
    // in front of it stands on the runners.
    c.Part(QRectF(EndLeft + Wall, BaseTop, EndRight - EndLeft - 2 * Wall, CrossBarH), ink::Timber);
    c.HiddenRect(QRectF(EndLeft, WallTop, EndRight - EndLeft, RunnerTop - WallTop));
    c.Axis(QLineF((EndLeft + EndRight) / 2, WallTop - 20, (EndLeft + EndRight) / 2, Bottom + 30));
    c.DimH(EndLeft, EndRight, Bottom + 100, Bottom, Bottom, QStringLiteral("ExW"));
}

} // namespace art
