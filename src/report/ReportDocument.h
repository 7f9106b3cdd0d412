// The document a print sheet template describes: pages in millimetres holding named memos,
// named pictures, fixed texts, lines and frames, in drawing order. Filled by
// ReportTemplateLoader, changed through TReport, drawn by ReportPagePainter.
#pragma once

#include <QHash>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

enum class ReportObjectKind { Memo, Text, Picture, Line, Frame };

// How a text sits in its rectangle and how it is written.
struct ReportTextStyle {
    QString Font = QStringLiteral("DejaVu Sans");
    double SizePt = 9;
    bool Bold = false;
    bool Italic = false;
    Qt::Alignment HAlign = Qt::AlignLeft;
    Qt::Alignment VAlign = Qt::AlignTop;
    bool Wrap = true;
    int Rotate = 0; // 0, or 90: read bottom to top
    double PaddingMm = 0.5;
    bool Fit = false; // a text too long for the rectangle is written smaller instead of cut
};

struct ReportObject {
    ReportObjectKind Kind = ReportObjectKind::Text;
    QString Name;          // memos and pictures only
    QRectF RectMm;         // memos, texts, pictures, frames
    QLineF LineMm;         // lines
    double BorderMm = 0;   // memos, texts, pictures: frame around the rectangle (0 none)
    double WidthMm = 0.3;  // lines and frames
    ReportTextStyle Style; // memos and texts
    QString Text;          // a text's fixed content or a memo's filled-in text
    QImage Picture;        // a picture's filled-in image
    int SourceLine = 0;    // where the template declares it
};

struct ReportPage {
    QSizeF SizeMm{210, 297};
    QList<ReportObject> Objects;
};

// Where a named object lives.
struct ReportObjectRef {
    int Page = -1;
    int Index = -1;
};

struct ReportDocument {
    QList<ReportPage> Pages;
    QHash<QString, ReportObjectRef> Names;

    // The named object of that kind, or nullptr.
    ReportObject* Find(const QString& name, ReportObjectKind kind);
    const ReportObject* Find(const QString& name, ReportObjectKind kind) const;
};
