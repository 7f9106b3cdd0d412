#include "TBlockCache.h"

#include "BlockDrawing.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Puts data into buffer (made on first use) at target and unbinds it. Needs the scene's
// context to be current.
template <typename T>
void Upload(GLuint& buffer, GLenum target, const std::vector<T>& data, GLenum usage) {
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    if (buffer == 0)
        gl->glGenBuffers(1, &buffer);
    gl->glBindBuffer(target, buffer);
    gl->glBufferData(target, GLsizeiptr(data.size() * sizeof(T)), data.data(), usage);
    gl->glBindBuffer(target, 0);
}

bool SamePosition(const TPosition& a, const TPosition& b) {
    return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

// Everything of a block that shows in the prepared geometry; the selection mark does not.
bool SameDrawing(const TBoxObject& a, const TBoxObject& b) {
    return SamePosition(a.XYZ, b.XYZ) && a.LWH.L == b.LWH.L && a.LWH.W == b.LWH.W &&
           a.LWH.H == b.LWH.H && a.CLR == b.CLR && a.VIS == b.VIS && SamePosition(a.ANG, b.ANG) &&
           a.FILL == b.FILL && a.Material == b.Material;
}

// How far a block's drawing can reach beyond its corners on the screen, in pixels: the
// outline is 2 pixels wide and smoothed.
constexpr double OutlineReach = 2;
// Blocks smaller than this on the screen, in pixels, cover too little to be worth marking.
constexpr double SmallestCover = 4;
// A face smaller than this on the screen, in square pixels, is nearly edge-on: its plane's
// slopes are too uncertain to bound depths with.
constexpr double SmallestFace = 1;
// The corners of each face of a block (bit 0: the L end, bit 1: the W end, bit 2: the H end),
// counter-clockwise seen from outside, as BlockFaces gives them.
constexpr int FaceCorners[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {1, 3, 7, 5},
                                   {0, 4, 6, 2}, {0, 1, 5, 4}, {2, 6, 7, 3}};

// The planes of the block's faces towards the eye, from its corners on the screen (x, y and
// depth); none when a face towards the eye is too nearly edge-on to give its plane.
void FacePlanes(const double corner[8][3], bool mirrored, TCoverageMask::Depths& depths) {
    depths.planes = 0;
    for (const auto& face : FaceCorners) {
        const double* q[4] = {corner[face[0]], corner[face[1]], corner[face[2]], corner[face[3]]};
        // Twice the signed areas of the face's two triangles; positive towards the eye, as the
        // driver's culling of faces turned away sees it.
        auto doubleArea = [](const double* a, const double* b, const double* c) {
            return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
        };
        double first = doubleArea(q[0], q[1], q[2]), second = doubleArea(q[0], q[2], q[3]);
        if (mirrored)
            first = -first, second = -second;
        if (first + second < -1e-3)
            continue;
        if (first + second < 2 * SmallestFace || depths.planes == 3) {
            depths.planes = 0;
            return;
        }
        const double* a = q[0];
        const double* b = first >= second ? q[1] : q[2];
        const double* c = first >= second ? q[2] : q[3];
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double nx = u[1] * v[2] - u[2] * v[1], ny = u[2] * v[0] - u[0] * v[2];
        const double nz = u[0] * v[1] - u[1] * v[0];
        double* plane = depths.plane[depths.planes++];
        plane[0] = -nx / nz;
        plane[1] = -ny / nz;
        plane[2] = a[2] - plane[0] * a[0] - plane[1] * a[1];
    }
}

// One point of the frame: the column-major matrix m times (p, w).
std::array<double, 4> Transform(const double m[16], const std::array<float, 3>& p, double w) {
    std::array<double, 4> out;
    for (int row = 0; row < 4; ++row)
        out[row] = m[row] * p[0] + m[4 + row] * p[1] + m[8 + row] * p[2] + m[12 + row] * w;
    return out;
}

// Where a point the frame's matrices took to clip coordinates lands in the window (x, y and
// depth); false when it lies at or behind the near plane, where the driver clips.
bool InWindow(const std::array<double, 4>& v, int width, int height, double window[3]) {
    if (v[3] <= 0 || v[2] <= -v[3] * (1 - 1e-6))
        return false;
    window[0] = (v[0] / v[3] + 1) * 0.5 * width;
    window[1] = (v[1] / v[3] + 1) * 0.5 * height;
    window[2] = v[2] / v[3];
    return true;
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
    FEdgesDrawn = 0;
    UploadFaces(list, textureOf);
    CollectBoxes(list, contour);
    FSnapshot = list;
    FContour = contour;
    FValid = true;
    FSorted = false;
    ++FBuilds;
}

// The eight corners of every visible block's outline.
void TBlockCache::UploadEdges(const std::vector<TBoxObject>& list) {
    std::vector<EdgeVertex> corners;
    FCorners.clear();
    for (size_t index = 0; index < list.size(); ++index) {
        const TBoxObject& block = list[index];
        if (!block.VIS)
            continue;
        const BlockPlacement place(block);
        const Point normal = place.Direction(0, 1, 0);
        FOutlined.push_back({int(index), place, block.LWH, uint32_t(corners.size())});
        for (int c = 0; c < 8; ++c) {
            const float corner[3] = {c & 1 ? block.LWH.L : 0, c & 2 ? block.LWH.W : 0,
                                     c & 4 ? block.LWH.H : 0};
            EdgeVertex v;
            const Point p = place.Point(corner);
            std::copy(p.begin(), p.end(), v.position);
            std::copy(normal.begin(), normal.end(), v.normal);
            corners.push_back(v);
            FCorners.push_back(p);
        }
        FLastEdgeNormal = normal;
    }
    Upload(FEdgeBuffer, GL_ARRAY_BUFFER, corners, GL_STATIC_DRAW);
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
        FOutlined[i].firstEdgeIndex = uint32_t(indices.size());
        for (int e = 0; e < 12; ++e) {
            if (!EdgeSeen(e, seen[i]))
                continue;
            indices.push_back(FOutlined[i].firstCorner + ends[e][0]);
            indices.push_back(FOutlined[i].firstCorner + ends[e][1]);
        }
        FOutlined[i].edgeIndexCount = uint32_t(indices.size()) - FOutlined[i].firstEdgeIndex;
    }
    Upload(FEdgeIndexBuffer, GL_ELEMENT_ARRAY_BUFFER, indices, GL_DYNAMIC_DRAW);
    FEdgeIndexCount = indices.size();
    FEdgeIndices = std::move(indices);
    FKeptCurrent = false;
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
    FEdgesDrawn = AnyDropped() ? FKeptEdgeCount : FEdgeIndexCount;
    if (AnyDropped())
        gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, FKeptEdgeIndexBuffer);
    if (FEdgesDrawn > 0)
        glDrawElements(GL_LINES, GLsizei(FEdgesDrawn), GL_UNSIGNED_INT, nullptr);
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
    Upload(FVertexBuffer, GL_ARRAY_BUFFER, vertices, GL_STATIC_DRAW);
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
    auto boxDistance2 = [&](const Box& b) {
        float d = 0;
        for (int a = 0; a < 3; ++a)
            d += (b.centre[a] - eye[a]) * (b.centre[a] - eye[a]);
        return d;
    };
    std::stable_sort(FBoxes.begin(), FBoxes.end(),
                     [&](const Box& a, const Box& b) { return boxDistance2(a) < boxDistance2(b); });
    FFaceIndices = indices;
    FKeptCurrent = false;
    Upload(FIndexBuffer, GL_ELEMENT_ARRAY_BUFFER, indices, GL_DYNAMIC_DRAW);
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
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, FDropped > 0 ? FKeptIndexBuffer : FIndexBuffer);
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
        const size_t first = FDropped > 0 ? g.keptFirst : g.firstIndex;
        const size_t count = FDropped > 0 ? g.keptCount : g.indexCount;
        if (count == 0)
            continue;
        glBindTexture(GL_TEXTURE_2D, g.texture);
        if (shading)
            shading->Bind(g.texture != 0);
        glDrawElements(GL_QUADS, GLsizei(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(first * sizeof(uint32_t)));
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
    const bool eyeMoved = NeedsSorting(eye);
    if (eyeMoved)
        SortFaces(eye);
    if (!FOutlined.empty())
        ChooseEdges(eye);
    CullWhereItPays(eyeMoved);
    if (AnyDropped())
        UploadKept();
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
    for (GLuint* buffer : {&FVertexBuffer, &FIndexBuffer, &FEdgeBuffer, &FEdgeIndexBuffer,
                           &FKeptIndexBuffer, &FKeptEdgeIndexBuffer}) {
        if (*buffer != 0 && context)
            context->functions()->glDeleteBuffers(1, buffer);
        *buffer = 0;
    }
    FOutlined.clear();
    FFacesSeen.clear();
    FEdgesChosen = false;
    FEdgeIndexCount = 0;
    FEdgesDrawn = 0;
    FGroups.clear();
    FBoxes.clear();
    FHidden.clear();
    FDropped = 0;
    FEdgeHidden.clear();
    FEdgesDropped = 0;
    FCorners.clear();
    FFaceIndices.clear();
    FEdgeIndices.clear();
    FHiddenUploaded.clear();
    FKeptCurrent = false;
    FValid = false;
    FSorted = false;
    FSnapshot.clear();
}

