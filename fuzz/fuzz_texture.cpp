// Feeds arbitrary bytes to the bitmap and Targa texture readers and checks what they
// promise: a read that succeeds hands over exactly the pixels its size says, and no input
// allocates more than it holds (libFuzzer's memory limit catches an oversized claim).
#include "FuzzSupport.h"
#include "model/MessageSink.h"
#include "view3d/TextureReader.h"

#include <QBuffer>

using fuzzsupport::Require;

namespace {

QString CheckImage(const char* reader, const TextureImage& image, qsizetype inputSize) {
    const qint64 need = qint64(image.Width) * image.Height * (image.RGBA ? 4 : 3);
    if (image.Width < 0 || image.Height < 0 || image.Data.size() < need)
        return QStringLiteral("%1: %2 x %3 pixels but %4 bytes")
            .arg(reader)
            .arg(image.Width)
            .arg(image.Height)
            .arg(image.Data.size());
    if (image.Data.size() > inputSize)
        return QStringLiteral("%1: %2 bytes of pixels from a %3-byte file")
            .arg(reader)
            .arg(image.Data.size())
            .arg(inputSize);
    return {};
}

template <typename Reader>
void Try(const char* name, Reader read, const uint8_t* data, size_t size) {
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TextureImage image;
    if (read(buffer, QStringLiteral("fuzz"), false, image))
        Require(CheckImage(name, image, bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzsupport::InitQt(argc, argv);
    MessageSink::SetHandler([](const Message&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Try("bmp", ReadBmp, data, size);
    Try("tga", ReadTga, data, size);
    return 0;
}
