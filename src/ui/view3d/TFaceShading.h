// The scene's own GLSL programs for the cached drawing of the blocks. They compute what the
// scene's fixed-function state computes for a block's faces and outlines: five point lights
// lighting each vertex (diffuse only, the light model's ambient, colour material), the
// texture modulated by the colour and linear fog; the position comes from ftransform, so the
// depths are those of the fixed-function drawing the highlight and the room still use.
// Mesa's software drivers build a generic program from the fixed-function state; this one is
// cut to the scene's state and costs the driver less per pixel.
#pragma once

#include <QOpenGLShaderProgram>

#include <memory>

class TFaceShading {
public:
    // Compiles and links the programs in the current context; false (and the fixed-function
    // drawing stays) when the context has no GLSL or a program does not build.
    bool Create();
    // Forgets the programs; needs the context that made them.
    void Release();
    bool Ready() const { return FTextured && FPlain; }
    // Makes the program current for faces that sample the bound texture (textured) or show
    // their colour only.
    void Bind(bool textured);
    // Back to the fixed-function pipeline.
    void Unbind();

private:
    std::unique_ptr<QOpenGLShaderProgram> FTextured, FPlain;
};