int TBlockCache::EdgesDrawn() const {
    return int(FEdgesDrawn / 2);
}

// The index buffers of the kept blocks' faces, group by group in the sorted order, and of their
// outline edges.
void TBlockCache::UploadKept() {
    if (FKeptCurrent && FHidden == FHiddenUploaded && FEdgeHidden == FEdgeHiddenUploaded)
        return;
    std::vector<uint32_t> faces;
    faces.reserve(FFaceIndices.size());
    for (Group& g : FGroups) {
        g.keptFirst = faces.size();
        size_t first = g.firstIndex;
        for (const Placed& b : g.blocks) {
            if (!FHidden[size_t(b.index)])
                faces.insert(faces.end(), FFaceIndices.begin() + ptrdiff_t(first),
                             FFaceIndices.begin() + ptrdiff_t(first + b.vertexCount));
            first += b.vertexCount;
        }
        g.keptCount = faces.size() - g.keptFirst;
    }
    std::vector<uint32_t> edges;
    for (const Outlined& o : FOutlined) {
        if (FHidden[size_t(o.index)] || o.firstEdgeIndex + o.edgeIndexCount > FEdgeIndices.size())
            continue;
        for (uint32_t k = o.firstEdgeIndex; k < o.firstEdgeIndex + o.edgeIndexCount; k += 2) {
            if (k / 2 < FEdgeHidden.size() && FEdgeHidden[k / 2])
                continue;
            edges.push_back(FEdgeIndices[k]);
            edges.push_back(FEdgeIndices[k + 1]);
        }
    }
    Upload(FKeptIndexBuffer, GL_ELEMENT_ARRAY_BUFFER, faces, GL_DYNAMIC_DRAW);
    Upload(FKeptEdgeIndexBuffer, GL_ELEMENT_ARRAY_BUFFER, edges, GL_DYNAMIC_DRAW);
    FKeptEdgeCount = edges.size();
    FHiddenUploaded = FHidden;
    FEdgeHiddenUploaded = FEdgeHidden;
    FKeptCurrent = true;
}

