/*
 * Turns a texture file or resource into a TextureImage of tightly packed bytes. ReadTextureFile
 * picks a reader from the extension, builds the resource path when asked, opens the device and
 * reports open failures itself. ReadBmp and ReadTga parse little-endian headers and read raw
 * pixels, while ReadJpg leaves decoding to Qt's image reader. Sizes taken from a file go through
 * ReadExact and Skip, which check them against the bytes left before allocating or seeking. Each
 * failure shows one error message and returns false.
 */
#include "TextureReader.h"

#include "model/MessageSink.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

namespace {

// No texture of the program comes near this; a larger claim is a broken file.
constexpr qint64 MaxTextureBytes = qint64(1) << 30;

void Complain(const QString& caption, const QString& text) {
    MessageSink::Show(caption, text, MessageIcon::Error);
}

qint64 Remaining(const QIODevice& In) {
    return In.size() - In.pos();
}

// Reads exactly n bytes, refusing before allocating when the device holds fewer.
bool ReadExact(QIODevice& In, qint64 n, QByteArray& out) {
    // A count is refused when negative, beyond what is left, or over MaxTextureBytes (2^30 bytes);
    // a short read still fails the size check below.
    if (n < 0 || n > Remaining(In) || n > MaxTextureBytes)
        return false;
    out = In.read(n);
    return out.size() == n;
}

bool Skip(QIODevice& In, qint64 n) {
    if (n < 0 || n > Remaining(In))
        return false;
    // Refuses to seek past the end, so a claimed palette larger than the file fails here.
    return In.seek(In.pos() + n);
}

// Swaps the first and third byte of each of count pixels of the given size.
void SwapRedBlue(QByteArray& data, qint64 count, int pixelBytes) {
    char* p = data.data();
    // BMP and TGA store pixels blue first, so swapping bytes 0 and 2 gives red first. p steps by
    // pixelBytes, so any bytes after the third in a pixel stay untouched.
    for (qint64 i = 0; i < count; ++i, p += pixelBytes)
        std::swap(p[0], p[2]);
}

const QString BmpUnit = QStringLiteral("BMP Unit");
const QString TgaFileError = QStringLiteral("TGA File Error");

namespace bmp {

// A 14-byte file header followed by a 40-byte info header; the fields below are read at their
// offsets within these 54 bytes.
constexpr int HeaderBytes = 14 + 40;

} // namespace bmp

namespace tga {

constexpr int HeaderBytes = 18;
constexpr int UncompressedTrueColour = 2;

QString CouldNotLoad(const QString& name, const char* why) {
    return QStringLiteral("Couldn't load \"") + name + QStringLiteral("\". ") +
           QString::fromLatin1(why);
}

} // namespace tga

} // namespace

TextureKind TextureKindOf(const QString& FileName) {
    // Only the last four characters count: "a.Bmp" gives Bmp, while "a.jpeg" ends in "JPEG" and
    // gives None.
    const QString ext = FileName.right(4).toUpper();
    if (ext == QLatin1String(".BMP"))
        return TextureKind::Bmp;
    if (ext == QLatin1String(".JPG"))
        return TextureKind::Jpg;
    if (ext == QLatin1String(".TGA"))
        return TextureKind::Tga;
    return TextureKind::None;
}

QString TextureResourcePath(const QString& FileName, const QString& Type) {
    // "oak.v2.bmp" with Type "BMP" gives ":/BMP/oak", since only the part before the first '.' is
    // kept.
    return QStringLiteral(":/") + Type + QLatin1Char('/') +
           FileName.section(QLatin1Char('.'), 0, 0);
}

