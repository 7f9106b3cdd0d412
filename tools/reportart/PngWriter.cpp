/*
 * Encodes a QImage as a PNG file by hand. Rows are converted to 8-bit RGBA, each is prefixed with
 * a zero filter byte, and the rows are streamed through zlib deflate into one buffer. That buffer
 * becomes the single IDAT chunk, placed between IHDR and IEND after the fixed signature.
 */
#include "PngWriter.h"

#include <QFile>
#include <QtEndian>
#include <zlib.h>

namespace art {

namespace {

// Appends one PNG chunk: the big-endian length of the data alone, the four-byte type, the data,
// then a CRC-32 over type and data together, which is why they are joined in body first.
void Chunk(QByteArray& out, const char* type, const QByteArray& data) {
    char length[4];
    qToBigEndian<quint32>(quint32(data.size()), length);
    out.append(length, 4);
    QByteArray body(type, 4);
    body += data;
    out += body;
    char crc[4];
    qToBigEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))),
        crc);
    out.append(crc, 4);
}

} // namespace

bool WritePng(const QImage& image, const QString& path) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    const int w = rgba.width(), h = rgba.height();
    // Rows go to the compressor as they lie in the picture: filter type 0 (none), pixels.
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK)
        return false;
    QByteArray packed;
    char buffer[1 << 16];
    // Feeds one input piece and drains output in 64 KiB slices. A completely filled slice means
    // deflate may hold more, so it loops again; with Z_FINISH it also keeps going while input
    // remains.
    auto pump = [&](const void* data, int size, int flush) {
        z.next_in = static_cast<Bytef*>(const_cast<void*>(data));
        z.avail_in = uInt(size);
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            packed.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0 || (flush == Z_FINISH && z.avail_in > 0));
    };
    const char none = 0;
    for (int y = 0; y < h; ++y) {
        pump(&none, 1, Z_NO_FLUSH);
        pump(rgba.constScanLine(y), 4 * w, y + 1 == h ? Z_FINISH : Z_NO_FLUSH);
    }
    deflateEnd(&z);

    // Bytes 10 to 12 stay zero: deflate compression, the standard filter method and no interlace.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(w), header.data());
    qToBigEndian<quint32>(quint32(h), header.data() + 4);
    header[8] = 8; // bits per channel
    header[9] = 6; // RGBA
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.flush();
}

} // namespace art