// Every block that draws anything: its faces when filled, its outline when outlines are on.
void TBlockCache::CollectBoxes(const std::vector<TBoxObject>& list, bool contour) {
    FBoxes.clear();
    for (size_t index = 0; index < list.size(); ++index) {
        const TBoxObject& block = list[index];
        if (!block.VIS || !(block.FILL || contour))
            continue;
        const BlockPlacement place(block);
        const float origin[3] = {0, 0, 0};
        const float centre[3] = {block.LWH.L / 2, block.LWH.W / 2, block.LWH.H / 2};
        FBoxes.push_back({int(index),
                          place.Point(origin),
                          {place.Direction(block.LWH.L, 0, 0), place.Direction(0, block.LWH.W, 0),
                           place.Direction(0, 0, block.LWH.H)},
                          place.Point(centre),
                          block.FILL,
                          IsMirrored(block.LWH)});
    }
    FHidden.assign(list.size(), 0);
    FDropped = 0;
    FEdgeHidden.clear();
    FEdgesDropped = 0;
    FKeptCurrent = false;
}

// Leaving hidden blocks out pays where nearer blocks hide many; testing costs about as much
// as drawing the few it finds where they hide few, even with the outline edges it leaves out
// besides (the whole largest default box: 16 blocks of 192, 247 edges of 1 566, and the frame
// no quicker). So where the last test left out fewer than one block in ten, the frames after
// it draw every block until the eye moves, the model changes or eight frames have passed. The
// picture is the same either way.
void TBlockCache::CullWhereItPays(bool eyeMoved) {
    if (!FCulling) {
        FDropped = 0;
        FEdgesDropped = 0;
        return;
    }
    if (eyeMoved || FFramesUntilCull == 0) {
        Cull();
        FFramesUntilCull = FDropped * 10 < int(FBoxes.size()) ? 7 : 0;
        return;
    }
    --FFramesUntilCull;
    FDropped = 0;
    FEdgesDropped = 0;
}

