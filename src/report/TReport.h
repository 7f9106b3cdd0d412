// The print sheet: a template's pages with the texts and pictures a box family filled in.
// Templates are the program's own XML files (see doc/report-templates.md); the sheet is
// rendered with QPainter to the preview, a printer, JPEG pictures and PDF.
#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPainter;
class QRectF;
struct ReportDocument;

class TReport {
public:
    TReport();
    ~TReport();
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;

    // Removes the template, its pages and everything filled in.
    void Clear();
    // Loads AppPath + "/" + templateName ("Report/I1.fr3"), replacing the content; false with a
    // reason when the file cannot be read or is not a template.
    bool Load(const QString& appPath, const QString& templateName, QString* error = nullptr);
    bool LoadFromData(const QByteArray& xml, const QString& templateName, QString* error = nullptr);
    bool IsLoaded() const;
    // The template as named when loaded, relative to the program folder, "/" as separator.
    QString TemplateName() const;

    // The sheet's title, written into the PDF's document information; the template's name
    // until set. Cleared with the content.
    void SetTitle(const QString& title);
    QString Title() const;

    // Rows a family could not fit into the sheet's tables, one text per table that lost rows
    // ("Не вошли в таблицу: …"); the window and the calculator tell the user. Cleared with
    // the content.
    void NoteLeftOut(const QString& text);
    const QStringList& LeftOut() const { return FLeftOut; }
    // Picture files (relative to the program folder, each once) that were missing or could
    // not be read, so their part of a drawing is not on the sheet; the sheet still prints.
    // Cleared with the content.
    void NoteUnreadablePicture(const QString& file);
    const QStringList& UnreadablePictures() const { return FUnreadablePictures; }
    // The warning for each of those files, as the window and the calculator give it.
    QStringList PictureWarnings() const;

    // Objects by name.
    bool HasMemo(const QString& name) const;
    bool HasPicture(const QString& name) const;
    // False (and nothing recorded) when the template holds no such object.
    bool SetMemoText(const QString& name, const QString& text);
    bool SetPicture(const QString& name, const QImage& picture, const QStringList& files);
    QString MemoText(const QString& name) const;
    // Whether a memo's text fits its rectangle at the template's font size, no line cut off
    // (true for a memo the template does not hold); needs a QGuiApplication for the fonts.
    bool MemoTextFits(const QString& name) const;
    // The font size the memo's text is drawn at (smaller than the template's when it is marked
    // to fit and would not); 0 for a memo the template does not hold.
    double MemoWrittenSizePt(const QString& name) const;
    QImage Picture(const QString& name) const;

    // What was filled in, in the order of filling (memo texts; picture files, base first). An
    // object filled again keeps its place and shows the last text or files.
    const QList<QPair<QString, QString>>& FilledMemos() const;
    const QList<QPair<QString, QStringList>>& FilledPictures() const;

    // Pages of the sheet, in millimetres.
    int PageCount() const;
    QSizeF PageSizeMm(int page) const;
    // Draws page `page` (0-based) scaled into `target` (device units of the painter). Drawing
    // needs a QGuiApplication (fonts); without one nothing is drawn.
    void RenderPage(int page, QPainter& painter, const QRectF& target) const;
    // The page as a picture at `dpi` (1 … 1200) dots per inch, white background; a null
    // picture for a page that does not exist or would not fit in memory.
    QImage RenderPageImage(int page, double dpi) const;

    // Told before the first page (0 done) and after each page written.
    using PageProgress = std::function<void(int pagesDone, int pageCount)>;
    // A vector PDF of all pages, each at its template size without margins (text stays text,
    // selectable; fonts are embedded).
    bool ExportPdf(const QString& fileName, QString* error = nullptr,
                   const PageProgress& progress = {}) const;
    // JPEG pictures of all pages (quality 100): page 1 under fileName, page N as the name with
    // "-N" before ".jpg".
    bool ExportJpeg(const QString& fileName, double dpi, QString* error = nullptr,
                    const PageProgress& progress = {}) const;
    // The file page `page` (0-based) of a JPEG export goes to: "a.jpg", "a-2.jpg", … (the
    // ".jpg" matched in any letter case); a name not ending in ".jpg" gets "-N" at its end.
    static QString JpegPageFileName(const QString& fileName, int page);

private:
    std::unique_ptr<ReportDocument> FDoc;
    QString FTemplateName;
    QString FTitle;
    QStringList FLeftOut;
    QStringList FUnreadablePictures;
    QList<QPair<QString, QString>> FFilledMemos;
    QList<QPair<QString, QStringList>> FFilledPictures;
};
