#include "TBlockCache.h"

#include "BlockDrawing.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

bool SamePosition(const TPosition& a, const TPosition& b) {
    return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

// Everything of a block that shows in the prepared geometry; the selection mark does not.
bool SameDrawing(const TBoxObject& a, const TBoxObject& b) {
    return SamePosition(a.XYZ, b.XYZ) && a.LWH.L == b.LWH.L && a.LWH.W == b.LWH.W &&
           a.LWH.H == b.LWH.H && a.CLR == b.CLR && a.VIS == b.VIS && SamePosition(a.ANG, b.ANG) &&
           a.FILL == b.FILL && a.Material == b.Material;
}

} // namespace

bool TBlockCache::Current(const std::vector<TBoxObject>& list, bool contour) const {
    if (!FValid || contour != FContour || list.size() != FSnapshot.size())
        return false;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!SameDrawing(list[i], FSnapshot[i]))
            return false;
    }
    return true;
}

// One corner of a face in the vertex buffer.
struct FaceVertex {
    float position[3];
    float normal[3];
    float tex[2];
    uint8_t color[4];
};

// One corner of a block's outline in the edge buffer, lit with the normal the block's faces
// leave current.
struct EdgeVertex {
    float position[3];
    float normal[3];
};

// The outlines and the faces go into vertex buffers, each block placed on the CPU. Drawn block
// by block, each block switched the texture, the matrix and the line smoothing twice, and the
// driver paid for every switch; here nothing switches within a pass.
void TBlockCache::Build(const std::vector<TBoxObject>& list, bool contour,
                        const TextureOf& textureOf) {
    FOutlined.clear();
    if (contour)
        UploadEdges(list);
    FEdgesChosen = false;
    FEdgeIndexCount = 0;
    UploadFaces(list, textureOf);
    FSnapshot = list;
    FContour = contour;
    FValid = true;
    FSorted = false;
    ++FBuilds;
}

// The eight corners of every visible block's outline.
void TBlockCache::UploadEdges(const std::vector<TBoxObject>& list) {
    std::vector<EdgeVertex> corners;
    for (const TBoxObject& block : list) {
        if (!block.VIS)
            continue;
        const BlockPlacement place(block);
        const Point normal = place.Direction(0, 1, 0);
        FOutlined.push_back({place, block.LWH, uint32_t(corners.size())});
        for (int c = 0; c < 8; ++c) {
            const float corner[3] = {c & 1 ? block.LWH.L : 0, c & 2 ? block.LWH.W : 0,
                                     c & 4 ? block.LWH.H : 0};
            EdgeVertex v;
            const Point p = place.Point(corner);
            std::copy(p.begin(), p.end(), v.position);
            std::copy(normal.begin(), normal.end(), v.normal);
            corners.push_back(v);
        }
        FLastEdgeNormal = normal;
    }
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    if (FEdgeBuffer == 0) {
        gl->glGenBuffers(1, &FEdgeBuffer);
        gl->glGenBuffers(1, &FEdgeIndexBuffer);
    }
    gl->glBindBuffer(GL_ARRAY_BUFFER, FEdgeBuffer);
    gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(EdgeVertex)),
                     corners.data(), GL_STATIC_DRAW);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// The edges beside a face the eye sees, as pairs of corners. The choice is made again each
// frame but uploaded only when a block shows the eye other faces than before.
void TBlockCache::ChooseEdges(const Point& eye) {
    std::vector<uint8_t> seen(FOutlined.size());
    for (size_t i = 0; i < FOutlined.size(); ++i)
        seen[i] = FacesTowards(FOutlined[i].extent, FOutlined[i].place, eye);
    if (FEdgesChosen && seen == FFacesSeen)
        return;
    // The corner numbers (bit 0: x = L, bit 1: y = W, bit 2: z = H) of the edges in the order
    // BlockEdges gives them, from the same ends.
    static const uint8_t ends[12][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7},
                                        {7, 6}, {6, 4}, {0, 4}, {2, 6}, {1, 5}, {3, 7}};
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < FOutlined.size(); ++i) {
        for (int e = 0; e < 12; ++e) {
            if (!EdgeSeen(e, seen[i]))
                continue;
            indices.push_back(FOutlined[i].firstCorner + ends[e][0]);
            indices.push_back(FOutlined[i].firstCorner + ends[e][1]);
        }
    }
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, FEdgeIndexBuffer);
    gl->glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_DYNAMIC_DRAW);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    FEdgeIndexCount = indices.size();
    FFacesSeen = std::move(seen);
    FEdgesChosen = true;
}