bool ReadBmp(QIODevice& In, const QString& Name, bool FromRes, TextureImage& Image) {
    // Resource reads report one general message with the name; file reads report the specific text
    // passed in.
    auto fail = [&](const char* fileText) {
        if (FromRes)
            Complain(BmpUnit, QStringLiteral("Unable to read from resource - ") + Name);
        else
            Complain(BmpUnit, QString::fromLatin1(fileText));
        return false;
    };
    QByteArray header;
    if (!ReadExact(In, bmp::HeaderBytes, header))
        return fail("Error reading bitmap data");
    const auto* h = reinterpret_cast<const uchar*>(header.constData());
    const qint64 width = qFromLittleEndian<qint32>(h + 18);
    const qint64 height = qFromLittleEndian<qint32>(h + 22);
    const qint64 bitCount = qFromLittleEndian<quint16>(h + 28);
    const qint64 sizeImage = qFromLittleEndian<quint32>(h + 34);
    const qint64 colorsUsed = qFromLittleEndian<quint32>(h + 46);

    // Each palette entry is four bytes and is skipped; the pixels that follow are read as direct
    // colour.
    if (!Skip(In, colorsUsed * 4))
        return fail("Error reading palette");
    // Every size is held against what the file still holds before it is multiplied, so no
    // product can overflow and nothing larger than the file is allocated.
    const qint64 left = Remaining(In);
    if (width <= 0 || height <= 0 || width > left || height > left || width * height > left)
        return fail("Error reading bitmap data");
    const qint64 pixels = width * height;
    // sizeImage 0 means the size is worked out from the pixel count: a 2×2 image at 24 bits gives
    // 4*24/8 = 12 bytes.
    const qint64 size = sizeImage != 0 ? sizeImage : pixels * bitCount / 8;
    QByteArray data;
    // The pixels are taken as three bytes each, so the data must hold at least that much.
    if (size < pixels * 3 || !ReadExact(In, size, data))
        return fail("Error reading bitmap data");
    SwapRedBlue(data, pixels, 3);
    Image = {int(width), int(height), false, data};
    return true;
}

bool ReadJpg(QIODevice& In, const QString& Name, bool FromRes, TextureImage& Image) {
    QImageReader reader(&In, "jpeg");
    QImage picture = reader.read();
    if (picture.isNull()) {
        Complain(BmpUnit, (FromRes ? QStringLiteral("Couldn't load JPG Resource - \"")
                                   : QStringLiteral("Couldn't load JPG - \"")) +
                              Name + QLatin1Char('"'));
        return false;
    }
    // Opaque 32-bit first, so every pixel gets alpha 255; rows bottom to top.
    picture = picture.convertToFormat(QImage::Format_RGB32)
                  .convertToFormat(QImage::Format_RGBA8888)
                  .mirrored(false, true);
    QByteArray data;
    // Copying width*4 bytes per scan line yields rows with no gap between them, whatever the
    // image's line stride.
    data.reserve(qsizetype(picture.width()) * picture.height() * 4);
    for (int y = 0; y < picture.height(); ++y)
        data.append(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width() * 4);
    Image = {picture.width(), picture.height(), true, data};
    return true;
}

