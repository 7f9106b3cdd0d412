// The texture reader: which files it takes, the pixels it hands to OpenGL, and the message
// of every broken or unsupported picture, including hostile sizes.
#include "view3d/TextureReader.h"

#include "TestSupport.h"
#include "model/MessageSink.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Collects the messages shown while it lives.
struct MessageLog {
    // Every message shown while the log lives, in order.
    QList<Message> messages;
    MessageSink::Handler previous;
    MessageLog() {
        // The handler that SetHandler returns is put back in the destructor, so the lambda holding
        // this pointer never outlives the log.
        previous = MessageSink::SetHandler([this](const Message& m) { messages.append(m); });
    }
    ~MessageLog() { MessageSink::SetHandler(previous); }
};

// Writes value little-endian at offset, as BMP and TGA store their integers. Bytes must already
// hold sizeof(T) bytes there.
template <typename T> void Put(QByteArray& bytes, int offset, T value) {
    qToLittleEndian<T>(value, reinterpret_cast<uchar*>(bytes.data()) + offset);
}

// A bottom-up 24-bit bitmap of width × height whose pixels (blue, green, red in the file)
// count up from 0, with colorsUsed table entries and sizeImage as given.
QByteArray Bitmap(int32_t width, int32_t height, uint32_t colorsUsed = 0, uint32_t sizeImage = 0,
                  qint64 pixelBytes = -1) {
    // 54 bytes: a 14-byte file header followed by a 40-byte info header, whose size is written at
    // offset 14.
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put<int32_t>(bytes, 14, 40);
    Put<int32_t>(bytes, 18, width);
    Put<int32_t>(bytes, 22, height);
    Put<uint16_t>(bytes, 26, 1);
    Put<uint16_t>(bytes, 28, 24);
    Put<uint32_t>(bytes, 34, sizeImage);
    Put<uint32_t>(bytes, 46, colorsUsed);
    // The table is only appended below 1000 entries, so a huge colorsUsed, such as 5000, leaves it
    // missing from the file.
    if (colorsUsed < 1000)
        bytes.append(QByteArray(colorsUsed * 4, '\x7f'));
    // Computed in 64 bits so that 0x7fffffff squared does not overflow. Byte values wrap every
    // 256, and a width of 4 makes each 12-byte row need no padding.
    const qint64 n = pixelBytes >= 0 ? pixelBytes : qint64(width) * height * 3;
    for (qint64 i = 0; i < n; ++i)
        bytes.append(char(i));
    return bytes;
}

QByteArray Targa(int imageType, int colorMapType, int width, int height, int bits,
                 qint64 pixelBytes = -1) {
    // 18-byte header: byte 1 is the colour-map type, byte 2 the image type (2 uncompressed, 10
    // run-length), bytes 12/14 the width and height, and byte 16 the bits per pixel.
    QByteArray bytes(18, '\0');
    bytes[1] = char(colorMapType);
    bytes[2] = char(imageType);
    Put<uint16_t>(bytes, 12, uint16_t(width));
    Put<uint16_t>(bytes, 14, uint16_t(height));
    bytes[16] = char(bits);
    // bits / 8 truncates, so 31 bits writes 3 bytes per pixel.
    const qint64 n = pixelBytes >= 0 ? pixelBytes : qint64(width) * height * (bits / 8);
    for (qint64 i = 0; i < n; ++i)
        bytes.append(char(i));
    return bytes;
}

struct TextureReaderTest : ::testing::Test {
    // Write joins names to this directory by plain concatenation.
    QString dir = testsupport::MakeScratchDir("texture");
    MessageLog log;

    QString Write(const QString& name, const QByteArray& bytes) {
        QFile f(dir + name);
        // EXPECT rather than ASSERT, because the helper returns a value; the path comes back even
        // if writing failed.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir + name;
    }
    // Reads the file and expects exactly one message with this caption and text.
    void ExpectRefused(const QString& path, const QString& caption, const QString& text) {
        TextureImage image;
        EXPECT_FALSE(ReadTextureFile(path, false, image)) << path.toStdString();
        ASSERT_EQ(log.messages.size(), 1) << path.toStdString();
        EXPECT_EQ(log.messages[0].title, caption);
        EXPECT_EQ(log.messages[0].text, text);
        // Emptied so the next ExpectRefused in the same test again sees exactly one message.
        log.messages.clear();
    }
};

TEST(TextureKindTest, LastFourCharactersWithoutRegardToCase) {
    const struct {
        const char* name;
        TextureKind kind;
    } cases[] = {
        {"Data/wood.bmp", TextureKind::Bmp},
        {"a.Bmp", TextureKind::Bmp},
        {"A.JPG", TextureKind::Jpg},
        {"x.jpg", TextureKind::Jpg},
        {"t.Tga", TextureKind::Tga},
        {"photo.jpeg", TextureKind::None},
        {"wood.png", TextureKind::None},
        {"bmp", TextureKind::None},
        {"", TextureKind::None},
    };
    // Only the last four characters count, ignoring case: "photo.jpeg" ends in "jpeg", and "bmp"
    // has no dot, so both give None.
    for (const auto& c : cases)
        EXPECT_EQ(TextureKindOf(QString::fromLatin1(c.name)), c.kind) << c.name;
}