// Smoothed lines of width 2 in the outline colour; smoothing, the colour and the last block's
// normal stay current afterwards, as drawing block by block leaves them.
void TBlockCache::DrawEdges(TFaceShading* shading) {
    if (FOutlined.empty())
        return;
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(2);
    SetColor(OutlineColor);
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    gl->glBindBuffer(GL_ARRAY_BUFFER, FEdgeBuffer);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, FEdgeIndexBuffer);
    const GLsizei stride = sizeof(EdgeVertex);
    glVertexPointer(3, GL_FLOAT, stride, reinterpret_cast<void*>(offsetof(EdgeVertex, position)));
    glNormalPointer(GL_FLOAT, stride, reinterpret_cast<void*>(offsetof(EdgeVertex, normal)));
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    if (shading)
        shading->Bind(false);
    glDrawElements(GL_LINES, GLsizei(FEdgeIndexCount), GL_UNSIGNED_INT, nullptr);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glNormal3fv(FLastEdgeNormal.data());
}

// The faces of the visible filled blocks into the vertex buffer, grouped by texture in the
// order the textures first appear. A mirrored block's corners are given in the reverse order,
// so its faces wind counter-clockwise seen from outside as every other's.
void TBlockCache::UploadFaces(const std::vector<TBoxObject>& list, const TextureOf& textureOf) {
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    std::vector<FaceVertex> vertices;
    FGroups.clear();
    Point low{}, high{};
    bool any = false;
    for (size_t index = 0; index < list.size(); ++index) {
        const TBoxObject& block = list[index];
        if (!block.VIS || !block.FILL)
            continue;
        const GLuint texture = textureOf(block.Material);
        auto group = std::find_if(FGroups.begin(), FGroups.end(),
                                  [&](const Group& g) { return g.texture == texture; });
        if (group == FGroups.end())
            group = FGroups.insert(FGroups.end(), Group{texture, {}});
        const BlockPlacement place(block);
        const bool mirrored = IsMirrored(block.LWH);
        const uint8_t color[4] = {uint8_t(block.CLR), uint8_t(block.CLR >> 8),
                                  uint8_t(block.CLR >> 16), 255};
        Placed placed{int(index), {}, uint32_t(vertices.size()), 24};
        for (const BlockFace& f : BlockFaces(block.LWH.L, block.LWH.W, block.LWH.H)) {
            const Point normal = place.Direction(f.nx, f.ny, f.nz);
            for (int k = 0; k < 4; ++k) {
                const int i = mirrored ? 3 - k : k;
                const Point p = place.Point(f.v[i]);
                FaceVertex v;
                std::copy(p.begin(), p.end(), v.position);
                std::copy(normal.begin(), normal.end(), v.normal);
                std::copy(FaceTexCoords[i], FaceTexCoords[i] + 2, v.tex);
                std::copy(color, color + 4, v.color);
                vertices.push_back(v);
            }
        }
        const float centre[3] = {block.LWH.L / 2, block.LWH.W / 2, block.LWH.H / 2};
        placed.centre = place.Point(centre);
        for (int a = 0; a < 3; ++a) {
            low[a] = any ? std::min(low[a], placed.centre[a]) : placed.centre[a];
            high[a] = any ? std::max(high[a], placed.centre[a]) : placed.centre[a];
        }
        any = true;
        group->blocks.push_back(placed);
    }
    float radius2 = 0;
    for (int a = 0; a < 3; ++a) {
        FCentre[a] = (low[a] + high[a]) / 2;
        radius2 += (high[a] - low[a]) * (high[a] - low[a]) / 4;
    }
    FRadius = std::sqrt(radius2);
    if (FVertexBuffer == 0) {
        gl->glGenBuffers(1, &FVertexBuffer);
        gl->glGenBuffers(1, &FIndexBuffer);
    }
    gl->glBindBuffer(GL_ARRAY_BUFFER, FVertexBuffer);
    gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(FaceVertex)),
                     vertices.data(), GL_STATIC_DRAW);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// The order is kept while the eye stays within a small angle of where it was sorted for, seen
