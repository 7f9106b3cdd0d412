#include "report/TReport.h"

#include <QPainter>
#include <QRectF>

// The document a template describes; filled in by the template loader.
struct ReportDocument {};

TReport::TReport() = default;
TReport::~TReport() = default;

void TReport::Clear() {
    FDoc.reset();
    FTemplateName.clear();
    FFilledMemos.clear();
    FFilledPictures.clear();
}

bool TReport::Load(const QString&, const QString& templateName, QString* error) {
    Clear();
    FTemplateName = templateName;
    if (error)
        *error = QStringLiteral("the template loader is not built yet");
    return false;
}

bool TReport::LoadFromData(const QByteArray&, const QString& templateName, QString* error) {
    return Load(QString(), templateName, error);
}

bool TReport::IsLoaded() const {
    return FDoc != nullptr;
}
QString TReport::TemplateName() const {
    return FTemplateName;
}
bool TReport::HasMemo(const QString&) const {
    return false;
}
bool TReport::HasPicture(const QString&) const {
    return false;
}
bool TReport::SetMemoText(const QString&, const QString&) {
    return false;
}
bool TReport::SetPicture(const QString&, const QImage&, const QStringList&) {
    return false;
}
QString TReport::MemoText(const QString&) const {
    return {};
}
QImage TReport::Picture(const QString&) const {
    return {};
}
const QList<QPair<QString, QString>>& TReport::FilledMemos() const {
    return FFilledMemos;
}
const QList<QPair<QString, QStringList>>& TReport::FilledPictures() const {
    return FFilledPictures;
}
int TReport::PageCount() const {
    return 0;
}
QSizeF TReport::PageSizeMm(int) const {
    return {210, 297};
}
void TReport::RenderPage(int, QPainter&, const QRectF&) const {}
QImage TReport::RenderPageImage(int, double) const {
    return {};
}
bool TReport::ExportPdf(const QString&, QString*) const {
    return false;
}
bool TReport::ExportJpeg(const QString&, double, QString*) const {
    return false;
}