TEST_F(TextureReaderTest, OtherExtensionsFailWithoutMessage) {
    const QString path = Write("photo.jpeg", QByteArray("not read"));
    TextureImage image;
    // An unknown extension returns false with no message, whether the file exists or not.
    EXPECT_FALSE(ReadTextureFile(path, false, image));
    EXPECT_FALSE(ReadTextureFile(dir + "missing.png", false, image));
    EXPECT_TRUE(log.messages.isEmpty());
}

TEST_F(TextureReaderTest, BitmapPixelsBecomeRedGreenBlueRowsAsStored) {
    const QString path = Write("wood.Bmp", Bitmap(4, 2));
    TextureImage image;
    ASSERT_TRUE(ReadTextureFile(path, false, image));
    EXPECT_TRUE(log.messages.isEmpty());
    EXPECT_EQ(image.Width, 4);
    EXPECT_EQ(image.Height, 2);
    EXPECT_FALSE(image.RGBA);
    // 4 × 2 pixels at 3 bytes each gives 24 bytes, kept bottom row first as stored.
    ASSERT_EQ(image.Data.size(), 24);
    // File bytes 0,1,2 (blue, green, red) become 2,1,0; the last pixel 21,22,23 → 23,22,21.
    EXPECT_EQ(image.Data.left(3), QByteArray("\x02\x01\x00", 3));
    EXPECT_EQ(image.Data.right(3), QByteArray("\x17\x16\x15", 3));
}

TEST_F(TextureReaderTest, BitmapSkipsItsColourTable) {
    TextureImage image;
    // Two palette entries (8 bytes of 0x7f) are skipped, so the pixels still start with file bytes
    // 0, 1, 2.
    ASSERT_TRUE(ReadTextureFile(Write("p.bmp", Bitmap(4, 1, 2)), false, image));
    EXPECT_EQ(image.Data.left(3), QByteArray("\x02\x01\x00", 3));
}

TEST_F(TextureReaderTest, BrokenBitmapsAreReported) {
    const QString unit = "BMP Unit";
    ExpectRefused(dir + "missing.bmp", unit, "Error opening " + dir + "missing.bmp");
    // 5000 entries would need 20000 bytes that the file does not have.
    ExpectRefused(Write("palette.bmp", Bitmap(4, 1, 5000)), unit, "Error reading palette");
    // A 4×4 image needs 48 pixel bytes, but the file holds 47.
    ExpectRefused(Write("short.bmp", Bitmap(4, 4, 0, 0, 47)), unit, "Error reading bitmap data");
    // 40 bytes stop inside the 54-byte header.
    ExpectRefused(Write("header.bmp", Bitmap(4, 1).left(40)), unit, "Error reading bitmap data");
    // Hostile sizes: nothing near them is allocated, the file is simply too short.
    ExpectRefused(Write("huge.bmp", Bitmap(0x7fffffff, 0x7fffffff, 0, 0, 12)), unit,
                  "Error reading bitmap data");
    // sizeImage claims far more bytes than the file holds.
    ExpectRefused(Write("sizeimage.bmp", Bitmap(4, 1, 0, 0xfffffff0u)), unit,
                  "Error reading bitmap data");
    // A sizeImage of 3 is below the 48 bytes a 4×4 image needs.
    ExpectRefused(Write("small.bmp", Bitmap(4, 4, 0, 3)), unit, "Error reading bitmap data");
    ExpectRefused(Write("negative.bmp", Bitmap(4, -4)), unit, "Error reading bitmap data");
}

TEST_F(TextureReaderTest, TargaOf24BitsIsRgbAnd32BitsRgba) {
    TextureImage rgb;
    // A 2×2 image at 24 bits gives 12 bytes, with each blue-green-red triple reversed.
    ASSERT_TRUE(ReadTextureFile(Write("a.tga", Targa(2, 0, 2, 2, 24)), false, rgb));
    EXPECT_FALSE(rgb.RGBA);
    EXPECT_EQ(rgb.Data.size(), 12);
    EXPECT_EQ(rgb.Data.left(6), QByteArray("\x02\x01\x00\x05\x04\x03", 6));

    TextureImage rgba;
    ASSERT_TRUE(ReadTextureFile(Write("b.TGA", Targa(2, 0, 2, 1, 32)), false, rgba));
    EXPECT_TRUE(rgba.RGBA);
    // Thirty-two bits: 0,1,2,3 become 2,1,0,3, so the colour bytes swap and the fourth byte stays
    // in place as alpha.
    EXPECT_EQ(rgba.Data, QByteArray("\x02\x01\x00\x03\x06\x05\x04\x07", 8));
    EXPECT_TRUE(log.messages.isEmpty());
}

