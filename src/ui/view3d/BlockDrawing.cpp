#include "BlockDrawing.h"

#include <initializer_list>

void SetColor(uint32_t color) {
    glColor4f((color & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f, (color >> 16) / 255.0f,
              1.0f);
}

namespace {

// Smoothing stays on after the edges: the scene turns it off where plain lines follow, so a
// model of many blocks does not switch it twice per block.
void DrawEdges(float L, float W, float H) {
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(2);
    SetColor(OutlineColor);
    glBegin(GL_LINES);
    for (float z : {0.0f, H}) {
        glVertex3f(0, 0, z), glVertex3f(L, 0, z);
        glVertex3f(L, 0, z), glVertex3f(L, W, z);
        glVertex3f(L, W, z), glVertex3f(0, W, z);
        glVertex3f(0, W, z), glVertex3f(0, 0, z);
    }
    for (float x : {0.0f, L})
        for (float y : {0.0f, W})
            glVertex3f(x, y, 0), glVertex3f(x, y, H);
    glEnd();
}

// One face: four corners taking the texture's corners (0,0), (0,1), (1,1), (1,0) in turn.
struct Face {
    float nx, ny, nz;
    float v[4][3];
};

void DrawFaces(float L, float W, float H, uint32_t color) {
    const Face faces[6] = {
        {0, 0, -1, {{0, 0, 0}, {0, W, 0}, {L, W, 0}, {L, 0, 0}}},
        {0, 0, 1, {{0, 0, H}, {L, 0, H}, {L, W, H}, {0, W, H}}},
        {1, 0, 0, {{L, 0, 0}, {L, W, 0}, {L, W, H}, {L, 0, H}}},
        {-1, 0, 0, {{0, 0, 0}, {0, 0, H}, {0, W, H}, {0, W, 0}}},
        {0, -1, 0, {{0, 0, 0}, {L, 0, 0}, {L, 0, H}, {0, 0, H}}},
        {0, 1, 0, {{0, W, 0}, {0, W, H}, {L, W, H}, {L, W, 0}}},
    };
    static const float tex[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    glBegin(GL_QUADS);
    for (const Face& f : faces) {
        SetColor(color);
        glNormal3f(f.nx, f.ny, f.nz);
        for (int i = 0; i < 4; ++i) {
            glTexCoord2f(tex[i][0], tex[i][1]);
            glVertex3fv(f.v[i]);
        }
    }
    glEnd();
}

} // namespace

void DrawBlock(const TBoxObject& block, uint32_t color, bool contour, GLuint texture) {
    glPushMatrix();
    glTranslatef(block.XYZ.X, block.XYZ.Y, block.XYZ.Z);
    glRotatef(block.ANG.X, 1, 0, 0);
    glRotatef(block.ANG.Y, 0, 1, 0);
    glRotatef(block.ANG.Z, 0, 0, 1);
    if (contour)
        DrawEdges(block.LWH.L, block.LWH.W, block.LWH.H);
    if (block.FILL) {
        // A block with an odd number of negative extents is mirrored: its faces wind the other
        // way round, so the back-face culling the scene relies on would show its inside.
        const bool mirrored = ((block.LWH.L < 0) != (block.LWH.W < 0)) != (block.LWH.H < 0);
        if (mirrored)
            glDisable(GL_CULL_FACE);
        glBindTexture(GL_TEXTURE_2D, texture);
        DrawFaces(block.LWH.L, block.LWH.W, block.LWH.H, color);
        glBindTexture(GL_TEXTURE_2D, 0);
        if (mirrored)
            glEnable(GL_CULL_FACE);
    }
    glPopMatrix();
}
