// The skid base of the boxes that stand on runners, drawn alone for its own sheet: the side
// view with the end walls standing on it (dashed) and the end view.
#include "Folders.h"

namespace art {

namespace {

constexpr qreal Left = 100, Right = 960;
constexpr qreal Top = 450; // top of the inner runners
constexpr qreal InnerRunner = 80, Deck = 20, OuterRunner = 80;
constexpr qreal Bottom = Top + InnerRunner + Deck + OuterRunner;
constexpr qreal Wall = 44;     // an end wall standing on the base
constexpr qreal WallTop = 300; // where the dashed end walls are broken off
constexpr qreal CrossBar = 60;
constexpr qreal EndLeft = 224, EndRight = 874; // the base seen from its end

} // namespace

void DrawSkidSideSheet(ArtCanvas& c) {
    c.Part(QRectF(Left, Top, Right - Left, InnerRunner), ink::Timber);
    c.Part(QRectF(Left, Top + InnerRunner + Deck, Right - Left, OuterRunner), ink::Timber);
    const int boards = 4;
    const qreal w = 150, step = (Right - Left - w) / (boards - 1);
    for (int i = 0; i < boards; ++i)
        c.Part(QRectF(Left + i * step, Top + InnerRunner, w, Deck), ink::Wood);
    // Cross bars inside the end walls.
    c.Part(QRectF(Left + Wall, Top - CrossBar, CrossBar, CrossBar), ink::Timber);
    c.Part(QRectF(Right - Wall - CrossBar, Top - CrossBar, CrossBar, CrossBar), ink::Timber);
    c.HiddenRect(QRectF(Left, WallTop, Wall, Top - WallTop));
    c.HiddenRect(QRectF(Right - Wall, WallTop, Wall, Top - WallTop));
    c.Axis(QLineF((Left + Right) / 2, WallTop, (Left + Right) / 2, Bottom + 30));

    c.DimH(Left, Right, Bottom + 100, Bottom, Bottom, QStringLiteral("ExL"));
    c.DimV(Top, Bottom, Right + 80, Right, Right, QStringLiteral("ExH"));
    c.DimH(Left, Left + Wall, 170, WallTop, WallTop, QStringLiteral("FaceFrameD"));
    c.DimH(Left + Wall, Right - Wall, 250, WallTop, WallTop, QStringLiteral("F_LInWithB"));
}

void DrawSkidEndSheet(ArtCanvas& c) {
    const qreal runner = 80, inset = 40;
    const QRectF runners[] = {QRectF(EndLeft + inset, 0, runner, 0),
                              QRectF(EndRight - inset - runner, 0, runner, 0)};
    for (const QRectF& r : runners) {
        const QRectF top(r.left(), Top, runner, InnerRunner);
        const QRectF bottom(r.left(), Top + InnerRunner + Deck, runner, OuterRunner);
        c.Part(top, ink::Timber);
        c.Hatch(top);
        c.Part(bottom, ink::Timber);
        c.Hatch(bottom);
    }
    c.Part(QRectF(EndLeft, Top + InnerRunner, EndRight - EndLeft, Deck), ink::Wood);
    c.Part(QRectF(EndLeft + 20, Top - CrossBar, EndRight - EndLeft - 40, CrossBar), ink::Timber);
    c.HiddenRect(QRectF(EndLeft, WallTop, EndRight - EndLeft, Top - CrossBar - WallTop));
    c.Axis(QLineF((EndLeft + EndRight) / 2, WallTop - 20, (EndLeft + EndRight) / 2, Bottom + 30));
    const qreal from = Top + InnerRunner + Deck;
    c.DimH(EndLeft, EndRight, Bottom + 100, from, from, QStringLiteral("ExW"));
}

} // namespace art
