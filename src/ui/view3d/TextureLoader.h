// Turns a picture file into an OpenGL texture of the current context: the file is read by
// the texture reader (which reports its problems), then uploaded with a full mipmap chain,
// modulated by the current colour so a block's colour tints its texture.
#pragma once

#include "view3d/TextureReader.h"

#include <GL/gl.h>

// Reads FileName by its extension and makes a texture of it into Texture; false (Texture
// unchanged, after a message) when the file could not be read or made into a texture.
bool LoadTextureFile(const QString& FileName, GLuint& Texture, bool LoadFromRes);
// Makes a texture of width × height pixels, RGBA or RGB, rows bottom first; returns its name,
// 0 (nothing made) when the driver refuses the pixels.
GLuint MakeTexture(const TextureImage& Image);
