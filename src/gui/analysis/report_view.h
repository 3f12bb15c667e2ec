#pragma once

#include "gui/analysis/printable_view.h"
#include "gui/app/document_view.h"
#include "render/report_painter.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <memory>

class QPaintDevice;
class QPainter;

namespace orbicle {

/// The base of the printable text views: a report (its fonts and metrics for the screen or the
/// printer, a page header, a list of equal-height items, printing page by page) shown in a
/// window that scrolls, and a rebuild on every document change. A derived view gives its
/// report, which lists the items and draws them.
class ReportView : public QAbstractScrollArea, public DocumentView, public PrintableView {
    Q_OBJECT
  public:
    ReportView(PlasmidDocument& document, std::unique_ptr<ReportPainter> report,
               QWidget* parent = nullptr);
    ~ReportView() override;

    // DocumentView
    PlasmidDocument& document() const override { return document_; }
    void documentNotify(const DocumentNotification& notification) override;
    QWidget* viewWidget() override { return this; }
    QString captionSuffix() const override { return QStringLiteral(" - ") + viewName(); }
    bool commandState(int id, bool& enabled) const override;
    std::vector<MenuLayout> menus() const override;

    // PrintableView
    int printTo(QPrinter& printer) override;

    // What the report lists.
    int linesPerItem() const { return report_->linesPerItem(); }
    int headerLines() const { return report_->headerLines(); }
    int itemCount() const { return report_->itemCount(); }
    virtual QString viewName() const { return QStringLiteral("Report View"); }
    /// Rebuilds the content from the document; the base only repaints.
    virtual void rebuild();

    // Metrics of the device set up last (screen, or the printer while printing).
    int lineHeight() const { return report_->lineHeight(); }
    int regularCharWidth() const { return report_->regularCharWidth(); }
    int boldCharWidth() const { return report_->boldCharWidth(); }
    int textWidth() const { return report_->textWidth(); }
    bool isPrinting() const { return printing_; }
    const QFont& regularFont() const { return report_->regularFont(); }
    const QFont& boldFont() const { return report_->boldFont(); }
    const QFont& headerFont() const { return report_->headerFont(); }

    /// Horizontal scroll unit in pixels and the range in units; the base scrolls by regular
    /// characters over the 7.5-inch text width.
    virtual int horizontalUnit() const { return std::max(1, regularCharWidth()); }
    int horizontalRange() const { return textWidth() / horizontalUnit(); }
    /// Vertical range in lines: the header and every item.
    int verticalRange() const { return headerLines() + itemCount() * linesPerItem(); }

  protected:
    ReportPainter& report() const { return *report_; }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void closeEvent(QCloseEvent* event) override;
    /// Recomputes the scroll ranges; after a rebuild and on resizing.
    void updateScroller();

  private:
    PlasmidDocument& document_;
    std::unique_ptr<ReportPainter> report_;
    bool printing_ = false;
    bool suspended_ = false; ///< deferred updates: the content may be out of date
};

} // namespace orbicle
