#include "TextureLoader.h"

#include <GL/glu.h>

GLuint MakeTexture(const TextureImage& Image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Rows are packed: a bitmap whose rows carried padding shows skewed, but nothing is read
    // beyond the pixels handed over.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (Image.RGBA)
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, Image.Width, Image.Height, GL_RGBA,
                          GL_UNSIGNED_BYTE, Image.Data.constData());
    else
        gluBuild2DMipmaps(GL_TEXTURE_2D, 3, Image.Width, Image.Height, GL_RGB, GL_UNSIGNED_BYTE,
                          Image.Data.constData());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return texture;
}

bool LoadTextureFile(const QString& FileName, GLuint& Texture, bool LoadFromRes) {
    TextureImage image;
    if (!ReadTextureFile(FileName, LoadFromRes, image))
        return false;
    Texture = MakeTexture(image);
    return true;
}
