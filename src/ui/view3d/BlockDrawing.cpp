/*
 * Builds and draws an L×W×H box in fixed-function OpenGL: its six faces and twelve edges in block
 * coordinates, a placement matching DrawBlock's translate-and-rotate order, and a test of which
 * faces look towards an eye point. EdgeFaces ties each edge from BlockEdges to two faces by their
 * BlockFaces indices. BlockPlacement maps points between block and scene, and FacesTowards uses it
 * to build a six-bit face mask. DrawBlock restores the matrix, the texture binding and face
 * culling, but leaves line smoothing on once contours are drawn.
 */
#include "BlockDrawing.h"

#include <cmath>

// Corners in the same order as each face's four vertices, so a texture spans every face once.
const float FaceTexCoords[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

std::array<BlockFace, 6> BlockFaces(float L, float W, float H) {
    // Each face gives its outward normal and then four corners, wound counter-clockwise seen from
    // outside when L, W and H are positive.
    return {{
        {0, 0, -1, {{0, 0, 0}, {0, W, 0}, {L, W, 0}, {L, 0, 0}}},
        {0, 0, 1, {{0, 0, H}, {L, 0, H}, {L, W, H}, {0, W, H}}},
        {1, 0, 0, {{L, 0, 0}, {L, W, 0}, {L, W, H}, {L, 0, H}}},
        {-1, 0, 0, {{0, 0, 0}, {0, 0, H}, {0, W, H}, {0, W, 0}}},
        {0, -1, 0, {{0, 0, 0}, {L, 0, 0}, {L, 0, H}, {0, 0, H}}},
        {0, 1, 0, {{0, W, 0}, {0, W, H}, {L, W, H}, {L, W, 0}}},
    }};
}

std::array<std::array<float, 3>, 24> BlockEdges(float L, float W, float H) {
    std::array<std::array<float, 3>, 24> ends;
    int n = 0;
    auto segment = [&](float x0, float y0, float z0, float x1, float y1, float z1) {
        ends[n++] = {x0, y0, z0};
        ends[n++] = {x1, y1, z1};
    };
    // Four edges at z = 0, then four at z = H, then the verticals at (0,0), (0,W), (L,0) and
    // (L,W).
    for (float z : {0.0f, H}) {
        segment(0, 0, z, L, 0, z);
        segment(L, 0, z, L, W, z);
        segment(L, W, z, 0, W, z);
        segment(0, W, z, 0, 0, z);
    }
    for (float x : {0.0f, L})
        for (float y : {0.0f, W})
            segment(x, y, 0, x, y, H);
    return ends;
}

// Faces: 0 bottom, 1 top, 2 x = L, 3 x = 0, 4 y = 0, 5 y = W; edges as BlockEdges lists them.
const int EdgeFaces[12][2] = {{4, 0}, {2, 0}, {5, 0}, {3, 0}, {4, 1}, {2, 1},
                              {5, 1}, {3, 1}, {3, 4}, {3, 5}, {2, 4}, {2, 5}};

bool IsMirrored(const TProfile& extent) {
    // An odd number of negative extents is a reflection: L < 0 alone mirrors the block, while L
    // and W both negative is only a rotation.
    return ((extent.L < 0) != (extent.W < 0)) != (extent.H < 0);
}

namespace {

// The rotation glRotate(angle, axis) makes about a coordinate axis (0 = X, 1 = Y, 2 = Z).
void AxisRotation(int axis, double degrees, double r[3][3]) {
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    // i and j are the other two axes in cyclic order. For Y (1), i = 2 and j = 0, giving r[2][0] =
    // -s and r[0][2] = s, the usual Y rotation.
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            r[row][col] = row == col ? 1 : 0;
    r[i][i] = c, r[i][j] = -s;
    r[j][i] = s, r[j][j] = c;
}

void Multiply(const double a[3][3], const double b[3][3], double out[3][3]) {
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            out[row][col] = a[row][0] * b[0][col] + a[row][1] * b[1][col] + a[row][2] * b[2][col];
}

} // namespace

BlockPlacement::BlockPlacement(const TBoxObject& block) {
    double rx[3][3], ry[3][3], rz[3][3], rxy[3][3];
    AxisRotation(0, block.ANG.X, rx);
    AxisRotation(1, block.ANG.Y, ry);
    AxisRotation(2, block.ANG.Z, rz);
    Multiply(rx, ry, rxy);
    // m = Rx·Ry·Rz, the product DrawBlock's glRotatef calls for X, Y and Z build, so t + m·p is
    // where OpenGL draws p.
    Multiply(rxy, rz, m);
    t[0] = block.XYZ.X, t[1] = block.XYZ.Y, t[2] = block.XYZ.Z;
}

std::array<float, 3> BlockPlacement::Point(const float p[3]) const {
    std::array<float, 3> out;
    for (int row = 0; row < 3; ++row)
        out[row] = float(t[row] + m[row][0] * p[0] + m[row][1] * p[1] + m[row][2] * p[2]);
    return out;
}

std::array<float, 3> BlockPlacement::Direction(float x, float y, float z) const {
    std::array<float, 3> out;
    for (int row = 0; row < 3; ++row)
        out[row] = float(m[row][0] * x + m[row][1] * y + m[row][2] * z);
    return out;
}

std::array<double, 3> BlockPlacement::Local(const std::array<float, 3>& p) const {
    // The inverse of Point: subtract t, then multiply by m's transpose, which undoes m because m
    // is a rotation.
    const double d[3] = {p[0] - t[0], p[1] - t[1], p[2] - t[2]};
    std::array<double, 3> out;
    for (int col = 0; col < 3; ++col)
        out[col] = m[0][col] * d[0] + m[1][col] * d[1] + m[2][col] * d[2];
    return out;
}

uint8_t FacesTowards(const TProfile& extent, const BlockPlacement& place,
                     const std::array<float, 3>& eye) {
    const std::array<double, 3> e = place.Local(eye);
    const double size[3] = {extent.L, extent.W, extent.H};
    // The face at 0 and the face at the extent along each axis, as BlockFaces numbers them.
    const int atZero[3] = {3, 4, 0}, atExtent[3] = {2, 5, 1};
    uint8_t faces = 0;
    for (int a = 0; a < 3; ++a) {
        const double E = size[a];
        // A face is seen when the eye lies on its outer side: for E > 0, the face at 0 when e ≤ 0
        // and the face at E when e ≥ E. A negative E reverses both tests, and E = 0 counts both
        // faces as seen. With L = 10 and eye x = 12, bit 2 (x = L) is set.
        const bool zeroSeen = E > 0 ? e[a] <= 0 : E < 0 ? e[a] >= 0 : true;
        const bool extentSeen = E > 0 ? e[a] >= E : E < 0 ? e[a] <= E : true;
        faces |= uint8_t(zeroSeen) << atZero[a] | uint8_t(extentSeen) << atExtent[a];
    }
    // An eye inside the box sees no face by these tests, so all six bits are returned.
    return faces == 0 ? uint8_t(0x3F) : faces;
}

void SetColor(uint32_t color) {
    // The low byte is red, the next is green, and the bits from 16 up are blue. Alpha is always 1.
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
    for (const auto& end : BlockEdges(L, W, H))
        glVertex3fv(end.data());
    glEnd();
}

void DrawFaces(float L, float W, float H, uint32_t color) {
    glBegin(GL_QUADS);
    for (const BlockFace& f : BlockFaces(L, W, H)) {
        SetColor(color);
        // The colour is set again for each face, and each vertex takes its texture corner from
        // FaceTexCoords.
        glNormal3f(f.nx, f.ny, f.nz);
        for (int i = 0; i < 4; ++i) {
            glTexCoord2fv(FaceTexCoords[i]);
            glVertex3fv(f.v[i]);
        }
    }
    glEnd();
}

} // namespace

