/*
 * Parses a sheet template's XML with a QXmlStreamReader into a ReportDocument that the loader owns
 * until Load hands it over. ReadReport checks the root element and its version, then gives each
 * <page> to ReadPage. ReadPage passes each child element to ReadObject, which picks by element
 * name which of ReadName, ReadBox and ReadTextStyle apply. Those readers take attributes through
 * Number, Flag and Choice. Every reader returns false at the first problem, so the && chains stop
 * there. Fail keeps only that first reason, prefixed with the reader's current line.
 */
#include "report/ReportTemplateLoader.h"

#include <QXmlStreamAttributes>
#include <cmath>

namespace {

// Bound for box origins, line ends and box sizes in millimetres. Origins and line ends may go down
// to its negative, while widths and heights start at 0.
constexpr double MaxCoordMm = 10000;

} // namespace

// The document exists from the start, so readers can append pages and register names into it as
// they go.
ReportTemplateLoader::ReportTemplateLoader(const QByteArray& xml)
    : FXml(xml), FDoc(std::make_unique<ReportDocument>()) {}

// The loader lives only for this call. On success the document is moved out; on failure whatever
// was read is dropped with the loader, and only the reason reaches the caller.
std::unique_ptr<ReportDocument> ReportTemplateLoader::Load(const QByteArray& xml, QString* error) {
    ReportTemplateLoader loader(xml);
    if (!loader.ReadReport()) {
        if (error)
            *error = loader.FError;
        return nullptr;
    }
    return std::move(loader.FDoc);
}

bool ReportTemplateLoader::Fail(const QString& reason) {
    if (FError.isEmpty())
        FError = QStringLiteral("line %1: %2").arg(FXml.lineNumber()).arg(reason);
    return false;
}

// The current element's name as written in messages, e.g. "<memo>".
QString ReportTemplateLoader::Element() const {
    return QLatin1Char('<') + FXml.name().toString() + QLatin1Char('>');
}

std::optional<QString> ReportTemplateLoader::Attribute(const char* name) const {
    const QXmlStreamAttributes attributes = FXml.attributes();
    const QLatin1StringView key(name);
    if (!attributes.hasAttribute(key))
        return std::nullopt;
    return attributes.value(key).toString();
}

// The range is inclusive: with max 1500, "1500" is accepted and "1500.5" is refused. Text that
// parses to infinity or NaN is refused like text that does not parse. Messages quote the attribute
// as written, untrimmed.
bool ReportTemplateLoader::Number(const char* name, double& value, double min, double max) {
    const std::optional<QString> text = Attribute(name);
    if (!text)
        return true;
    bool ok = false;
    const double number = text->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return Fail(QStringLiteral("%1 of %2 is not a number: \"%3\"")
                        .arg(QLatin1StringView(name), Element(), *text));
    if (number < min || number > max)
        return Fail(QStringLiteral("%1 of %2 is %3, outside %4 … %5")
                        .arg(QLatin1StringView(name), Element(), *text)
                        .arg(min)
                        .arg(max));
    value = number;
    return true;
}

// Only "0" or "1" after trimming are accepted; "true" or "yes" is refused.
bool ReportTemplateLoader::Flag(const char* name, bool& value) {
    const std::optional<QString> text = Attribute(name);
    if (!text)
        return true;
    const QString flag = text->trimmed();
    if (flag != QLatin1String("0") && flag != QLatin1String("1"))
        return Fail(QStringLiteral("%1 of %2 must be 0 or 1, not \"%3\"")
                        .arg(QLatin1StringView(name), Element(), *text));
    value = flag == QLatin1String("1");
    return true;
}

// The trimmed text is compared with each choice in the order given, and the first match wins. All
// names are collected for the message, e.g. align="middle" gives "must be one of
// left|center|right".
bool ReportTemplateLoader::Choice(
    const char* name, Qt::Alignment& value,
    std::initializer_list<std::pair<const char*, Qt::Alignment>> choices) {
    const std::optional<QString> text = Attribute(name);
    if (!text)
        return true;
    QStringList names;
    for (const auto& [choice, alignment] : choices) {
        if (text->trimmed() == QLatin1StringView(choice)) {
            value = alignment;
            return true;
        }
        names << QLatin1StringView(choice);
    }
    return Fail(QStringLiteral("%1 of %2 must be one of %3, not \"%4\"")
                    .arg(QLatin1StringView(name), Element(), names.join(QLatin1Char('|')), *text));
}

