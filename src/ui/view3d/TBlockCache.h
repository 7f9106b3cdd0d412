// The blocks of the model prepared once for drawing and drawn from there frame after frame:
// the outlines and the faces in vertex buffers, the faces grouped by texture. The cache
// is rebuilt when anything it shows changes: the blocks themselves (a new model, a block
// hidden or shown), the outline setting or the textures. The selection is not part of it: the
// scene draws the selected block again on top, so hovering never rebuilds. The change test
// compares the blocks with a copy taken at the last build, so no caller has to report its
// changes.
//
// The faces are drawn nearest block first, so the driver can drop most hidden pixels at the
// depth test before shading them; the order is worked out again when the eye has moved.
// Of each block's outline only the edges beside a face the eye sees are drawn: the others lie
// behind the block's own near faces, and the driver would rasterise them only to throw them
// away at the depth test.
//
// Each frame the blocks are also put through a coverage mask, nearest first, with the frame's
// own matrices: a block whose screen rectangle lies wholly on pixels already covered by nearer
// opaque blocks is left out, faces and outline, as is one wholly outside the view. Every pixel
// it would have drawn fails the depth test, so the picture and the depth buffer stay as they
// were.
#pragma once

#include "BlockDrawing.h"
#include "TCoverageMask.h"
#include "TFaceShading.h"
#include "model/TBoxObject.h"

#include <GL/gl.h>

#include <array>
#include <functional>
#include <vector>

class TBlockCache {
public:
    using TextureOf = std::function<GLuint(TMaterial)>;
    using Point = std::array<float, 3>;

    // Draws every visible block of list, from the prepared geometry when it is still current,
    // the faces ordered for an eye at eye (in the blocks' coordinates). Needs the scene's
    // context to be current.
    // shading, when given and ready, draws the faces and outlines with the scene's own
    // programs instead of the fixed-function pipeline.
    void Draw(const std::vector<TBoxObject>& list, bool contour, const TextureOf& textureOf,
              const Point& eye, TFaceShading* shading = nullptr);
    // Forgets the prepared geometry (textures reloaded, context recreated).
    void Invalidate() { FValid = false; }
    // Deletes the buffers; needs the context that made them.
    void Release();
    // How many times the geometry was prepared, for tests and the benchmark.
    int Builds() const { return FBuilds; }
    // How many times the faces were put in order for the eye.
    int Sorts() const { return FSorts; }
    // The indices in the list of the filled blocks in the order their faces are drawn.
    std::vector<int> DrawOrder() const;
    // How many outline edges the last frame drew.
    int EdgesDrawn() const;
    // Leaves hidden blocks out of each frame (the default), or draws every visible block.
    // Where the last test found few hidden blocks, the next frames draw every block until the
    // eye moves, the model changes or eight frames have passed.
    void SetCulling(bool Value) {
        FCulling = Value;
        FFramesUntilCull = 0;
    }
    // How many visible blocks the last frame left out, hidden behind nearer ones or outside
    // the view.
    int BlocksDropped() const { return FDropped; }
    // How many outline edges of the blocks it kept the last frame left out, hidden behind nearer
    // faces or outside the view.
    int EdgesDropped() const { return FEdgesDropped; }

private:
    // The faces of one block in the vertex buffer.
    struct Placed {
        int index;
        Point centre;
        uint32_t firstVertex;
        uint32_t vertexCount;
    };
    // The blocks of one texture, drawn together.
    struct Group {
        GLuint texture;
        std::vector<Placed> blocks;
        size_t firstIndex = 0;
        size_t indexCount = 0;
        // Its range in the index buffer of the blocks the last frame kept.
        size_t keptFirst = 0;
        size_t keptCount = 0;
    };

    // The corners of one block's outline in the edge buffer, and where the block lies, to
    // tell which of its faces the eye sees.
    struct Outlined {
        int index;
        BlockPlacement place;
        TProfile extent;
        uint32_t firstCorner;
        // Where its chosen edges lie in the edge index buffer.
        uint32_t firstEdgeIndex = 0;
        uint32_t edgeIndexCount = 0;
    };
    // A visible block as the culling sees it: a corner, the block's three edges from there and
    // its centre, in the blocks' coordinates.
    struct Box {
        int index;
        Point corner;
        Point edges[3];
        Point centre;
        bool filled;
        bool mirrored;
    };

    bool Current(const std::vector<TBoxObject>& list, bool contour) const;
    void Build(const std::vector<TBoxObject>& list, bool contour, const TextureOf& textureOf);
    void UploadEdges(const std::vector<TBoxObject>& list);
    void ChooseEdges(const Point& eye);
    void DrawEdges(TFaceShading* shading);
    void UploadFaces(const std::vector<TBoxObject>& list, const TextureOf& textureOf);
    bool NeedsSorting(const Point& eye) const;
    void SortFaces(const Point& eye);
    void DrawFaces(TFaceShading* shading);
    void CollectBoxes(const std::vector<TBoxObject>& list, bool contour);
    void Cull();
    void CullEdges(const double m[16], int width, int height);
    bool SegmentHidden(const double a[3], const double b[3]) const;
    bool RectangleHidden(double left, double bottom, double right, double top,
                         const TCoverageMask::Depths& depths, double reach) const;
    bool AnyDropped() const { return FDropped > 0 || FEdgesDropped > 0; }
    void CullWhereItPays(bool eyeMoved);
    void UploadKept();

    GLuint FEdgeBuffer = 0, FEdgeIndexBuffer = 0;
    std::vector<Outlined> FOutlined;
    // The corners of the outlines as uploaded, for the culling of hidden edges.
    std::vector<Point> FCorners;
    // The faces each outlined block showed the eye when its edges were last chosen.
    std::vector<uint8_t> FFacesSeen;
    size_t FEdgeIndexCount = 0;
    bool FEdgesChosen = false;
    // The normal the last block's outline was lit with, which the drawing leaves current.
    Point FLastEdgeNormal{};
    GLuint FVertexBuffer = 0, FIndexBuffer = 0;
    std::vector<Group> FGroups;
    Point FCentre{};
    float FRadius = 0;
    Point FSortedFor{};
    bool FSorted = false;
    bool FValid = false;
    bool FContour = false;
    std::vector<TBoxObject> FSnapshot;
    int FBuilds = 0;
    int FSorts = 0;
    // The visible blocks nearest first, as last sorted.
    std::vector<Box> FBoxes;
    // Of every block of the list, whether the last frame left it out.
    std::vector<uint8_t> FHidden;
    TCoverageMask FMask;
    bool FCulling = true;
    int FDropped = 0;
    // Of each chosen edge (a pair in FEdgeIndices), whether the last frame left it out.
    std::vector<uint8_t> FEdgeHidden;
    int FEdgesDropped = 0;
    int FFramesUntilCull = 0; // frames drawn whole before the next test
    size_t FEdgesDrawn = 0;
    // The index buffers as sorted and chosen, and of the blocks the last frame kept when it
    // left any out, uploaded again only when the kept blocks or the full buffers change.
    std::vector<uint32_t> FFaceIndices, FEdgeIndices;
    GLuint FKeptIndexBuffer = 0, FKeptEdgeIndexBuffer = 0;
    size_t FKeptEdgeCount = 0;
    std::vector<uint8_t> FHiddenUploaded, FEdgeHiddenUploaded;
    bool FKeptCurrent = false;
};