void DrawBlock(const TBoxObject& block, uint32_t color, bool contour, GLuint texture) {
    // Translates and then rotates in the order BlockPlacement mirrors. The outline goes before the
    // faces, and the faces are drawn only when FILL is set.
    glPushMatrix();
    glTranslatef(block.XYZ.X, block.XYZ.Y, block.XYZ.Z);
    glRotatef(block.ANG.X, 1, 0, 0);
    glRotatef(block.ANG.Y, 0, 1, 0);
    glRotatef(block.ANG.Z, 0, 0, 1);
    if (contour)
        DrawEdges(block.LWH.L, block.LWH.W, block.LWH.H);
    if (block.FILL) {
        // A mirrored block's faces wind the other way round, so the back-face culling the
        // scene relies on would show its inside.
        const bool mirrored = IsMirrored(block.LWH);
        if (mirrored)
            glDisable(GL_CULL_FACE);
        glBindTexture(GL_TEXTURE_2D, texture);
        DrawFaces(block.LWH.L, block.LWH.W, block.LWH.H, color);
        // Unbinding keeps the next drawing untextured. Culling is switched back on afterwards
        // whatever its state was before.
        glBindTexture(GL_TEXTURE_2D, 0);
        if (mirrored)
            glEnable(GL_CULL_FACE);
    }
    glPopMatrix();
}
