#include "TextureLoader.h"

#include "model/MessageSink.h"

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
    const GLint failed = Image.RGBA
                             ? gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, Image.Width, Image.Height,
                                                 GL_RGBA, GL_UNSIGNED_BYTE, Image.Data.constData())
                             : gluBuild2DMipmaps(GL_TEXTURE_2D, 3, Image.Width, Image.Height,
                                                 GL_RGB, GL_UNSIGNED_BYTE, Image.Data.constData());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (failed) {
        // A texture without pixels would sample black in the scene's own shading; none at all
        // leaves the blocks their plain colour.
        glDeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

bool LoadTextureFile(const QString& FileName, GLuint& Texture, bool LoadFromRes) {
    TextureImage image;
    if (!ReadTextureFile(FileName, LoadFromRes, image))
        return false;
    const GLuint texture = MakeTexture(image);
    if (texture == 0) {
        MessageSink::Show(QStringLiteral("Ошибка"),
                          QStringLiteral("Не удалось создать текстуру из файла ") + FileName,
                          MessageIcon::Error);
        return false;
    }
    Texture = texture;
    return true;
}