TEST_F(TextureReaderTest, UnsupportedOrBrokenTargasAreReported) {
    const QString caption = "TGA File Error";
    auto couldNot = [&](const QString& path, const char* why) {
        return "Couldn't load \"" + path + "\". " + why;
    };
    // Image type 10 is run-length; map.tga sets the colour-map type to 1; 16 bits is too few.
    QString p = Write("rle.tga", Targa(10, 0, 2, 2, 24));
    ExpectRefused(p, caption, couldNot(p, "Compressed TGA files not supported."));
    p = Write("map.tga", Targa(2, 1, 2, 2, 24));
    ExpectRefused(p, caption, couldNot(p, "Colormapped TGA files not supported."));
    p = Write("16.tga", Targa(2, 0, 2, 2, 16));
    ExpectRefused(p, caption, couldNot(p, "Only 24 bit TGA files supported."));
    // 25 to 31 bits would be read as three bytes but used as four.
    p = Write("31.tga", Targa(2, 0, 2, 2, 31));
    ExpectRefused(p, caption, couldNot(p, "Only 24 bit TGA files supported."));
    // The header claims 65535² pixels at 4 bytes, but only 100 bytes follow.
    p = Write("short.tga", Targa(2, 0, 65535, 65535, 32, 100));
    ExpectRefused(p, caption, "Couldn't read file \"" + p + "\".");
    p = Write("header.tga", Targa(2, 0, 1, 1, 24).left(10));
    ExpectRefused(p, caption, "Couldn't read file \"" + p + "\".");
    // A missing file gets its own caption. The text keeps the two spaces before the dash.
    ExpectRefused(dir + "none.tga", "TGA Texture", "File not found  - " + dir + "none.tga");
}

TEST_F(TextureReaderTest, JpegIsOpaqueRgbaBottomRowFirst) {
    // The top four rows are red and the bottom four blue. JPEG is lossy, so the checks below use
    // loose thresholds.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    for (int x = 0; x < 8; ++x)
        for (int y = 4; y < 8; ++y)
            picture.setPixelColor(x, y, QColor(20, 20, 220));
    const QString path = dir + "p.jpg";
    ASSERT_TRUE(picture.save(path, "JPG", 100));
    TextureImage image;
    ASSERT_TRUE(ReadTextureFile(path, false, image));
    ASSERT_TRUE(image.RGBA);
    ASSERT_EQ(image.Data.size(), 8 * 8 * 4);
    const auto* d = reinterpret_cast<const uchar*>(image.Data.constData());
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(d[i * 4 + 3], 255);
    // The first row handed over is the picture's bottom one (blue).
    EXPECT_GT(d[2], 180);
    EXPECT_LT(d[0], 60);
    // The last row is the top one (red).
    EXPECT_GT(d[63 * 4], 160);
    EXPECT_LT(d[63 * 4 + 2], 70);

    // A broken JPEG is reported under the bitmap caption.
    ExpectRefused(Write("bad.jpg", QByteArray("\xff\xd8 broken", 9)), "BMP Unit",
                  "Couldn't load JPG - \"" + dir + "bad.jpg\"");
}

TEST_F(TextureReaderTest, MissingResourcesNameTheFile) {
    const struct {
        const char* name;
        const char* caption;
    } cases[] = {{"Data/wood.bmp", "BMP Texture"},
                 {"Data/photo.jpg", "JPG Texture"},
                 {"Data/x.tga", "TGA Texture"}};
    for (const auto& c : cases) {
        TextureImage image;
        // true reads from resources: each missing file gets its kind's caption and a
        // resource-specific text.
        EXPECT_FALSE(ReadTextureFile(c.name, true, image));
        ASSERT_EQ(log.messages.size(), 1);
        EXPECT_EQ(log.messages[0].title, c.caption);
        EXPECT_EQ(log.messages[0].text, QString("File not found in resource - ") + c.name);
        log.messages.clear();
    }
    // The path is ":/", then the kind, then the name without its extension.
    EXPECT_EQ(TextureResourcePath("Data/wood.bmp", "BMP"), ":/BMP/Data/wood");
}

TEST_F(TextureReaderTest, DeviceReadersTakeAnyDevice) {
    QByteArray bytes = Targa(2, 0, 1, 1, 24);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TextureImage image;
    // The reader accepts a QBuffer as its device; a 1×1 24-bit picture gives 3 bytes in RGB order.
    EXPECT_TRUE(ReadTga(buffer, "mem.tga", false, image));
    EXPECT_EQ(image.Data, QByteArray("\x02\x01\x00", 3));
}

} // namespace
