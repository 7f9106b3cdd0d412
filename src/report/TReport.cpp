#include "report/TReport.h"

#include "report/ReportDocument.h"
#include "report/ReportTemplateLoader.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRectF>

namespace {

// Template names are written with either separator ("Report\I1.fr3"); kept with "/".
QString TemplatePath(const QString& templateName) {
    QString path = templateName;
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

TReport::TReport() = default;
TReport::~TReport() = default;

void TReport::Clear() {
    FDoc.reset();
    FTemplateName.clear();
    FFilledMemos.clear();
    FFilledPictures.clear();
}

bool TReport::Load(const QString& appPath, const QString& templateName, QString* error) {
    Clear();
    const QString path = QDir(appPath).filePath(TemplatePath(templateName));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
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