bool ReportTemplateLoader::ReadReport() {
    // False without a reader error means the input ended before any start element, e.g. an empty
    // file.
    if (!FXml.readNextStartElement()) {
        if (FXml.hasError())
            return Fail(FXml.errorString());
        return Fail(QStringLiteral("the file holds no <report> element"));
    }
    if (FXml.name() != QLatin1String("report"))
        return Fail(QStringLiteral("the root element is %1, not <report>").arg(Element()));
    // A missing version is accepted; a given one must read "1" after trimming.
    if (const std::optional<QString> version = Attribute("version");
        version && version->trimmed() != QLatin1String("1"))
        return Fail(
            QStringLiteral("template version \"%1\" is not supported (only 1)").arg(*version));
    // Each child of <report> that is not <page> is skipped together with everything inside it.
    while (FXml.readNextStartElement()) {
        if (FXml.name() == QLatin1String("page")) {
            if (!ReadPage())
                return false;
        } else {
            FXml.skipCurrentElement();
        }
    }
    // Anything after the root element must still be well-formed.
    while (!FXml.atEnd())
        FXml.readNext();
    if (FXml.hasError())
        return Fail(FXml.errorString());
    // A well-formed report with no page is still refused, so a loaded document always has at least
    // one page.
    if (FDoc->Pages.isEmpty())
        return Fail(QStringLiteral("the template has no <page>"));
    return true;
}

bool ReportTemplateLoader::ReadPage() {
    ReportPage page;
    // The page's own default size stays for any side whose attribute is absent.
    double width = page.SizeMm.width();
    double height = page.SizeMm.height();
    if (!Number("width", width, 1, MaxPageSideMm) || !Number("height", height, 1, MaxPageSideMm))
        return false;
    page.SizeMm = QSizeF(width, height);
    // Each child element is read as an object; the loop ends at </page> or at a reader error.
    while (FXml.readNextStartElement()) {
        if (!ReadObject(page))
            return false;
    }
    // readNextStartElement also stops on a stream error, so without this check a broken page would
    // be appended as if it had ended normally.
    if (FXml.hasError())
        return Fail(FXml.errorString());
    FDoc->Pages.append(std::move(page));
    return true;
}

bool ReportTemplateLoader::ReadObject(ReportPage& page) {
    // Built once; the element name alone selects the kind, so names are case-sensitive.
    static const QHash<QString, ReportObjectKind> kinds = {
        {QStringLiteral("memo"), ReportObjectKind::Memo},
        {QStringLiteral("text"), ReportObjectKind::Text},
        {QStringLiteral("picture"), ReportObjectKind::Picture},
        {QStringLiteral("line"), ReportObjectKind::Line},
        {QStringLiteral("frame"), ReportObjectKind::Frame},
    };
    const auto kind = kinds.constFind(FXml.name().toString());
    // Unknown elements inside a page, e.g. <barcode>, are skipped with their contents and are not
    // an error.
    if (kind == kinds.constEnd()) {
        FXml.skipCurrentElement();
        return true;
    }
    ReportObject object;
    object.Kind = *kind;
    // Kept so that a later duplicate name can report where the first use was.
    object.SourceLine = static_cast<int>(FXml.lineNumber());
    // The page is appended only after all its objects are read. So the current size of Pages is
    // the index this page will get, and the size of Objects is the index this object will get.
    const int pageIndex = static_cast<int>(FDoc->Pages.size());
    const int index = static_cast<int>(page.Objects.size());
    bool ok = true;
    // Only memos and pictures need a name. Fixed texts and frames take a box but no name. A line
    // takes two end points instead of a box.
    switch (object.Kind) {
    case ReportObjectKind::Memo:
        ok = ReadName(object, pageIndex, index) && ReadBox(object) && ReadTextStyle(object.Style);
        break;
    case ReportObjectKind::Text:
        ok = ReadBox(object) && ReadTextStyle(object.Style);
        break;
    case ReportObjectKind::Picture:
        ok = ReadName(object, pageIndex, index) && ReadBox(object);
        break;
    case ReportObjectKind::Line: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ok = Number("x1", x1, -MaxCoordMm, MaxCoordMm) &&
             Number("y1", y1, -MaxCoordMm, MaxCoordMm) &&
             Number("x2", x2, -MaxCoordMm, MaxCoordMm) &&
             Number("y2", y2, -MaxCoordMm, MaxCoordMm) && Number("width", object.WidthMm, 0, 100);
        object.LineMm = QLineF(x1, y1, x2, y2);
        break;
    }
    case ReportObjectKind::Frame:
        ok = ReadBox(object) && Number("width", object.WidthMm, 0, 100);
        break;
    }
    if (!ok)
        return false;
    // A fixed text is the element's content; other objects ignore theirs.
    if (object.Kind == ReportObjectKind::Text)
        object.Text = FXml.readElementText(QXmlStreamReader::SkipChildElements);
    else
        FXml.skipCurrentElement();
    // Reading the text or skipping the content can hit malformed XML, and that must stop the load
    // here.
    if (FXml.hasError())
        return Fail(FXml.errorString());
    page.Objects.append(std::move(object));
    return true;
}

