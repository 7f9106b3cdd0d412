// Reads a print sheet template (the program's XML format, doc/report-templates.md) into a
// ReportDocument. Unknown elements and attributes are skipped; a file that is not
// well-formed, holds no page, repeats an object name or gives an attribute a value outside
// its range is refused with a reason naming the line.
#pragma once

#include "report/ReportDocument.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <memory>
#include <optional>

class ReportTemplateLoader {
public:
    // The document, or nullptr with the reason in *error.
    static std::unique_ptr<ReportDocument> Load(const QByteArray& xml, QString* error);

    // Largest page side accepted, in millimetres (an A0 sheet fits).
    static constexpr double MaxPageSideMm = 1500;

private:
    explicit ReportTemplateLoader(const QByteArray& xml);

    bool ReadReport();
    bool ReadPage();
    bool ReadObject(ReportPage& page);
    bool ReadBox(ReportObject& object);
    bool ReadTextStyle(ReportTextStyle& style);
    bool ReadName(ReportObject& object, int page, int index);

    // Attribute readers: true when the attribute is absent (value untouched) or valid.
    bool Number(const char* name, double& value, double min, double max);
    bool Flag(const char* name, bool& value);
    bool Choice(const char* name, Qt::Alignment& value,
                std::initializer_list<std::pair<const char*, Qt::Alignment>> choices);
    std::optional<QString> Attribute(const char* name) const;

    bool Fail(const QString& reason);
    QString Element() const;

    QXmlStreamReader FXml;
    std::unique_ptr<ReportDocument> FDoc;
    QString FError;
};