// from the model: a stale order draws the same picture, only a little slower.
bool TBlockCache::NeedsSorting(const Point& eye) const {
    if (!FSorted)
        return true;
    float moved2 = 0, distance2 = 0;
    for (int a = 0; a < 3; ++a) {
        moved2 += (eye[a] - FSortedFor[a]) * (eye[a] - FSortedFor[a]);
        distance2 += (eye[a] - FCentre[a]) * (eye[a] - FCentre[a]);
    }
    const float tolerance = 0.02f * std::max(std::sqrt(distance2), FRadius);
    return moved2 > tolerance * tolerance;
}

// Each texture's blocks nearest first, as quads of indices into the vertex buffer.
void TBlockCache::SortFaces(const Point& eye) {
    std::vector<uint32_t> indices;
    for (Group& g : FGroups) {
        auto distance2 = [&](const Placed& b) {
            float d = 0;
            for (int a = 0; a < 3; ++a)
                d += (b.centre[a] - eye[a]) * (b.centre[a] - eye[a]);
            return d;
        };
        std::stable_sort(g.blocks.begin(), g.blocks.end(), [&](const Placed& a, const Placed& b) {
            return distance2(a) < distance2(b);
        });
        g.firstIndex = indices.size();
        for (const Placed& b : g.blocks)
            for (uint32_t v = 0; v < b.vertexCount; ++v)
                indices.push_back(b.firstVertex + v);
        g.indexCount = indices.size() - g.firstIndex;
    }
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, FIndexBuffer);
    gl->glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_DYNAMIC_DRAW);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    FSortedFor = eye;
    FSorted = true;
    ++FSorts;
}

std::vector<int> TBlockCache::DrawOrder() const {
    std::vector<int> order;
    for (const Group& g : FGroups)
        for (const Placed& b : g.blocks)
            order.push_back(b.index);
    return order;
}

void TBlockCache::DrawFaces(TFaceShading* shading) {
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    gl->glBindBuffer(GL_ARRAY_BUFFER, FVertexBuffer);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, FIndexBuffer);
    const GLsizei stride = sizeof(FaceVertex);
    glVertexPointer(3, GL_FLOAT, stride, reinterpret_cast<void*>(offsetof(FaceVertex, position)));
    glNormalPointer(GL_FLOAT, stride, reinterpret_cast<void*>(offsetof(FaceVertex, normal)));
    glTexCoordPointer(2, GL_FLOAT, stride, reinterpret_cast<void*>(offsetof(FaceVertex, tex)));
    glColorPointer(4, GL_UNSIGNED_BYTE, stride,
                   reinterpret_cast<void*>(offsetof(FaceVertex, color)));
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (const Group& g : FGroups) {
        glBindTexture(GL_TEXTURE_2D, g.texture);
        if (shading)
            shading->Bind(g.texture != 0);
        glDrawElements(GL_QUADS, GLsizei(g.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(g.firstIndex * sizeof(uint32_t)));
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void TBlockCache::Draw(const std::vector<TBoxObject>& list, bool contour,
                       const TextureOf& textureOf, const Point& eye, TFaceShading* shading) {
    if (shading && !shading->Ready())
        shading = nullptr;
    if (!Current(list, contour))
        Build(list, contour, textureOf);
    if (NeedsSorting(eye))
        SortFaces(eye);
    if (!FOutlined.empty())
        ChooseEdges(eye);
    DrawFaces(shading);
    // After the faces, an outline passes where it lies level with a face, as it did when it
    // came before; the depth test throws out the outlines the faces hide before shading them.
    glDepthFunc(GL_LEQUAL);
    DrawEdges(shading);
    glDepthFunc(GL_LESS);
    if (shading)
        shading->Unbind();
}

void TBlockCache::Release() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    for (GLuint* buffer : {&FVertexBuffer, &FIndexBuffer, &FEdgeBuffer, &FEdgeIndexBuffer}) {
        if (*buffer != 0 && context)
            context->functions()->glDeleteBuffers(1, buffer);
        *buffer = 0;
    }
    FOutlined.clear();
    FFacesSeen.clear();
    FEdgesChosen = false;
    FEdgeIndexCount = 0;
    FGroups.clear();
    FValid = false;
    FSorted = false;
    FSnapshot.clear();
}
