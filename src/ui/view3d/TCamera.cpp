/*
 * Applies mouse and wheel input to the camera's angles and distance; wheel limits use the scale
 * from the last SetModelRadius, and each wheel zoom records that radius for KeepsUserZoomFor.
 */
#include "TCamera.h"

#include "model/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Takes whole turns off an angle beyond ±360, counting the turns of its rounded value.
float WrapAngle(float a) {
    // Integer division counts whole turns: 725 gives 725 − 720 = 5, and −725 gives −5.
    if (a > 360)
        return a - 360.0f * float(Round(a) / 360);
    if (a < -360)
        return a + 360.0f * float(std::llabs(Round(a)) / 360);
    return a;
}

} // namespace

TCamera::TCamera() {
    ResetAngles();
    ResetTrans();
}

void TCamera::ResetAngles() {
    AX = -50;
    AY = 10;
}

void TCamera::ResetTrans() {
    Zoom = DefaultZoom;
    TX = TY = TZ = 0;
    UserZoomed = false;
}

void TCamera::SetActive(bool Value) {
    Active = Value;
    Moving = false;
}

void TCamera::MouseMoveTo(float X, float Y) {
    if (Active) {
        AX += (DX - X) / 2;
        AY = std::clamp(AY + (DY - Y) / 2, -MaxPitch, MaxPitch);
        Moving = true;
    }
    DX = X;
    DY = Y;
}

bool TCamera::ZoomOut() {
    if (Zoom > ZoomOutLimit * FScale)
        return false;
    // One twentieth per step: 15 becomes 15.75.
    Zoom += Zoom / 20;
    MarkUserZoom();
    return true;
}

bool TCamera::ZoomIn() {
    if (Zoom < ZoomInLimit * FScale)
        return false;
    Zoom -= Zoom / 20;
    MarkUserZoom();
    return true;
}

void TCamera::MarkUserZoom() {
    UserZoomed = true;
    FZoomedOnRadius = FModelRadius;
}

void TCamera::SetModelRadius(float Radius) {
    // NaN, infinite or negative radii count as 0, leaving the scale at 1.
    FModelRadius = std::isfinite(Radius) ? std::max(Radius, 0.0f) : 0.0f;
    FScale = std::max(1.0f, FModelRadius / ReferenceRadius);
}

bool TCamera::KeepsUserZoomFor(float Radius) const {
    // Zoomed on radius 20: 21.5 keeps the distance (1.5 ≤ 2), 23 does not.
    return UserZoomed && std::fabs(Radius - FZoomedOnRadius) <= FZoomedOnRadius / 10;
}

void TCamera::WrapAngles() {
    AX = WrapAngle(AX);
    AY = WrapAngle(AY);
}
