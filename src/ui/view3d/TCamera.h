// The view of the 3D scene: the turn about Z (yaw) and about X (pitch), the eye distance and
// the model translation, and the rules by which mouse drags, wheel turns and held keys
// change them. Angles in degrees, lengths in scene units (0.1 m). The wheel's limits grow
// with the size of the model shown, so a model of any length can be zoomed out to whole.
#pragma once

class TCamera {
public:
    static constexpr float MaxPitch = 89;
    static constexpr float ZoomOutLimit = 200;
    static constexpr float ZoomInLimit = 1;
    static constexpr float DefaultZoom = 15;
    // The radius (about the scene origin) of the largest model the limits above are made
    // for: the sphere that just fits a 45° view from the default distance. A larger model
    // scales the limits, and the scene its clipping planes, fog and lights, by its radius
    // over this one.
    static constexpr float ReferenceRadius = 8.1f;

    TCamera();

    void ResetAngles();
    void ResetTrans();
    // A mouse button went down (true) or up (false); either ends a drag.
    void SetActive(bool Value);

    // The mouse is at (X, Y): while active, turns the view by half the distance moved
    // (pitch kept within ±89) and marks the drag; remembers the position either way.
    void MouseMoveTo(float X, float Y);
    // A wheel turn toward the user: 5 % further away unless beyond 200 × Scale. True when it
    // zoomed (the distance is then the user's own for this model).
    bool ZoomOut();
    // A wheel turn away from the user: 5 % closer unless below 1 × Scale. True when it zoomed.
    bool ZoomIn();
    // The model now shown reaches Radius from the scene origin: sets Scale.
    void SetModelRadius(float Radius);
    float ModelRadius() const { return FModelRadius; }
    // 1 for models up to the reference radius, their radius over it for larger ones.
    float Scale() const { return FScale; }
    // Whether a new model of this radius keeps the distance the user set with the wheel: it
    // does when the user zoomed on a model of about its size (within a tenth), so editing a
    // box keeps the view, while a box of another size is fitted.
    bool KeepsUserZoomFor(float Radius) const;
    // Keeps both angles within one turn, as each frame does.
    void WrapAngles();

    bool Active = false;
    float AX = 0; // yaw, applied negated about Z
    float AY = 0; // pitch about X
    float DX = 0, DY = 0;
    float Zoom = 0;
    float TX = 0, TY = 0, TZ = 0;
    bool Moving = false;
    // The wheel changed the distance since the last ResetTrans or the last fitted model.
    bool UserZoomed = false;

private:
    void MarkUserZoom();

    float FModelRadius = 0;
    float FScale = 1;
    // The radius of the model the user last zoomed on with the wheel.
    float FZoomedOnRadius = 0;
};
