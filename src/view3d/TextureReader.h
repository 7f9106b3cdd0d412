// Reads the pictures the 3D scene uses as surface textures: uncompressed 24-bit Windows
// bitmaps, JPEG and uncompressed true-colour Targa files, from a file or from a resource of
// the program. Every problem is reported through the message sink and the read fails.
// Sizes are checked against the length of the file before anything is read or allocated, so
// a hostile or truncated picture cannot crash, hang or exhaust memory.
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// Decoded texture pixels, bottom row first as OpenGL expects them.
struct TextureImage {
    int Width = 0;
    int Height = 0;
    bool RGBA = false; // four bytes per pixel (red, green, blue, alpha), else three (RGB)
    QByteArray Data;
};

enum class TextureKind { None, Bmp, Jpg, Tga };

// The reader for a file name: its last four characters, without regard to case, must be
// ".BMP", ".JPG" or ".TGA".
TextureKind TextureKindOf(const QString& FileName);

// Reads FileName (or, with LoadFromRes, the program resource named after the part of
// FileName before its first '.') with the reader its extension names. False, with no
// message, for any other extension; false after a message for a broken picture.
bool ReadTextureFile(const QString& FileName, bool LoadFromRes, TextureImage& Image);

// The readers themselves, over an open device; Name is the file name the messages quote.
bool ReadBmp(QIODevice& In, const QString& Name, bool FromRes, TextureImage& Image);
bool ReadJpg(QIODevice& In, const QString& Name, bool FromRes, TextureImage& Image);
bool ReadTga(QIODevice& In, const QString& Name, bool FromRes, TextureImage& Image);

// The resource path of a texture: ":/<Type>/<name before the first '.'>".
QString TextureResourcePath(const QString& FileName, const QString& Type);
