#include "TCamera.h"

#include "model/Numeric.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Takes whole turns off an angle beyond ±360, counting the turns of its rounded value.
float WrapAngle(float a) {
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
    if (Zoom > ZoomOutLimit)
        return false;
    Zoom += Zoom / 20;
    UserZoomed = true;
    return true;
}

bool TCamera::ZoomIn() {
    if (Zoom < ZoomInLimit)
        return false;
    Zoom -= Zoom / 20;
    UserZoomed = true;
    return true;
}

void TCamera::WrapAngles() {
    AX = WrapAngle(AX);
    AY = WrapAngle(AY);
}
