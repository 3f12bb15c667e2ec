#pragma once

#include "gui/analysis/printable_view.h"
#include "gui/app/document_view.h"

#include <QAbstractScrollArea>
#include <QFont>

class QPaintDevice;
class QPainter;

namespace orbicle {

/// The base of the printable text views: three fonts and their metrics for the screen or the
/// printer, a page header, a list of equal-height items that scrolls, printing page by page,
/// and a rebuild on every document change. A derived view gives its items and draws them.
class TPlasRepoView : public QAbstractScrollArea, public DocumentView, public PrintableView {
    Q_OBJECT
  public:
    explicit TPlasRepoView(PlasmidDocument& document, QWidget* parent = nullptr);
    ~TPlasRepoView() override;

    // DocumentView
    PlasmidDocument& document() const override { return document_; }
    void documentNotify(const DocumentNotification& notification) override;
    QWidget* viewWidget() override { return this; }
    QString captionSuffix() const override { return QStringLiteral(" - ") + viewName(); }
    bool commandState(int id, bool& enabled) const override;
    std::vector<MenuLayout> menus() const override;

    // PrintableView
    int printTo(QPrinter& printer) override;

    // What a derived view supplies.
    virtual int linesPerItem() const { return 0; }
    virtual int headerLines() const { return 2; }
    virtual int itemCount() const { return 0; }
    virtual QString viewName() const { return QStringLiteral("Report View"); }
    /// Rebuilds the content from the document; the base only repaints.
    virtual void rebuild();

    // Metrics of the device set up last (screen, or the printer while printing).
    int lineHeight() const { return lineHeight_; }
    int regularCharWidth() const { return regularCharWidth_; }
    int boldCharWidth() const { return boldCharWidth_; }
    int textWidth() const { return textWidth_; }
    bool isPrinting() const { return printing_; }
    const QFont& regularFont() const { return regularFont_; }
    const QFont& boldFont() const { return boldFont_; }
    const QFont& headerFont() const { return headerFont_; }

    /// Horizontal scroll unit in pixels and the range in units; the base scrolls by regular
    /// characters over the 7.5-inch text width.
    virtual int horizontalUnit() const { return std::max(1, regularCharWidth_); }
    int horizontalRange() const { return textWidth_ / horizontalUnit(); }
    /// Vertical range in lines: the header and every item.
    int verticalRange() const { return headerLines() + itemCount() * linesPerItem(); }

  protected:
    /// Makes the fonts and metrics for a device; derived views may widen the widths after.
    virtual void setupFonts(const QPaintDevice& device);
    /// The header lines of a page; derived views add their title on line 2.
    virtual void printHeader(QPainter& painter);
    /// Draws item `index` with its top-left corner at `origin`, regular font selected.
    virtual void paintItem(QPainter& painter, QPoint origin, int index);
    /// Draws a line of header text centred on the text width.
    void drawHeaderLine(QPainter& painter, int line, const QString& text);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void closeEvent(QCloseEvent* event) override;
    /// Recomputes the scroll ranges; after a rebuild and on resizing.
    void updateScroller();

  private:
    PlasmidDocument& document_;
    QFont regularFont_;
    QFont boldFont_;
    QFont headerFont_;
    int boldCharWidth_ = 1;
    int lineHeight_ = 1;
    int regularCharWidth_ = 1;
    int textWidth_ = 720;
    bool printing_ = false;
    bool suspended_ = false; ///< deferred updates: the content may be out of date

  protected:
    // Derived views widen these in their setupFonts.
    void setBoldCharWidth(int width) { boldCharWidth_ = width; }
    void setRegularCharWidth(int width) { regularCharWidth_ = width; }
};

/// The header's first line: the program, its version and year.
QString reportProgramLine();

} // namespace orbicle
