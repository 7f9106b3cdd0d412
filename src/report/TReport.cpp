/*
 * Keeps one loaded template document and the values filled into it, and draws its pages onto a
 * painter, into an image, or into PDF and JPEG files. Load and LoadFromData clear every piece of
 * state before parsing through ReportTemplateLoader. SetMemoText and SetPicture change objects
 * inside the document and record each filled name once with its latest value, in first-fill order.
 * All drawing goes through ReportPagePainter and needs a QGuiApplication. Exports build each
 * file's bytes in memory and write them through SafeFileWriter.
 */
#include "report/TReport.h"

#include "report/ReportDocument.h"
#include "report/ReportTemplateLoader.h"

#include "report/ReportPagePainter.h"

#include "model/SafeFileWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>

namespace {

// Template names are written with either separator ("Report\I1.fr3"); kept with "/".
QString TemplatePath(const QString& templateName) {
    QString path = templateName;
    // QString::replace works in place on the copy, so the caller's name is not changed.
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

constexpr double MmPerInch = 25.4;
// Resolutions outside this range give an empty image rather than a failed allocation.
constexpr double MinDpi = 1;
constexpr double MaxDpi = 1200;
// A page picture larger than this is refused rather than allocated (A4 at 1200 dpi fits).
constexpr double MaxImagePixels = 150e6;
// PDF coordinates: fine enough that lines and pictures land exactly; text stays text.
constexpr int PdfDpi = 1200;

// Sets the reason only when the caller asked for one; it always returns false, so callers can
// return its result directly.
bool Refuse(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

// Fonts, and with them any drawing of text, need the GUI application object.
bool CanDrawText(QString* error) {
    // A console-only QCoreApplication fails this cast, so drawing is refused instead of touching
    // fonts.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return true;
    return Refuse(error, QStringLiteral("лист нельзя нарисовать без графической части программы"));
}

// The sheet could not be drawn into the file's bytes (the file itself is written, with the
// reason of any failure, by SafeFileWriter).
QString WriteFailure(const QString& fileName, const char* what = "записать") {
    return QStringLiteral("Не удалось %1 файл «%2».")
        .arg(QString::fromUtf8(what), QDir::toNativeSeparators(fileName));
}

const QString NoTemplate = QStringLiteral("шаблон листа печати не загружен");

} // namespace

TReport::TReport() = default;
TReport::~TReport() = default;

// Every template-dependent list is emptied too, so nothing noted for an earlier template survives
// a reload.
void TReport::Clear() {
    FDoc.reset();
    FTemplateName.clear();
    FTitle.clear();
    FLeftOut.clear();
    FUnreadablePictures.clear();
    FFilledMemos.clear();
    FFilledPictures.clear();
}

void TReport::SetTitle(const QString& title) {
    FTitle = title;
}

QString TReport::Title() const {
    // Without a title, the template's file name is used without its last suffix, e.g.
    // "Report/I1.fr3" gives "I1".
    return FTitle.trimmed().isEmpty() ? QFileInfo(FTemplateName).completeBaseName() : FTitle;
}

void TReport::NoteLeftOut(const QString& text) {
    FLeftOut << text;
}

void TReport::NoteUnreadablePicture(const QString& file) {
    // A picture that fails repeatedly is warned about only once.
    if (!FUnreadablePictures.contains(file))
        FUnreadablePictures << file;
}

QStringList TReport::PictureWarnings() const {
    QStringList warnings;
    for (const QString& file : FUnreadablePictures)
        warnings << QStringLiteral("Не удалось прочитать рисунок \"%1\": на листе печати его нет")
                        .arg(QDir::toNativeSeparators(file));
    return warnings;
}

bool TReport::Load(const QString& appPath, const QString& templateName, QString* error) {
    Clear();
    const QString path = QDir(appPath).filePath(TemplatePath(templateName));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The name is kept even when the file cannot be opened, so Title still has something to
        // show; the document stays null.
        FTemplateName = TemplatePath(templateName);
        if (error)
            *error =
                QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return LoadFromData(file.readAll(), templateName, error);
}

bool TReport::LoadFromData(const QByteArray& xml, const QString& templateName, QString* error) {
    Clear();
    FTemplateName = TemplatePath(templateName);
    QString reason;
    FDoc = ReportTemplateLoader::Load(xml, &reason);
    if (!FDoc && error)
        *error = QStringLiteral("%1, %2").arg(FTemplateName, reason);
    return FDoc != nullptr;
}

bool TReport::IsLoaded() const {
    return FDoc != nullptr;
}

QString TReport::TemplateName() const {
    return FTemplateName;
}

bool TReport::HasMemo(const QString& name) const {
    return FDoc && FDoc->Find(name, ReportObjectKind::Memo);
}

bool TReport::HasPicture(const QString& name) const {
    return FDoc && FDoc->Find(name, ReportObjectKind::Picture);
}

bool TReport::SetMemoText(const QString& name, const QString& text) {
    // Only a memo qualifies; a fixed text or picture of the same name is not found here.
    ReportObject* memo = FDoc ? FDoc->Find(name, ReportObjectKind::Memo) : nullptr;
    if (!memo)
        return false;
    memo->Text = text;
    for (auto& filled : FFilledMemos) {
        if (filled.first == name) {
            filled.second = text;
            return true;
        }
    }
    // A name filled again keeps its first place in the list and takes the new text.
    FFilledMemos.append({name, text});
    return true;
}

bool TReport::SetPicture(const QString& name, const QImage& picture, const QStringList& files) {
    ReportObject* object = FDoc ? FDoc->Find(name, ReportObjectKind::Picture) : nullptr;
    if (!object)
        return false;
    object->Picture = picture;
    for (auto& filled : FFilledPictures) {
        if (filled.first == name) {
            filled.second = files;
            return true;
        }
    }
    FFilledPictures.append({name, files});
    return true;
}

QString TReport::MemoText(const QString& name) const {
    const ReportObject* memo = FDoc ? FDoc->Find(name, ReportObjectKind::Memo) : nullptr;
    return memo ? memo->Text : QString();
}

bool TReport::MemoTextFits(const QString& name) const {
    const ReportObject* memo = FDoc ? FDoc->Find(name, ReportObjectKind::Memo) : nullptr;
    // A missing memo counts as fitting, so callers only flag memos that exist.
    return !memo || ReportPagePainter::TextFits(*memo);
}

double TReport::MemoWrittenSizePt(const QString& name) const {
    const ReportObject* memo = FDoc ? FDoc->Find(name, ReportObjectKind::Memo) : nullptr;
    return memo ? ReportPagePainter::WrittenSizePt(*memo) : 0;
}

QImage TReport::Picture(const QString& name) const {
    const ReportObject* object = FDoc ? FDoc->Find(name, ReportObjectKind::Picture) : nullptr;
    return object ? object->Picture : QImage();
}

const QList<QPair<QString, QString>>& TReport::FilledMemos() const {
    return FFilledMemos;
}

const QList<QPair<QString, QStringList>>& TReport::FilledPictures() const {
    return FFilledPictures;
}

int TReport::PageCount() const {
    return FDoc ? static_cast<int>(FDoc->Pages.size()) : 0;
}

QSizeF TReport::PageSizeMm(int page) const {
    if (!FDoc || page < 0 || page >= FDoc->Pages.size())
        return {};
    return FDoc->Pages[page].SizeMm;
}

void TReport::RenderPage(int page, QPainter& painter, const QRectF& target) const {
    // Out-of-range pages or a missing GUI application draw nothing, with no error reported.
    if (!FDoc || page < 0 || page >= FDoc->Pages.size() || !CanDrawText(nullptr))
        return;
    ReportPagePainter::Paint(FDoc->Pages[page], painter, target);
}

QImage TReport::RenderPageImage(int page, double dpi) const {
    const QSizeF sizeMm = PageSizeMm(page);
    // Written as a negated range test so that a NaN dpi is also refused.
    if (sizeMm.isEmpty() || !(dpi >= MinDpi && dpi <= MaxDpi) || !CanDrawText(nullptr))
        return {};
    // toSize rounds each side. A4 (210 × 297 mm) at 300 dpi gives 2480.3 × 3507.9, so 2480 × 3508
    // pixels.
    const QSize pixels = (sizeMm / MmPerInch * dpi).toSize();
    // A4 at 1200 dpi is 9921 × 14031, about 139 million pixels, just under the limit.
    if (double(pixels.width()) * pixels.height() > MaxImagePixels)
        return {};
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // 300 dpi gives 300 / 25.4 × 1000 ≈ 11811 dots per metre, so the saved JPEG carries its
    // resolution.
    const int dotsPerMeter = qRound(dpi / MmPerInch * 1000);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // The RGB32 buffer starts uninitialised, and the page only draws its objects, so the
    // background must be filled first.
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderPage(page, painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    return image;
}

bool TReport::ExportPdf(const QString& fileName, QString* error,
                        const PageProgress& progress) const {
    if (!FDoc)
        return Refuse(error, NoTemplate);
    if (!CanDrawText(error))
        return false;
    // The document is made in memory and written in one checked step, so a failed write
    // never leaves a partial or empty file under the real name.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setCreator(QStringLiteral("Древар"));
    writer.setTitle(Title());
    writer.setResolution(PdfDpi);
    QPainter painter;
    if (progress)
        progress(0, PageCount());
    for (int page = 0; page < PageCount(); ++page) {
        const QSizeF sizeMm = FDoc->Pages[page].SizeMm;
        // The layout is set before begin() for the first page and before newPage() for the rest,
        // so each page gets its own exact size with no margins.
        writer.setPageLayout(
            QPageLayout(QPageSize(sizeMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        if (page == 0) {
            if (!painter.begin(&writer))
                return Refuse(error, WriteFailure(fileName));
        } else {
            writer.newPage();
        }
        // The target is in the writer's device units at 1200 dpi; A4 width becomes 210 / 25.4 ×
        // 1200 ≈ 9921.
        RenderPage(page, painter, QRectF(QPointF(0, 0), sizeMm / MmPerInch * PdfDpi));
        if (progress)
            progress(page + 1, PageCount());
    }
    if (!painter.end())
        return Refuse(error, WriteFailure(fileName, "дописать"));
    // The file is written only after end() has finished the PDF in the buffer.
    return SafeFileWriter::Write(fileName, pdf.data(), error);
}

QString TReport::JpegPageFileName(const QString& fileName, int page) {
    // Page 0 keeps the name as given. Later pages insert "-N" before a ".jpg" ending in any case,
    // so "sheet.JPG" page 1 gives "sheet-2.JPG", while "sheet.jpeg" gives "sheet.jpeg-2".
    if (page == 0)
        return fileName;
    const QString suffix = QStringLiteral("-%1").arg(page + 1);
    const QLatin1String jpg(".jpg");
    if (fileName.endsWith(jpg, Qt::CaseInsensitive))
        return fileName.left(fileName.size() - jpg.size()) + suffix + fileName.right(jpg.size());
    return fileName + suffix;
}

bool TReport::ExportJpeg(const QString& fileName, double dpi, QString* error,
                         const PageProgress& progress) const {
    if (!FDoc)
        return Refuse(error, NoTemplate);
    if (!CanDrawText(error))
        return false;
    if (progress)
        progress(0, PageCount());
    // Each page becomes its own file. A failure stops the loop but leaves the pages already
    // written in place.
    for (int page = 0; page < PageCount(); ++page) {
        const QImage image = RenderPageImage(page, dpi);
        if (image.isNull())
            return Refuse(error,
                          QStringLiteral("страницу %1 не удалось нарисовать с разрешением %2 "
                                         "точек на дюйм")
                              .arg(page + 1)
                              .arg(dpi));
        const QString name = JpegPageFileName(fileName, page);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        // Quality 100 is passed to the JPEG encoder; encoding happens in memory before any file is
        // touched.
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPG", 100))
            return Refuse(error, WriteFailure(name));
        if (!SafeFileWriter::Write(name, jpeg, error))
            return false;
        if (progress)
            progress(page + 1, PageCount());
    }
    return true;
}