// The blocks nearest first against the mask of what the blocks before them covered. The
// matrices are the frame's own, read from the context, so nothing depends on how the eye got
// where it is. A block with a corner at or behind the near plane is clipped by the driver and
// its corners do not project: it is kept, and covers nothing. Only filled blocks cover: the
// scene draws every face opaque (no blending, no alpha test), outlines alone cover nothing.
void TBlockCache::Cull() {
    GLfloat modelView[16], projection[16];
    GLint viewport[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    double m[16];
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += double(projection[k * 4 + row]) * modelView[col * 4 + k];
            m[col * 4 + row] = sum;
        }
    const int width = viewport[2], height = viewport[3];
    FMask.Reset(width, height);
    std::fill(FHidden.begin(), FHidden.end(), 0);
    FDropped = 0;
    for (const Box& box : FBoxes) {
        const std::array<double, 4> origin = Transform(m, box.corner, 1);
        std::array<double, 4> edge[3];
        for (int a = 0; a < 3; ++a)
            edge[a] = Transform(m, box.edges[a], 0);
        TCoverageMask::ScreenPoint points[8];
        double corner[8][3];
        bool clipped = false;
        for (int c = 0; c < 8 && !clipped; ++c) {
            std::array<double, 4> v = origin;
            for (int a = 0; a < 3; ++a)
                if (c >> a & 1)
                    for (int k = 0; k < 4; ++k)
                        v[k] += edge[a][k];
            if (!InWindow(v, width, height, corner[c])) {
                clipped = true;
                break;
            }
            points[c] = {corner[c][0], corner[c][1]};
        }
        if (clipped)
            continue;
        double left = corner[0][0], right = left, bottom = corner[0][1], top = bottom;
        TCoverageMask::Depths depths;
        depths.nearest = depths.farthest = corner[0][2];
        for (int c = 1; c < 8; ++c) {
            left = std::min(left, corner[c][0]), right = std::max(right, corner[c][0]);
            bottom = std::min(bottom, corner[c][1]), top = std::max(top, corner[c][1]);
            depths.nearest = std::min(depths.nearest, corner[c][2]);
            depths.farthest = std::max(depths.farthest, corner[c][2]);
        }
        FacePlanes(corner, box.mirrored, depths);
        // The outline's pixels lie within its reach of the surface, and each pixel's centre
        // half a pixel from the point it shows.
        if (RectangleHidden(left, bottom, right, top, depths, OutlineReach + 1)) {
            FHidden[size_t(box.index)] = 1;
            ++FDropped;
            continue;
        }
        if (box.filled && right - left >= SmallestCover && top - bottom >= SmallestCover)
            FMask.Cover(points, 8, depths);
    }
    CullEdges(m, width, height);
}