bool ReportTemplateLoader::ReadName(ReportObject& object, int page, int index) {
    // A missing attribute and a blank one are refused alike, since both trim to empty.
    object.Name = Attribute("name").value_or(QString()).trimmed();
    if (object.Name.isEmpty())
        return Fail(QStringLiteral("%1 has no name").arg(Element()));
    // Names are unique across the whole document, not per page.
    if (FDoc->Names.contains(object.Name)) {
        const ReportObjectRef first = FDoc->Names.value(object.Name);
        return Fail(QStringLiteral("the name \"%1\" is used again (first on line %2)")
                        .arg(object.Name)
                        .arg(FDoc->Pages.value(first.Page).Objects.value(first.Index).SourceLine));
    }
    // Registered before the object is appended. The stored page and index therefore point to where
    // ReadPage and ReadObject will place it.
    FDoc->Names.insert(object.Name, ReportObjectRef{page, index});
    return true;
}

bool ReportTemplateLoader::ReadBox(ReportObject& object) {
    double x = 0, y = 0, w = 0, h = 0;
    // Width and height may not be negative, so a box never extends left of or above its origin.
    if (!Number("x", x, -MaxCoordMm, MaxCoordMm) || !Number("y", y, -MaxCoordMm, MaxCoordMm) ||
        !Number("w", w, 0, MaxCoordMm) || !Number("h", h, 0, MaxCoordMm))
        return false;
    object.RectMm = QRectF(x, y, w, h);
    // A frame has no border attribute; it takes its stroke from "width" in ReadObject instead.
    return object.Kind == ReportObjectKind::Frame || Number("border", object.BorderMm, 0, 100);
}

bool ReportTemplateLoader::ReadTextStyle(ReportTextStyle& style) {
    // An empty or blank font attribute leaves the default font in place.
    if (const std::optional<QString> font = Attribute("font"); font && !font->trimmed().isEmpty())
        style.Font = font->trimmed();
    // Rotate is read as a number in 0 … 90 and then held to the two exact values. "45" passes the
    // range check and is refused below, while "90.0" is accepted as 90.
    double rotate = style.Rotate;
    if (!Number("size", style.SizePt, 1, 200) || !Flag("bold", style.Bold) ||
        !Flag("italic", style.Italic) || !Flag("wrap", style.Wrap) || !Flag("fit", style.Fit) ||
        !Number("padding", style.PaddingMm, 0, 100) ||
        !Choice(
            "align", style.HAlign,
            {{"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}}) ||
        !Choice(
            "valign", style.VAlign,
            {{"top", Qt::AlignTop}, {"center", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}}) ||
        !Number("rotate", rotate, 0, 90))
        return false;
    if (rotate != 0 && rotate != 90)
        return Fail(
            QStringLiteral("rotate of %1 must be 0 or 90, not %2").arg(Element()).arg(rotate));
    style.Rotate = static_cast<int>(rotate);
    return true;
}