bool ReadTga(QIODevice& In, const QString& Name, bool FromRes, TextureImage& Image) {
    auto readFailed = [&] {
        if (FromRes)
            Complain(BmpUnit, QStringLiteral("Unable to read from resource - ") + Name);
        else
            Complain(TgaFileError,
                     QStringLiteral("Couldn't read file \"") + Name + QStringLiteral("\"."));
        return false;
    };
    QByteArray header;
    if (!ReadExact(In, tga::HeaderBytes, header))
        return readFailed();
    const auto* h = reinterpret_cast<const uchar*>(header.constData());
    const int colorMapType = h[1];
    const int imageType = h[2];
    // Width and height are 16-bit, so at most 65535 each; their product times the pixel size still
    // fits in qint64, and ReadExact bounds it.
    const qint64 width = qFromLittleEndian<quint16>(h + 12);
    const qint64 height = qFromLittleEndian<quint16>(h + 14);
    const int bitsPerPixel = h[16];
    if (imageType != tga::UncompressedTrueColour) {
        Complain(TgaFileError, tga::CouldNotLoad(Name, "Compressed TGA files not supported."));
        return false;
    }
    if (colorMapType != 0) {
        Complain(TgaFileError, tga::CouldNotLoad(Name, "Colormapped TGA files not supported."));
        return false;
    }
    const int pixelBytes = bitsPerPixel / 8;
    // Anything but 24 bits is taken as four bytes per pixel, so a depth between 24 and 32
    // would leave too few bytes for its pixels: it is refused like a shallow one.
    if (bitsPerPixel < 24 || (bitsPerPixel != 24 && pixelBytes < 4)) {
        Complain(TgaFileError, tga::CouldNotLoad(Name, "Only 24 bit TGA files supported."));
        return false;
    }
    QByteArray data;
    if (!ReadExact(In, width * height * pixelBytes, data))
        return readFailed();
    const bool rgba = bitsPerPixel != 24;
    SwapRedBlue(data, width * height, pixelBytes);
    Image = {int(width), int(height), rgba, data};
    // At 48 bits each pixel is 6 bytes, and only bytes 0 to 3 of each are copied into the packed
    // buffer.
    if (rgba && pixelBytes > 4) {
        // Wider pixels keep their first four bytes, so the texture's rows stay packed.
        QByteArray packed(width * height * 4, Qt::Uninitialized);
        for (qint64 i = 0; i < width * height; ++i)
            std::copy_n(data.constData() + i * pixelBytes, 4, packed.data() + i * 4);
        Image.Data = packed;
    }
    return true;
}

bool ReadTextureFile(const QString& FileName, bool LoadFromRes, TextureImage& Image) {
    const TextureKind kind = TextureKindOf(FileName);
    if (kind == TextureKind::None)
        return false;
    // Both tables are indexed by the enum's value (None 0, Bmp 1, Jpg 2, Tga 3), so their order
    // must follow the enum's.
    static const char* const ResourceType[] = {"", "BMP", "JPEG", "TGA"};
    static const char* const ResourceCaption[] = {"", "BMP Texture", "JPG Texture", "TGA Texture"};
    const int k = int(kind);

    QFile file(LoadFromRes ? TextureResourcePath(FileName, QString::fromLatin1(ResourceType[k]))
                           : FileName);
    // A missing resource gets its own message before any open is tried.
    if (LoadFromRes && !file.exists()) {
        Complain(QString::fromLatin1(ResourceCaption[k]),
                 QStringLiteral("File not found in resource - ") + FileName);
        return false;
    }
    // Of the files on disk, only a TGA is checked for existence first; a missing BMP or JPG shows
    // as an open failure below.
    if (!LoadFromRes && kind == TextureKind::Tga && !file.exists()) {
        Complain(QStringLiteral("TGA Texture"), QStringLiteral("File not found  - ") + FileName);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        // Each kind keeps its own open-failure message; a BMP resource that fails to open takes
        // the last branch, with the resource message.
        if (kind == TextureKind::Bmp && !LoadFromRes)
            Complain(BmpUnit, QStringLiteral("Error opening ") + FileName);
        else if (kind == TextureKind::Jpg)
            Complain(BmpUnit, (LoadFromRes ? QStringLiteral("Couldn't load JPG Resource - \"")
                                           : QStringLiteral("Couldn't load JPG - \"")) +
                                  FileName + QLatin1Char('"'));
        else
            Complain(LoadFromRes ? BmpUnit : TgaFileError,
                     LoadFromRes ? QStringLiteral("Unable to read from resource - ") + FileName
                                 : QStringLiteral("Couldn't read file \"") + FileName +
                                       QStringLiteral("\"."));
        return false;
    }
    switch (kind) {
    case TextureKind::Bmp:
        return ReadBmp(file, FileName, LoadFromRes, Image);
    case TextureKind::Jpg:
        return ReadJpg(file, FileName, LoadFromRes, Image);
    case TextureKind::Tga:
        return ReadTga(file, FileName, LoadFromRes, Image);
    case TextureKind::None:
        break;
    }
    // Reached only for None, which has already returned earlier.
    return false;
}
