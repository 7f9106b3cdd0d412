// The pictures the families compose their drawings from, as the built program folder ships
// them: every file a drawing can ask for exists, has its folder's base size and draws
// something, so a missing or blank picture can never be skipped silently.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QStringList>

namespace {

struct PictureFolder {
    const char* folder;
    QStringList overlays;
};

// Test listings name the case by its folder, not by the bytes of the record.
void PrintTo(const PictureFolder& c, std::ostream* out) {
    *out << c.folder;
}

// Every overlay the drawings of each folder can compose, preview and print sheet alike.
const PictureFolder Folders[] = {
    {"Report/I-1",
     {"MainPr.png",   "MainPrWS.png", "SzHandPr.png",    "BeltsPr.png",   "Loader.png",
      "Side1.png",    "Side2.png",    "Tape.png",        "Cut.png",       "F_Main.png",
      "F_MainWS.png", "F_Belts.png",  "F_Loader.png",    "F_Side1.png",   "F_Side2.png",
      "F_Hand.png",   "Main.png",     "MainWS.png",      "SzWS.png",      "SzHand.png",
      "Sz.png",       "Belts.png",    "F_SzBeltsLd.png", "F_SzBelts.png", "F_Sz.png",
      "F_SzIn.png"}},
    {"Report/I-34",
     {"MainPr.png",    "MainPrWS.png",    "TimberM.png",   "BottomBM.png", "SzHandPr.png",
      "BeltsPr.png",   "Loader.png",      "Side1.png",     "Side2.png",    "Tape.png",
      "CutEx.png",     "F_Main.png",      "F_MainWS.png",  "TimberF.png",  "BottomBF.png",
      "F_Belts.png",   "F_Loader.png",    "F_Side1.png",   "F_Side2.png",  "F_Hand.png",
      "Main.png",      "MainWS.png",      "SzWS.png",      "SzHand.png",   "Sz.png",
      "Belts.png",     "F_SzBeltsLd.png", "F_SzBelts.png", "F_Sz.png",     "F_SzIn.png",
      "BottomSz1.png", "BottomSz2.png"}},
    {"Report/I-2",
     {"MainPr.png",     "SzHandPr.png", "BeltHr.png",     "BeltPr.png", "BeltsPr.png",
      "Side1.png",      "Side2.png",    "Side3.png",      "Loader.png", "Loader_2.png",
      "Tape.png",       "Tape_M.png",   "F_Main.png",     "F_Hand.png", "F_Loader.png",
      "F_Loader_W.png", "F_Belts.png",  "BeltFaceHr.png", "F_Side.png", "F_TopBot1.png",
      "F_TopBot2.png",  "Main.png",     "SzHand.png",     "Sz.png",     "Belts.png",
      "F_Sz1.png",      "F_Sz2.png",    "F_Sz3.png",      "F_Sz4.png"}},
    {"Report/VIII-1",
     {"MSide.png",           "MSide_2.png",      "MSideVB.png",    "MSideHB.png",
      "MSideBandB.png",      "MSideBC.png",      "MSideBelt2.png", "MSideBand.png",
      "MFace.png",           "MFace_2.png",      "MFaceVB.png",    "MFaceHB.png",
      "MFaceBandB.png",      "MFaceBC.png",      "MFaceBand.png",  "BottomSz1.png",
      "BottomSz2.png",       "TopSz1.png",       "TopSz1_2.png",   "TopSz2.png",
      "TopSz2_2.png",        "FaceOutSz.png",    "FaceBeltSz.png", "FaceOutVertBelt.png",
      "FaceOutHorzBelt.png", "FaceBCover.png",   "FaceSzEx.png",   "FaceSz.png",
      "FaceHorzBelt.png",    "FaceVertBelt.png", "FaceSz1.png",    "FaceInStreng1.png",
      "FaceInStreng2.png",   "SideOutSz.png",    "SideBeltSz.png", "SideOutVertBelt.png",
      "SideOutHorzBelt.png", "SideBCover.png",   "SideSzEx.png",   "SideSz.png",
      "SideHorzBelt.png",    "SideVertBelt.png", "SideSz1.png",    "SideInBelt.png",
      "SideInStreng1.png",   "SideInStreng2.png"}},
};

QString InApp(const QString& relative) {
    return QStringLiteral(DREVAR_APP_DIR) + QLatin1Char('/') + relative;
}

// Pixels an overlay draws over its base, and the ones it leaves showing.
struct Coverage {
    qint64 drawn = 0;
    qint64 clear = 0;
};

Coverage CoverageOf(const QImage& overlay) {
    const QImage argb = overlay.convertToFormat(QImage::Format_ARGB32);
    Coverage c;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            (qAlpha(line[x]) > 0 ? c.drawn : c.clear)++;
    }
    return c;
}

class ReportArtTest : public ::testing::TestWithParam<PictureFolder> {};

TEST_P(ReportArtTest, BaseIsAWhiteOpaqueBitmapOfTheSheetSize) {
    const QString path = InApp(QString::fromLatin1(GetParam().folder) + "/Front.bmp");
    const QImage base(path);
    ASSERT_FALSE(base.isNull()) << qPrintable(path);
    EXPECT_EQ(base.size(), QSize(1098, 1098));
    EXPECT_FALSE(base.hasAlphaChannel());
    EXPECT_EQ(base.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(base.pixel(549, 549), qRgb(255, 255, 255));
}

TEST_P(ReportArtTest, EveryOverlayHasTheBaseSizeAndDrawsPartOfIt) {
    const QString folder = QString::fromLatin1(GetParam().folder);
    const QSize baseSize = QImage(InApp(folder + "/Front.bmp")).size();
    ASSERT_FALSE(baseSize.isEmpty());
    for (const QString& name : GetParam().overlays) {
        SCOPED_TRACE(qPrintable(folder + "/" + name));
        const QImage overlay(InApp(folder + "/" + name));
        ASSERT_FALSE(overlay.isNull());
        EXPECT_EQ(overlay.size(), baseSize);
        ASSERT_TRUE(overlay.hasAlphaChannel());
        const Coverage c = CoverageOf(overlay);
        // Something to see, and a clear ground: an overlay laid over a drawing must not
        // blank out what is under it.
        EXPECT_GT(c.drawn, 500);
        EXPECT_GT(c.clear, (c.clear + c.drawn) / 10);
        const int w = overlay.width() - 1, h = overlay.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            EXPECT_EQ(qAlpha(overlay.pixel(corner)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ReportArtTest, ::testing::ValuesIn(Folders),
    [](const ::testing::TestParamInfo<PictureFolder>& info) {
        return QString::fromLatin1(info.param.folder).mid(7).remove(QLatin1Char('-')).toStdString();
    });

} // namespace
