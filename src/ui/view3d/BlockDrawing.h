// Draws one block of the 3D model with the fixed-function pipeline: its outline, then its
// six textured faces tinted by its colour, at its corner and rotation. The block's geometry
// (faces, edges, where its corner and rotation place a point) is shared with the cached
// drawing of the whole model, so both draw the same thing.
#pragma once

#include "model/TBoxObject.h"

#include <GL/gl.h>

#include <array>

// The outline colour of every block (0x00BBGGRR).
constexpr uint32_t OutlineColor = 0x242424;

// One face of a block: its outward normal (for a block of positive extents) and four corners
// taking the texture's corners (0,0), (0,1), (1,1), (1,0) in turn, counter-clockwise seen
// from outside.
struct BlockFace {
    float nx, ny, nz;
    float v[4][3];
};
extern const float FaceTexCoords[4][2];

// The six faces of an L × W × H block at the origin: bottom, top, x = L, x = 0, y = 0, y = W.
std::array<BlockFace, 6> BlockFaces(float L, float W, float H);
// The 12 edges of the block as 24 line-segment ends.
std::array<std::array<float, 3>, 24> BlockEdges(float L, float W, float H);
// A block of an odd number of negative extents is mirrored: its faces wind the other way.
bool IsMirrored(const TProfile& extent);
// The two faces (indices into BlockFaces) that meet at each edge of BlockEdges.
extern const int EdgeFaces[12][2];

// Where a block's corner and rotations (X, then Y, then Z, as glRotate applies them) take
// points and directions of the block's own frame.
class BlockPlacement {
public:
    explicit BlockPlacement(const TBoxObject& block);
    std::array<float, 3> Point(const float p[3]) const;
    std::array<float, 3> Direction(float x, float y, float z) const;
    // Where a point given where Point puts things lies in the block's own frame.
    std::array<double, 3> Local(const std::array<float, 3>& p) const;

private:
    double m[3][3];
    double t[3];
};

// The faces of a block of extent (bit i for face i of BlockFaces) an eye at eye, in the coordinates
// the block is placed in, sees from their outer side or edge-on; all six when the eye is inside the
// block, where none is seen from outside.
uint8_t FacesTowards(const TProfile& extent, const BlockPlacement& place,
                     const std::array<float, 3>& eye);
// Whether edge (index into BlockEdges) can show: a face beside it is seen. An edge between two
// faces turned away lies behind the block's own near faces.
inline bool EdgeSeen(int edge, uint8_t faces) {
    return (faces >> EdgeFaces[edge][0] & 1) || (faces >> EdgeFaces[edge][1] & 1);
}

// Sets the current colour from 0x00BBGGRR, opaque.
void SetColor(uint32_t color);
// Draws block with the given colour; contour adds the 12 edges (leaving line smoothing on);
// texture 0 draws colour only. The faces wind counter-clockwise seen from outside, so back-face
// culling leaves the picture of a closed block as it is.
void DrawBlock(const TBoxObject& block, uint32_t color, bool contour, GLuint texture);