// The chosen edges of the kept blocks against the whole mask. Only kept blocks cover, and every
// face goes before the outlines, so an edge whose pixels all lie on pixels covered nearer than
// the edge fails the depth test everywhere; one wholly outside the view draws nothing either.
// A block's own faces never hide its edges: they lie on them.
void TBlockCache::CullEdges(const double m[16], int width, int height) {
    FEdgeHidden.assign(FEdgeIndices.size() / 2, 0);
    FEdgesDropped = 0;
    for (const Outlined& o : FOutlined) {
        if (FHidden[size_t(o.index)] || o.firstEdgeIndex + o.edgeIndexCount > FEdgeIndices.size())
            continue;
        double screen[8][3];
        bool projected[8];
        // An edge with a corner the driver clips at the near plane is kept.
        for (int c = 0; c < 8; ++c)
            projected[c] =
                InWindow(Transform(m, FCorners[o.firstCorner + c], 1), width, height, screen[c]);
        for (uint32_t k = o.firstEdgeIndex; k < o.firstEdgeIndex + o.edgeIndexCount; k += 2) {
            const uint32_t a = FEdgeIndices[k] - o.firstCorner,
                           b = FEdgeIndices[k + 1] - o.firstCorner;
            if (projected[a] && projected[b] && SegmentHidden(screen[a], screen[b])) {
                FEdgeHidden[k / 2] = 1;
                ++FEdgesDropped;
            }
        }
    }
}

// Whether every pixel a smoothed outline segment from a to b (window x, y and depth) draws is
// covered nearer than the segment, or lies outside the view. The segment is judged in pieces, so
// a slanting one is not judged by the whole rectangle around it. The depth along the segment is
// linear in the window, and the pixels beside a piece reach a little past its ends.
bool TBlockCache::SegmentHidden(const double a[3], const double b[3]) const {
    constexpr double PieceLength = 16;
    constexpr int MostPieces = 512;
    const double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    const double length = std::hypot(dx, dy);
    // A segment too long on the screen to judge (or not a number) is kept.
    const double count = std::ceil(length / PieceLength);
    if (!(count <= MostPieces))
        return false;
    const int pieces = std::max(1, int(count));
    const double slope = length > 0 ? std::abs(dz) / length : 0;
    for (int i = 0; i < pieces; ++i) {
        const double t0 = double(i) / pieces, t1 = double(i + 1) / pieces;
        const double xa = a[0] + dx * t0, xb = a[0] + dx * t1;
        const double ya = a[1] + dy * t0, yb = a[1] + dy * t1;
        TCoverageMask::Depths depths;
        depths.nearest = depths.farthest =
            std::min(a[2] + dz * t0, a[2] + dz * t1) - slope * (OutlineReach + 1);
        if (!RectangleHidden(std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb),
                             depths, 0))
            return false;
    }
    return true;
}

// Whether everything a drawing within left..right × bottom..top (window coordinates) puts on the
// screen, its outline's reach around it included, lies under nearer cover or outside the view.
bool TBlockCache::RectangleHidden(double left, double bottom, double right, double top,
                                  const TCoverageMask::Depths& depths, double reach) const {
    const int width = FMask.Width(), height = FMask.Height();
    const double x0 = std::floor(left - OutlineReach), x1 = std::floor(right + OutlineReach);
    const double y0 = std::floor(bottom - OutlineReach), y1 = std::floor(top + OutlineReach);
    if (x1 < 0 || y1 < 0 || x0 >= width || y0 >= height)
        return true;
    return FMask.Hides(int(std::max(x0, 0.0)), int(std::max(y0, 0.0)),
                       int(std::min(x1, width - 1.0)), int(std::min(y1, height - 1.0)), depths,
                       reach);
}
