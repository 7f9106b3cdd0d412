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
#pragma once

#include "BlockDrawing.h"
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
    int EdgesDrawn() const { return int(FEdgeIndexCount / 2); }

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
    };

    // The corners of one block's outline in the edge buffer, and where the block lies, to
    // tell which of its faces the eye sees.
    struct Outlined {
        BlockPlacement place;
        TProfile extent;
        uint32_t firstCorner;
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

    GLuint FEdgeBuffer = 0, FEdgeIndexBuffer = 0;
    std::vector<Outlined> FOutlined;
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
};
