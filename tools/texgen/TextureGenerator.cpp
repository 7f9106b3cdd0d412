// Draws the surface textures of the 3D view and the watermark of its snapshots into a
// program folder's Data/: wood grain, brushed metal, fibre board and translucent glassine
// as 24-bit bitmaps, and WaterMark.png. The pictures are procedural and the same on every
// run (fixed seeds), so the build makes them instead of keeping binaries in the repository.
//
//     drevar_texgen OUTPUT_DIR
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr int Size = 256;

// Smooth value noise on a lattice of the given period, wrapping at the edges so the texture
// tiles; values in 0..1.
class ValueNoise {
public:
    ValueNoise(unsigned seed, int period) : FPeriod(period) {
        for (int i = 0; i < period * period; ++i) {
            seed = seed * 1664525u + 1013904223u;
            FLattice.push_back((seed >> 8) / double(1u << 24));
        }
    }
    double At(double x, double y) const {
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = Smooth(x - x0), fy = Smooth(y - y0);
        const double a = Cell(x0, y0), b = Cell(x0 + 1, y0);
        const double c = Cell(x0, y0 + 1), d = Cell(x0 + 1, y0 + 1);
        return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
    }

private:
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    double Cell(int x, int y) const {
        const int px = ((x % FPeriod) + FPeriod) % FPeriod;
        const int py = ((y % FPeriod) + FPeriod) % FPeriod;
        return FLattice[py * FPeriod + px];
    }
    int FPeriod;
    std::vector<double> FLattice;
};

int Clamp(double v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}

QColor Shade(QColor base, double factor) {
    return QColor(Clamp(base.red() * factor), Clamp(base.green() * factor),
                  Clamp(base.blue() * factor));
}

QImage Paint(const std::function<QColor(int x, int y)>& pixel) {
    QImage image(Size, Size, QImage::Format_RGB32);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            image.setPixelColor(x, y, pixel(x, y));
    return image;
}

// Pine boards. Each face of a block shows the whole picture once, stretched to the face, and
// which of the picture's axes runs along a board differs from face to face. So the growth
// rings run along the picture's diagonal: stretched along either axis they lean towards the
// board's length and read as long grain, a few broad, softly edged rings that stay clear when
// a board is drawn only a few dozen pixels wide (no finer detail to shimmer), gently bent, with
// faint fibres along them.
QImage Wood() {
    const ValueNoise bend(11, 4), spacing(13, 8), fibre(12, 32);
    constexpr double Rings = 4.5;
    return Paint([&](int x, int y) {
        const double u = (x + 0.5) / Size, v = (y + 0.5) / Size;
        const double across = u - v, along = u + v; // across and along the grain
        const double phase = across * Rings + 0.35 * bend.At(along * 2, across * 2) +
                             0.25 * spacing.At(across * 8, along);
        const double t = phase - std::floor(phase); // 0..1 through one year's ring
        // Early wood light, rising smoothly into a darker late-wood band and falling back.
        auto smooth = [](double a, double b, double x) {
            const double k = std::clamp((x - a) / (b - a), 0.0, 1.0);
            return k * k * (3 - 2 * k);
        };
        const double late = smooth(0.45, 0.72, t) * (1 - smooth(0.82, 0.98, t));
        const double f = 0.97 + 0.05 * fibre.At(across * 32, along * 2);
        const QColor early(230, 196, 148), dark(190, 138, 86);
        const QColor c(int(early.red() + (dark.red() - early.red()) * late),
                       int(early.green() + (dark.green() - early.green()) * late),
                       int(early.blue() + (dark.blue() - early.blue()) * late));
        return Shade(c, f);
    });
}

// Steel strip: fine streaks along the length, each row a little lighter or darker.
QImage Metal() {
    const ValueNoise streak(21, 256), patch(22, 4);
    return Paint([&](int x, int y) {
        const double u = double(x) / Size, v = double(y) / Size;
        const double s = streak.At(u * 4, v * 256);
        const double p = patch.At(u * 4, v * 4);
        return Shade(QColor(176, 180, 186), 0.86 + 0.16 * s + 0.08 * p);
    });
}

// Hardboard: a brown sheet with a close speckle of pressed fibres.
QImage FibreBoard() {
    const ValueNoise speck(31, 128), cloud(32, 8);
    return Paint([&](int x, int y) {
        const double u = double(x) / Size, v = double(y) / Size;
        const double s = speck.At(u * 128, v * 128);
        const double c = cloud.At(u * 8, v * 8);
        return Shade(QColor(138, 98, 60), 0.85 + 0.2 * s * s + 0.08 * c);
    });
}

// Glassine liner: pale, almost clear paper with faint cloudy fibres.
QImage Glassine() {
    const ValueNoise cloud(41, 16), fibre(42, 128);
    return Paint([&](int x, int y) {
        const double u = double(x) / Size, v = double(y) / Size;
        const double c = cloud.At(u * 16, v * 16);
        const double f = fibre.At(u * 128, v * 16);
        return Shade(QColor(236, 232, 214), 0.93 + 0.05 * c + 0.03 * f);
    });
}

// The program's name, faint and slanted, on a transparent tile.
QImage WaterMark() {
    QImage image(320, 160, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"), 26, QFont::Bold);
    p.setFont(font);
    p.setPen(QColor(90, 90, 90, 38));
    p.translate(image.width() / 2.0, image.height() / 2.0);
    p.rotate(-20);
    p.drawText(QRectF(-160, -40, 320, 80), Qt::AlignCenter, QStringLiteral("Древар"));
    return image;
}

// An uncompressed 24-bit bitmap, bottom row first (the widths used keep rows 4-byte aligned).
bool SaveBitmap(const QImage& image, const QString& path) {
    const int w = image.width(), h = image.height();
    const int rowBytes = (w * 3 + 3) & ~3;
    QByteArray bytes(54 + rowBytes * h, '\0');
    auto* d = reinterpret_cast<uchar*>(bytes.data());
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(bytes.size(), d + 2);
    qToLittleEndian<quint32>(54, d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(w, d + 18);
    qToLittleEndian<qint32>(h, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(24, d + 28);
    qToLittleEndian<quint32>(rowBytes * h, d + 34);
    for (int y = 0; y < h; ++y) {
        uchar* row = d + 54 + (h - 1 - y) * rowBytes;
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            row[x * 3] = qBlue(c);
            row[x * 3 + 1] = qGreen(c);
            row[x * 3 + 2] = qRed(c);
        }
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drevar_texgen OUTPUT_DIR\n");
        return 1;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QDir().mkpath(dir);
    const bool ok =
        SaveBitmap(Wood(), dir + "wood.bmp") && SaveBitmap(Metal(), dir + "metal.bmp") &&
        SaveBitmap(FibreBoard(), dir + "dvp.bmp") && SaveBitmap(Glassine(), dir + "pergamin.bmp") &&
        WaterMark().save(dir + "WaterMark.png", "PNG");
    if (!ok) {
        std::fprintf(stderr, "drevar_texgen: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
