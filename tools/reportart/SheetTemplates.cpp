/*
 * Builds the print sheet templates as XML. Sheets describes each template file as a SheetSpec
 * whose pages come from BoxPage, SkidPage, PanelPage and LidPage, which supply memo names, picture
 * names and dimension memos. SheetXml lays every page out on one fixed A4 grid through PageWriter,
 * in this order: frame, header, pictures, parts table, additional work, title block. Dimension
 * memos are placed from the anchors of labelled dimension lines in an ArtFolder, so WriteTemplates
 * checks the folders and each sheet's labels before writing that sheet. All geometry is in
 * millimetres and is formatted by Num.
 */
#include "SheetTemplates.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamWriter>
#include <functional>

namespace art {

namespace {

// The A4 sheet, millimetres: the drawing frame (20 mm binding margin), the header, the two
// pictures, the parts table, the additional work and the title block. The parts table has a
// row for every row a design record keeps (15); the additional work takes what the others
// leave: 20 lines of 8 pt, enough for every option of a box and a note of a few lines.
constexpr double PageW = 210, PageH = 297;
// The frame leaves 20 mm on the left and 5 mm on the other sides: 210 − 205 = 5 and 297 − 292 = 5.
constexpr double FrameL = 20, FrameT = 5, FrameR = 205, FrameB = 292;
// Both pictures are 86 mm squares whose top edge lies at 35, below the header's closing rule at
// 31.5.
constexpr double PictureY = 35, PictureSize = 86;
// The left picture spans 24 to 110 and the right one 115 to 201, leaving a 5 mm gap and 4 mm
// before the frame's right edge.
constexpr double PictureLeftX = 24, PictureRightX = 115;
// The table starts at 124, just under the pictures' bottom edge at 35 + 86 = 121. Its 15 rows of
// 3.75 mm make a 56.25 mm body, so the table ends at 186.25.
constexpr double TableY = 124, TableHeaderH = 6, RowH = 3.75;
constexpr int Rows = 15;
constexpr double CellFont = 7;
constexpr double CellInset = 0.8;
// Six edges bound five columns, matching the five heads in PartsTable and the five prefixes in
// PageSpec::table; the name column is 80 mm wide.
constexpr double TableColumns[] = {FrameL, 100, 125, 150, 178, FrameR};
// The additional work starts 1 mm under the table's last rule: 124 + 6 + 56.25 + 1 = 187.25.
constexpr double AdvY = TableY + TableHeaderH + Rows * RowH + 1;
constexpr double AdvHeadH = 5;
// The title block's top rule. The additional work memo ends 0.5 mm above it, making it 260 −
// 187.25 − 5 − 0.5 = 67.25 mm tall.
constexpr double TitleY = 260;

// Dimension figures: font size and box sizes around the point on the dimension line.
constexpr double DimFont = 8;
// DimLong is a memo's extent along its dimension line, DimShort its extent across it, and DimGap
// the space kept between the line and the memo.
constexpr double DimLong = 24, DimShort = 4.4, DimGap = 0.5;

// Rounds to hundredths, then drops trailing zeros and a bare point: 86 gives "86", 3.75 stays
// "3.75", 0.5 gives "0.5" and 0 gives "0".
QString Num(double v) {
    QString s = QString::number(v, 'f', 2);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

// A page rectangle in millimetres: the top-left corner, then width and height, written as x, y, w
// and h by PageWriter::Rect.
struct Box {
    double x, y, w, h;
};

// size, align, valign and wrap are always written. bold, rotate, padding and fit are written only
// when set, and a padding below zero counts as unset.
struct Style {
    double size = 9;
    bool bold = false;
    QString align = QStringLiteral("left");
    QString valign = QStringLiteral("center");
    bool wrap = true;
    int rotate = 0;
    double padding = -1;
    bool fit = false; // written smaller rather than cut when too long
};

// Writes the elements of one page.
class PageWriter {
public:
    // Keeps a reference to the caller's stream writer, so it must not outlive it; SheetXml makes
    // one per page inside the open page element.
    explicit PageWriter(QXmlStreamWriter& xml) : x(xml) {}

    void Frame(const Box& b, double width) {
        x.writeEmptyElement(QStringLiteral("frame"));
        Rect(b);
        x.writeAttribute(QStringLiteral("width"), Num(width));
    }
    void Line(double x1, double y1, double x2, double y2, double width) {
        x.writeEmptyElement(QStringLiteral("line"));
        x.writeAttribute(QStringLiteral("x1"), Num(x1));
        x.writeAttribute(QStringLiteral("y1"), Num(y1));
        x.writeAttribute(QStringLiteral("x2"), Num(x2));
        x.writeAttribute(QStringLiteral("y2"), Num(y2));
        x.writeAttribute(QStringLiteral("width"), Num(width));
    }
    // Uses a start and end element because the fixed text goes in as character content. Memos and
    // pictures are empty elements that carry only a name.
    void Text(const Box& b, const QString& text, const Style& s = {}) {
        x.writeStartElement(QStringLiteral("text"));
        Rect(b);
        Styled(s);
        x.writeCharacters(text);
        x.writeEndElement();
    }
    void Memo(const QString& name, const Box& b, const Style& s = {}) {
        x.writeEmptyElement(QStringLiteral("memo"));
        x.writeAttribute(QStringLiteral("name"), name);
        Rect(b);
        Styled(s);
    }
    void Picture(const QString& name, const Box& b) {
        x.writeEmptyElement(QStringLiteral("picture"));
        x.writeAttribute(QStringLiteral("name"), name);
        Rect(b);
    }

private:
    // Must run right after an element is started, before any characters. QXmlStreamWriter attaches
    // attributes only to the still-open start tag.
    void Rect(const Box& b) {
        x.writeAttribute(QStringLiteral("x"), Num(b.x));
        x.writeAttribute(QStringLiteral("y"), Num(b.y));
        x.writeAttribute(QStringLiteral("w"), Num(b.w));
        x.writeAttribute(QStringLiteral("h"), Num(b.h));
    }
    void Styled(const Style& s) {
        x.writeAttribute(QStringLiteral("size"), Num(s.size));
        if (s.bold)
            x.writeAttribute(QStringLiteral("bold"), QStringLiteral("1"));
        x.writeAttribute(QStringLiteral("align"), s.align);
        x.writeAttribute(QStringLiteral("valign"), s.valign);
        x.writeAttribute(QStringLiteral("wrap"),
                         s.wrap ? QStringLiteral("1") : QStringLiteral("0"));
        if (s.rotate)
            x.writeAttribute(QStringLiteral("rotate"), QString::number(s.rotate));
        if (s.padding >= 0)
            x.writeAttribute(QStringLiteral("padding"), Num(s.padding));
        if (s.fit)
            x.writeAttribute(QStringLiteral("fit"), QStringLiteral("1"));
    }
    QXmlStreamWriter& x;
};

// A dimension memo: the memo, the picture object it belongs to and the drawing's label.
struct DimMemo {
    QString memo;
    int picture; // 0 left, 1 right
    // The name of a dimension line in the page's folder; WriteTemplates rejects the sheet if the
    // folder lacks it.
    QString label;
};

// One page of a sheet: what the family fills in and how the page is titled.
struct PageSpec {
    QString title;
    // Header memo names, built by HeaderPage from an infix.
    QString nameMemo, sizeMemo, countMemo, m3Memo;
    QString pictures[2];
    QString captions[2];
    // Dereferenced for each entry in dims by Pictures and WriteTemplates, so it must be set
    // whenever dims is not empty.
    const ArtFolder* folder = nullptr;
    QList<DimMemo> dims;
    // PartsTable appends row numbers 1 to 15 to each prefix: "MemoP" gives MemoP1 to MemoP15.
    QString table[5]; // name, thickness, width, length, count prefixes
    QString addMemo;
};

struct SheetSpec {
    // The file name inside the output directory; boxType titles both the header and the title
    // block. Pages print in list order and are numbered from 1.
    QString file;
    QString boxType;
    QList<PageSpec> pages;
};

// Places a dimension figure over the picture rectangle: the picture is scaled into it
// keeping its proportions and centred, as the sheet draws it.
void DimensionMemo(PageWriter& w, const QString& memo, const Box& picture, const Anchor& a) {
    // Treats the drawing as a Size by Size square fitted into the picture box. For the 86 mm
    // square boxes both offsets are zero and scale is 86 / Size, so an anchor at Size / 2 lands 43
    // mm in from the box edges.
    const double scale = std::min(picture.w, picture.h) / Size;
    const double ox = picture.x + (picture.w - Size * scale) / 2;
    const double oy = picture.y + (picture.h - Size * scale) / 2;
    const double px = ox + a.at.x() * scale, py = oy + a.at.y() * scale;
    Style s;
    s.size = DimFont;
    s.wrap = false;
    s.padding = 0.2;
    s.fit = true;
    // Above: a 24 × 4.4 box centred on the point and ending DimGap above it. A point at (60, 80)
    // gives x 48 to 72 and y 75.1 to 79.5. Left: the same box stood upright and rotated 90, ending
    // DimGap left of the point. Right: a 12 mm box starting 1.2 mm right of the point, centred on
    // it vertically.
    switch (a.side) {
    case Side::Above:
        s.align = QStringLiteral("center");
        s.valign = QStringLiteral("bottom");
        w.Memo(memo, {px - DimLong / 2, py - DimGap - DimShort, DimLong, DimShort}, s);
        break;
    case Side::Left:
        s.align = QStringLiteral("center");
        s.valign = QStringLiteral("bottom");
        s.rotate = 90;
        w.Memo(memo, {px - DimGap - DimShort, py - DimLong / 2, DimShort, DimLong}, s);
        break;
    case Side::Right:
        s.align = QStringLiteral("left");
        s.valign = QStringLiteral("center");
        w.Memo(memo, {px + 1.2, py - DimShort / 2, 12, DimShort}, s);
        break;
    }
}

// The top band holds the box type from 6 to 12.5 and the page title from 12.5 to 17, closed by a
// rule at 17.5. Two 6.5 mm rows at 18 and 24.5 follow, closed at 31.5. The labels sit in 34 mm
// cells on the left, and in 16 mm cells from x 154 on the right.
void Header(PageWriter& w, const SheetSpec& sheet, const PageSpec& page) {
    Style title;
    title.size = 12;
    title.bold = true;
    title.align = QStringLiteral("center");
    w.Text({FrameL + 2, FrameT + 1, FrameR - FrameL - 4, 6.5}, sheet.boxType, title);
    Style sub;
    sub.size = 9;
    sub.align = QStringLiteral("center");
    w.Text({FrameL + 2, FrameT + 7.5, FrameR - FrameL - 4, 4.5}, page.title, sub);
    w.Line(FrameL, 17.5, FrameR, 17.5, 0.5);

    Style label;
    label.size = 8;
    Style value;
    value.size = 10;
    value.bold = true;
    value.wrap = false;
    value.fit = true;
    // A long customer name goes on two lines in a smaller type.
    Style name = value;
    name.wrap = true;
    w.Text({FrameL + 2, 18, 34, 6.5}, QStringLiteral("Заказчик:"), label);
    w.Memo(page.nameMemo, {FrameL + 36, 18, 96, 6.5}, name);
    w.Text({FrameL + 2, 24.5, 34, 6.5}, QStringLiteral("Размеры внутр., мм:"), label);
    // The size and volume memos share the value style without bold; the count keeps it bold.
    Style size = value;
    size.bold = false;
    w.Memo(page.sizeMemo, {FrameL + 36, 24.5, 96, 6.5}, size);
    w.Text({154, 18, 16, 6.5}, QStringLiteral("Кол-во:"), label);
    w.Memo(page.countMemo, {170, 18, 34, 6.5}, value);
    w.Text({154, 24.5, 16, 6.5}, QStringLiteral("Объём:"), label);
    w.Memo(page.m3Memo, {170, 24.5, 34, 6.5}, size);
    w.Line(FrameL, 31.5, FrameR, 31.5, 0.5);
}

// Captions lie inside the bottom 5 mm of each picture box. Dimension memos are written after both
// pictures, each taking box 0 or 1 by its picture index and its anchor from the folder's label.
void Pictures(PageWriter& w, const PageSpec& page) {
    const Box boxes[2] = {{PictureLeftX, PictureY, PictureSize, PictureSize},
                          {PictureRightX, PictureY, PictureSize, PictureSize}};
    Style caption;
    caption.size = 8;
    caption.align = QStringLiteral("center");
    for (int i = 0; i < 2; ++i) {
        w.Picture(page.pictures[i], boxes[i]);
        w.Text({boxes[i].x, PictureY + PictureSize - 5, PictureSize, 5}, page.captions[i], caption);
    }
    for (const DimMemo& d : page.dims)
        DimensionMemo(w, d.memo, boxes[d.picture], page.folder->Label(d.label));
}

void PartsTable(PageWriter& w, const PageSpec& page) {
    const QString heads[5] = {QStringLiteral("Наименование"), QStringLiteral("Толщина, мм"),
                              QStringLiteral("Ширина, мм"), QStringLiteral("Длина, мм"),
                              QStringLiteral("Кол-во")};
    // The table's bottom edge: 124 + 6 + 15 × 3.75 = 186.25.
    const double bottom = TableY + TableHeaderH + Rows * RowH;
    w.Line(FrameL, TableY, FrameR, TableY, 0.5);
    w.Line(FrameL, TableY + TableHeaderH, FrameR, TableY + TableHeaderH, 0.5);
    // Rows are separated by thin 0.15 rules, while the line under the last row is 0.5, the same as
    // the top and header rules.
    for (int r = 1; r <= Rows; ++r) {
        const double y = TableY + TableHeaderH + r * RowH;
        w.Line(FrameL, y, FrameR, y, r == Rows ? 0.5 : 0.15);
    }
    // Only the four inner column edges are drawn; the frame supplies the outer two.
    for (int c = 1; c < 5; ++c)
        w.Line(TableColumns[c], TableY, TableColumns[c], bottom, 0.3);
    Style head;
    head.size = 8;
    head.bold = true;
    head.align = QStringLiteral("center");
    Style cell;
    cell.size = CellFont;
    cell.wrap = false;
    cell.padding = 0.3;
    cell.fit = true;
    // Each column gets its heading and 15 memos. With BoxTable, column 0 gets MemoP1 to MemoP15,
    // each 78.4 mm wide (80 − 2 × 0.8).
    for (int c = 0; c < 5; ++c) {
        const double x = TableColumns[c], cw = TableColumns[c + 1] - TableColumns[c];
        w.Text({x, TableY, cw, TableHeaderH}, heads[c], head);
        // Part names align left; the numeric columns are centred.
        cell.align = c == 0 ? QStringLiteral("left") : QStringLiteral("center");
        // Kept off the column lines; the small padding leaves the row's height to the text.
        for (int r = 1; r <= Rows; ++r)
            w.Memo(
                page.table[c] + QString::number(r),
                {x + CellInset, TableY + TableHeaderH + (r - 1) * RowH, cw - 2 * CellInset, RowH},
                cell);
    }
}

// The heading sits at AdvY. The memo fills the space down to 0.5 mm above the title block, with
// valign top so that short text starts right under the heading.
void AdditionalWork(PageWriter& w, const PageSpec& page) {
    Style head;
    head.size = 9;
    head.bold = true;
    w.Text({FrameL + 2, AdvY, 120, AdvHeadH}, QStringLiteral("Материалы и дополнительные работы:"),
           head);
    Style memo;
    memo.size = 8;
    memo.valign = QStringLiteral("top");
    memo.fit = true;
    w.Memo(page.addMemo,
           {FrameL + 2, AdvY + AdvHeadH, FrameR - FrameL - 4, TitleY - AdvY - AdvHeadH - 0.5},
           memo);
}

// The title block along the bottom: the signatures on the left; the program, the box type and
// the sheet numbers on the right.
void TitleBlock(PageWriter& w, const SheetSpec& sheet, int pageNo) {
    // The block runs from 260 to 292. Left of x 112 are two signature rows 10 mm apart, each with
    // a label, a rule at y + 6 and a 6 pt hint under it, then the date row at 283.5. On the right
    // are the program name and note, a rule at 271.5, the box type in a 10 mm cell, and a rule at
    // 282.5.
    w.Line(FrameL, TitleY, FrameR, TitleY, 0.7);
    const double split = 112;
    w.Line(split, TitleY, split, FrameB, 0.5);
    Style label;
    label.size = 9;
    Style small;
    small.size = 6;
    small.align = QStringLiteral("center");
    small.valign = QStringLiteral("top");
    const QString who[2] = {QStringLiteral("Заказчик"), QStringLiteral("Изготовитель")};
    for (int i = 0; i < 2; ++i) {
        const double y = TitleY + 1.5 + i * 10;
        w.Text({FrameL + 2, y, 28, 6}, who[i], label);
        w.Line(FrameL + 31, y + 6, split - 3, y + 6, 0.2);
        w.Text({FrameL + 31, y + 6.2, split - 3 - FrameL - 31, 3},
               QStringLiteral("подпись, Ф.И.О."), small);
    }
    w.Text({FrameL + 2, TitleY + 23.5, 28, 6}, QStringLiteral("Дата"), label);
    w.Text({FrameL + 31, TitleY + 23.5, split - 3 - FrameL - 31, 6},
           QStringLiteral("«____» ________________ 20____ г."), label);

    Style program;
    program.size = 14;
    program.bold = true;
    program.align = QStringLiteral("center");
    w.Text({split + 1, TitleY + 0.5, FrameR - split - 2, 7}, QStringLiteral("Древар"), program);
    Style note = small;
    note.size = 7;
    w.Text({split + 1, TitleY + 7.5, FrameR - split - 2, 3.5},
           QStringLiteral("расчёт и чертежи деревянной тары"), note);
    w.Line(split, TitleY + 11.5, FrameR, TitleY + 11.5, 0.3);
    Style type;
    type.size = 9;
    type.bold = true;
    type.align = QStringLiteral("center");
    type.fit = true;
    w.Text({split + 1, TitleY + 12, FrameR - split - 2, 10}, sheet.boxType, type);
    w.Line(split, TitleY + 22.5, FrameR, TitleY + 22.5, 0.3);
    // The sheet-number cells split at (112 + 205) / 2 = 158.5 and are 9.5 mm tall.
    const double mid = (split + FrameR) / 2;
    w.Line(mid, TitleY + 22.5, mid, FrameB, 0.3);
    Style cell;
    cell.size = 9;
    cell.align = QStringLiteral("center");
    w.Text({split, TitleY + 22.5, mid - split, FrameB - TitleY - 22.5},
           QStringLiteral("Лист %1").arg(pageNo), cell);
    w.Text({mid, TitleY + 22.5, FrameR - mid, FrameB - TitleY - 22.5},
           QStringLiteral("Листов %1").arg(sheet.pages.size()), cell);
}

// Builds the whole sheet in memory so WriteTemplates can write it in one call. Each page element
// carries the A4 size, and pageNo is pre-incremented so the first page is 1.
QByteArray SheetXml(const SheetSpec& sheet) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeComment(QStringLiteral(" Written by tools/reportart from the drawings' geometry; "
                                    "regenerate rather than edit. "));
    xml.writeStartElement(QStringLiteral("report"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    int pageNo = 0;
    for (const PageSpec& page : sheet.pages) {
        xml.writeStartElement(QStringLiteral("page"));
        xml.writeAttribute(QStringLiteral("width"), Num(PageW));
        xml.writeAttribute(QStringLiteral("height"), Num(PageH));
        PageWriter w(xml);
        w.Frame({FrameL, FrameT, FrameR - FrameL, FrameB - FrameT}, 0.7);
        Header(w, sheet, page);
        Pictures(w, page);
        PartsTable(w, page);
        AdditionalWork(w, page);
        TitleBlock(w, sheet, ++pageNo);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

// Returns a pointer into the caller's list, which must outlive the PageSpecs holding it. The first
// match wins, and the result is null when no folder has that name.
const ArtFolder* FolderNamed(const QList<ArtFolder>& folders, const QString& name) {
    for (const ArtFolder& f : folders)
        if (f.Name() == name)
            return &f;
    return nullptr;
}

// Shared by the box pages and the VIII-1 bottom page.
const QString BoxTable[5] = {"MemoP", "MemoL", "MemoW", "MemoS", "MemoC"};

// "Memo" + infix + field: an empty infix gives MemoName, MemoSize, MemoCount and MemoM3, while
// "Top" gives MemoTopName and so on.
PageSpec HeaderPage(const QString& title, const QString& infix) {
    PageSpec p;
    p.title = title;
    p.nameMemo = "Memo" + infix + "Name";
    p.sizeMemo = "Memo" + infix + "Size";
    p.countMemo = "Memo" + infix + "Count";
    p.m3Memo = "Memo" + infix + "M3";
    return p;
}

// The array reference fixes the length at five at compile time, matching PageSpec::table.
void SetTable(PageSpec& p, const QString (&table)[5]) {
    std::copy(std::begin(table), std::end(table), p.table);
}

// The box sheet of the board panel and framed plywood boxes: the side view and the end view
// (view A where the side view carries the view arrow).
PageSpec BoxPage(const ArtFolder* folder, bool slatted, bool viewArrow) {
    // The side view on the left carries the lengths, and the end view on the right the outer and
    // inner width and height. slatted adds SzWS to the side view, and viewArrow only changes the
    // right caption.
    PageSpec p = HeaderPage(QStringLiteral("Чертёж ящика"), {});
    p.pictures[0] = QStringLiteral("PictureSide");
    p.pictures[1] = QStringLiteral("PictureFront");
    p.captions[0] = QStringLiteral("Вид сбоку");
    p.captions[1] = viewArrow ? QStringLiteral("Вид А") : QStringLiteral("Вид с торца");
    p.folder = folder;
    p.dims = {{"MemoLen", 0, "Len"},     {"MemoInLen", 0, "InLen"}, {"MemoBeltsLen", 0, "BeltsLen"},
              {"MemoF_WEx", 1, "F_WEx"}, {"MemoF_HEx", 1, "F_HEx"}, {"MemoF_WIn", 1, "F_WIn"},
              {"MemoF_HIn", 1, "F_HIn"}};
    if (slatted)
        p.dims << DimMemo{"MemoSzWS", 0, "SzWS"};
    SetTable(p, BoxTable);
    p.addMemo = QStringLiteral("MemoAdv");
    return p;
}

// The skid base the box stands on.
PageSpec SkidPage(const ArtFolder* folder, const QString& title, const QString& infix,
                  const QString& suffix, const QString (&table)[5], const QString (&pictures)[2]) {
    // The suffix goes after the whole name. The I3 skid page passes "B" and gets MemoNameB,
    // MemoSizeB and so on; the VIII-1 bottom page passes none and so shares the box page's names.
    // addMemo is MemoP1Add in both cases.
    PageSpec p = HeaderPage(title, infix);
    p.nameMemo += suffix;
    p.sizeMemo += suffix;
    p.countMemo += suffix;
    p.m3Memo += suffix;
    p.pictures[0] = pictures[0];
    p.pictures[1] = pictures[1];
    p.captions[0] = QStringLiteral("Вид сбоку");
    p.captions[1] = QStringLiteral("Вид с торца");
    p.folder = folder;
    p.dims = {{"MemoExL", 0, "ExL"},
              {"MemoExH", 0, "ExH"},
              {"MemoFaceFrameD", 0, "FaceFrameD"},
              {"MemoF_LInWithB", 0, "F_LInWithB"},
              {"MemoExW", 1, "ExW"}};
    SetTable(p, table);
    p.addMemo = QStringLiteral("MemoP1Add");
    return p;
}

// A panel of the framed panel boxes seen from outside and inside.
PageSpec PanelPage(const ArtFolder* folder, const QString& title, const QString& infix,
                   const QString& letter, const QString& tableNo) {
    // letter picks the picture and memo names, infix the folder labels, and tableNo the table.
    // Face, F and 2 give PictureFO and PictureFI, memos MemoFOw and so on, labels FaceOw and so
    // on, and table MemoP2P to MemoP2C with MemoP2Add. MemoFOBelth and MemoFIBelth both anchor at
    // FaceBelth, once on each picture.
    PageSpec p = HeaderPage(title, infix);
    p.pictures[0] = "Picture" + letter + "O";
    p.pictures[1] = "Picture" + letter + "I";
    p.captions[0] = QStringLiteral("Вид снаружи");
    p.captions[1] = QStringLiteral("Вид изнутри и разрез");
    p.folder = folder;
    const QString m = "Memo" + letter;
    p.dims = {{m + "Ow", 0, infix + "Ow"},        {m + "Oh", 0, infix + "Oh"},
              {m + "OBelth", 0, infix + "Belth"}, {m + "Iw", 1, infix + "Iw"},
              {m + "Ih", 1, infix + "Ih"},        {m + "IBelth", 1, infix + "Belth"},
              {m + "d", 1, infix + "D"}};
    const QString n = "MemoP" + tableNo;
    const QString table[5] = {n + "P", n + "D", n + "W", n + "L", n + "C"};
    SetTable(p, table);
    p.addMemo = n + "Add";
    return p;
}

PageSpec LidPage(const ArtFolder* folder) {
    PageSpec p = HeaderPage(QStringLiteral("Крышка"), QStringLiteral("Top"));
    p.pictures[0] = QStringLiteral("PictureT1");
    p.pictures[1] = QStringLiteral("PictureT2");
    p.captions[0] = QStringLiteral("Вид сверху");
    p.captions[1] = QStringLiteral("Разрез поперёк");
    p.folder = folder;
    p.dims = {{"MemoTlEx", 0, "TlEx"},
              {"MemoTwEx", 0, "TwEx"},
              {"MemoTlIn", 0, "TlIn"},
              {"MemoTwIn", 0, "TwIn"},
              {"MemoTopD", 1, "TopD"}};
    // Number 4 follows the panel pages' tables 2 and 3, while the bottom page uses BoxTable.
    const QString table[5] = {"MemoP4P", "MemoP4D", "MemoP4W", "MemoP4L", "MemoP4C"};
    SetTable(p, table);
    p.addMemo = QStringLiteral("MemoP4Add");
    return p;
}

QList<SheetSpec> Sheets(const QList<ArtFolder>& folders) {
    // These pointers may be null here; WriteTemplates checks the same four names before calling
    // this.
    const ArtFolder* i1 = FolderNamed(folders, "I-1");
    const ArtFolder* i34 = FolderNamed(folders, "I-34");
    const ArtFolder* i2 = FolderNamed(folders, "I-2");
    const ArtFolder* viii = FolderNamed(folders, "VIII-1");
    const QString skidTable[5] = {"MemoNB", "MemoDB", "MemoWB", "MemoLB", "MemoCB"};
    const QString skidPictures[2] = {"Picture1", "Picture2"};
    const QString bottomPictures[2] = {"PictureSide", "PictureFront"};
    // Each entry is a file, a box type and its pages in print order. I3.fr3 is the box page and
    // then the skid page; I4.fr3 is the bottom page, the two panel pages and the lid.
    return {
        {QStringLiteral("I1.fr3"),
         QStringLiteral("Ящик дощатый ГОСТ 10198, типы I-1, I-2"),
         {BoxPage(i1, true, true)}},
        {QStringLiteral("I3.fr3"),
         QStringLiteral("Ящик дощатый на салазках ГОСТ 10198, типы I-3, I-4"),
         {BoxPage(i34, true, true), SkidPage(i34, QStringLiteral("Основание (салазки)"), {},
                                             QStringLiteral("B"), skidTable, skidPictures)}},
        {QStringLiteral("I2.fr3"),
         QStringLiteral("Ящик из листовых материалов ГОСТ 5959-80, типы II-1, III, IV, VI"),
         {BoxPage(i2, false, false)}},
        {QStringLiteral("I4.fr3"),
         QStringLiteral("Ящик щитовой ГОСТ 10198-10, типы VIII-1, VIII-2, VII-1"),
         {SkidPage(viii, QStringLiteral("Дно (основание)"), {}, {}, BoxTable, bottomPictures),
          PanelPage(viii, QStringLiteral("Торцевые щиты"), QStringLiteral("Face"),
                    QStringLiteral("F"), QStringLiteral("2")),
          PanelPage(viii, QStringLiteral("Боковые щиты"), QStringLiteral("Side"),
                    QStringLiteral("S"), QStringLiteral("3")),
          LidPage(viii)}},
    };
}

} // namespace

bool WriteTemplates(const QList<ArtFolder>& folders, const QString& dir, QString* error) {
    // mkpath also succeeds when dir already exists. error is dereferenced on every failure path,
    // so callers must pass a valid pointer.
    if (!QDir().mkpath(dir)) {
        *error = QStringLiteral("cannot create ") + dir;
        return false;
    }
    // Without this check a missing folder would reach Pictures and the label loop below as a null
    // page.folder.
    for (const QString& name : QStringList{"I-1", "I-34", "I-2", "VIII-1"})
        if (!FolderNamed(folders, name)) {
            *error = QStringLiteral("no pictures drawn for ") + name;
            return false;
        }
    const QList<SheetSpec> sheets = Sheets(folders);
    for (const SheetSpec& sheet : sheets) {
        // These labels are checked before SheetXml asks the folder for them. Since sheets are
        // checked and written one at a time, a missing label stops the run after the earlier
        // sheets have been written.
        for (const PageSpec& page : sheet.pages)
            for (const DimMemo& d : page.dims)
                if (!page.folder->HasLabel(d.label)) {
                    *error = sheet.file + ": no dimension line " + d.label + " in " +
                             page.folder->Name();
                    return false;
                }
        QFile file(dir + QLatin1Char('/') + sheet.file);
        // The failure message uses fileName, so it names the full path that was tried.
        if (!file.open(QIODevice::WriteOnly) || file.write(SheetXml(sheet)) < 0) {
            *error = QStringLiteral("cannot write ") + file.fileName();
            return false;
        }
    }
    return true;
}

} // namespace art
