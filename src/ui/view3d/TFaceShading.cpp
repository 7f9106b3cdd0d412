#include "TFaceShading.h"

#include <QOpenGLContext>

namespace {

// The fixed-function lighting of the scene's state: every light a point light with no
// attenuation, spot or ambient colour of its own; no specular colour; the material's ambient
// and diffuse colour the vertex colour (colour material), no emission. The fog factor is
// linear in the eye's distance to the vertex's plane, so it is interpolated as it is and
// clamped per pixel, which gives what computing it per pixel gives.
const char* const VertexSource = R"(
#version 110
varying vec4 colour;
varying vec2 texCoord;
varying float fog;
void main() {
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    vec3 normal = normalize(gl_NormalMatrix * gl_Normal);
    vec3 light = gl_LightModel.ambient.rgb;
    for (int i = 0; i < 5; ++i) {
        vec3 towards = normalize(gl_LightSource[i].position.xyz - eye.xyz);
        light += max(dot(normal, towards), 0.0) * gl_LightSource[i].diffuse.rgb;
    }
    colour = vec4(clamp(gl_Color.rgb * light, 0.0, 1.0), gl_Color.a);
    texCoord = gl_MultiTexCoord0.xy;
    fog = (gl_Fog.end - abs(eye.z)) * gl_Fog.scale;
    gl_Position = ftransform();
}
)";

const char* const TexturedSource = R"(
#version 110
uniform sampler2D image;
varying vec4 colour;
varying vec2 texCoord;
varying float fog;
void main() {
    vec4 c = colour * texture2D(image, texCoord);
    gl_FragColor = vec4(mix(gl_Fog.color.rgb, c.rgb, clamp(fog, 0.0, 1.0)), c.a);
}
)";

const char* const PlainSource = R"(
#version 110
varying vec4 colour;
varying float fog;
void main() {
    gl_FragColor = vec4(mix(gl_Fog.color.rgb, colour.rgb, clamp(fog, 0.0, 1.0)), colour.a);
}
)";

std::unique_ptr<QOpenGLShaderProgram> Build(const char* fragment) {
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, VertexSource) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) || !program->link())
        return nullptr;
    return program;
}

} // namespace

bool TFaceShading::Create() {
    Release();
    if (!QOpenGLShaderProgram::hasOpenGLShaderPrograms())
        return false;
    FTextured = Build(TexturedSource);
    FPlain = Build(PlainSource);
    if (!Ready()) {
        Release();
        return false;
    }
    return true;
}

void TFaceShading::Release() {
    FTextured.reset();
    FPlain.reset();
}

void TFaceShading::Bind(bool textured) {
    (textured ? FTextured : FPlain)->bind();
}

void TFaceShading::Unbind() {
    if (FPlain)
        FPlain->release();
}
