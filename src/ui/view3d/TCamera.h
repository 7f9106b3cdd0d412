// The view of the 3D scene: the turn about Z (yaw) and about X (pitch), the eye distance and
// the model translation, and the rules by which mouse drags, wheel turns and held keys
// change them. Angles in degrees, lengths in scene units (0.1 m).
#pragma once

class TCamera {
public:
    static constexpr float MaxPitch = 89;
    static constexpr float ZoomOutLimit = 200;
    static constexpr float ZoomInLimit = 1;
    static constexpr float DefaultZoom = 15;

    TCamera();

    void ResetAngles();
    void ResetTrans();
    // A mouse button went down (true) or up (false); either ends a drag.
    void SetActive(bool Value);

    // The mouse is at (X, Y): while active, turns the view by half the distance moved
    // (pitch kept within ±89) and marks the drag; remembers the position either way.
    void MouseMoveTo(float X, float Y);
    // A wheel turn toward the user: 5 % further away unless beyond 200. True when it zoomed
    // (the distance is then the user's own).
    bool ZoomOut();
    // A wheel turn away from the user: 5 % closer unless below 1. True when it zoomed.
    bool ZoomIn();
    // Keeps both angles within one turn, as each frame does.
    void WrapAngles();

    bool Active = false;
    float AX = 0; // yaw, applied negated about Z
    float AY = 0; // pitch about X
    float DX = 0, DY = 0;
    float Zoom = 0;
    float TX = 0, TY = 0, TZ = 0;
    bool Moving = false;
    // The wheel changed the distance since the last ResetTrans: a new model keeps it.
    bool UserZoomed = false;
};
