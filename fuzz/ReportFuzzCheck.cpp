/*
 * Checks one print sheet template in two passes: the loader's document is checked for page sizes
 * in range and for names that lead to their objects, then the same bytes are loaded by the sheet
 * itself, every named object is filled and every page is drawn. The first problem found is
 * returned as text, and an empty string means the outcome was sound.
 */
#include "ReportFuzzCheck.h"

#include "report/ReportTemplateLoader.h"
#include "report/TReport.h"

namespace {

QString CheckDocument(const ReportDocument& doc) {
    if (doc.Pages.isEmpty())
        return QStringLiteral("loaded without pages");
    for (const ReportPage& page : doc.Pages) {
        const QSizeF size = page.SizeMm;
        // Written as a negated conjunction, so a NaN side fails too; each side must lie between 1
        // mm and MaxPageSideMm.
        if (!(size.width() >= 1 && size.height() >= 1 &&
              size.width() <= ReportTemplateLoader::MaxPageSideMm &&
              size.height() <= ReportTemplateLoader::MaxPageSideMm))
            return QStringLiteral("page of %1 x %2 mm").arg(size.width()).arg(size.height());
    }
    for (auto it = doc.Names.cbegin(); it != doc.Names.cend(); ++it) {
        const ReportObjectRef ref = it.value();
        // A name must point to an existing page and object, and that object must carry the same
        // name.
        if (ref.Page < 0 || ref.Page >= doc.Pages.size() || ref.Index < 0 ||
            ref.Index >= doc.Pages[ref.Page].Objects.size() ||
            doc.Pages[ref.Page].Objects[ref.Index].Name != it.key())
            return QStringLiteral("the name \"%1\" leads elsewhere").arg(it.key());
    }
    return {};
}

// Fills every named object as a family would and draws every page small.
QString CheckSheet(const ReportDocument& doc, const QByteArray& xml) {
    TReport report;
    QString error;
    // The loader has already accepted these bytes, so a refusal here is a fault and not a sound
    // refusal.
    if (!report.LoadFromData(xml, QStringLiteral("fuzz.fr3"), &error))
        return QStringLiteral("the sheet refuses what the loader takes: ") + error;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (auto it = doc.Names.cbegin(); it != doc.Names.cend(); ++it) {
        const bool memo =
            report.SetMemoText(it.key(), QStringLiteral("Заказчик: Иванов\n1 234,50"));
        const bool image = report.SetPicture(it.key(), picture, {});
        // Each name must be exactly one kind: true twice means both a memo and a picture, false
        // twice means nothing took it.
        if (memo == image)
            return QStringLiteral("\"%1\" is %2").arg(it.key(), memo ? "both kinds" : "no object");
    }
    if (report.FilledMemos().size() + report.FilledPictures().size() != doc.Names.size())
        return QStringLiteral("filled objects not recorded once each");
    constexpr double Dpi = 10;
    for (int page = 0; page < report.PageCount(); ++page) {
        const QImage image = report.RenderPageImage(page, Dpi);
        // A page narrower than a pixel at this resolution has no picture.
        QSize expected = (report.PageSizeMm(page) / 25.4 * Dpi).toSize();
        // A size with either side zero becomes 0 x 0, matching an image that was never drawn.
        if (expected.isEmpty())
            expected = QSize(0, 0);
        if (image.size() != expected)
            return QStringLiteral("page %1 drawn at %2 x %3 pixels")
                .arg(page + 1)
                .arg(image.width())
                .arg(image.height());
    }
    return {};
}

} // namespace

QString CheckReportTemplate(const QByteArray& xml) {
    QString error;
    const std::unique_ptr<ReportDocument> doc = ReportTemplateLoader::Load(xml, &error);
    if (!doc)
        return error.isEmpty() ? QStringLiteral("refused without a reason") : QString();
    if (const QString problem = CheckDocument(*doc); !problem.isEmpty())
        return problem;
    return CheckSheet(*doc, xml);
}
