#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace orbicle {

/// The printable text reports (the digest and the sequence listing): three fonts and their
/// metrics for one device, a page header, a list of equal-height items, and printing page by
/// page. The same drawing serves the screen views and the printer. A derived report gives its
/// items and draws them.
class ReportPainter {
  public:
    ReportPainter() = default;
    virtual ~ReportPainter() = default;
    ReportPainter(const ReportPainter&) = delete;
    ReportPainter& operator=(const ReportPainter&) = delete;

    // What a derived report supplies.
    virtual int linesPerItem() const { return 0; }
    virtual int headerLines() const { return 2; }
    virtual int itemCount() const { return 0; }
    /// The report's own header line (line 2), empty for none.
    virtual QString reportTitle() const { return QString(); }

    /// The document named on header line 1.
    void setDocumentTitle(const QString& title) { documentTitle_ = title; }
    const QString& documentTitle() const { return documentTitle_; }

    /// Makes the fonts and metrics for a device; derived reports may widen the widths after.
    virtual void setupFonts(const QPaintDevice& device);
    /// The header lines of a page.
    virtual void printHeader(QPainter& painter);
    /// Draws item `index` with its top-left corner at `origin`, regular font selected.
    virtual void paintItem(QPainter& painter, QPoint origin, int index);
    /// Draws a line of header text centred on the text width.
    void drawHeaderLine(QPainter& painter, int line, const QString& text);

    /// Prints every page onto the device: header, the page's items and "Page n of m" at the
    /// foot. Returns the number of pages printed (none when there are no items). The fonts are
    /// left set up for the device.
    int printTo(QPagedPaintDevice& device);

    // Metrics of the device set up last.
    int lineHeight() const { return lineHeight_; }
    int regularCharWidth() const { return regularCharWidth_; }
    int boldCharWidth() const { return boldCharWidth_; }
    int textWidth() const { return textWidth_; }
    const QFont& regularFont() const { return regularFont_; }
    const QFont& boldFont() const { return boldFont_; }
    const QFont& headerFont() const { return headerFont_; }

  protected:
    void setBoldCharWidth(int width) { boldCharWidth_ = width; }
    void setRegularCharWidth(int width) { regularCharWidth_ = width; }

  private:
    QString documentTitle_;
    QFont regularFont_;
    QFont boldFont_;
    QFont headerFont_;
    int boldCharWidth_ = 1;
    int lineHeight_ = 1;
    int regularCharWidth_ = 1;
    int textWidth_ = 720;
};

/// The header's first line: the program, its version and year.
QString reportProgramLine();

} // namespace orbicle
