// Draws one block of the 3D model with the fixed-function pipeline: its outline, then its
// six textured faces tinted by its colour, at its corner and rotation.
#pragma once

#include "model/TBoxObject.h"

#include <GL/gl.h>

// The outline colour of every block (0x00BBGGRR).
constexpr uint32_t OutlineColor = 0x242424;

// Sets the current colour from 0x00BBGGRR, opaque.
void SetColor(uint32_t color);
// Draws block with the given colour; contour adds the 12 edges (leaving line smoothing on);
// texture 0 draws colour only. The faces wind counter-clockwise seen from outside, so back-face
// culling leaves the picture of a closed block as it is.
void DrawBlock(const TBoxObject& block, uint32_t color, bool contour, GLuint texture);
