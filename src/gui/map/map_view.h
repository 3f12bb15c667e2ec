#pragma once

#include "core/map/plasmid_layout.h"
#include "gui/app/document_view.h"
#include "gui/map/map_view_mapping.h"

#include <QAbstractScrollArea>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;

namespace orbicle {

class ObjectBase;

/// The map view: draws the plasmid at a zoom with scroll bars, selects objects with the
/// mouse, moves plain texts by dragging, deletes the selection, copies the map and offers
/// the context menu. It shows what the document's layout draws for its page: the standard map
/// made for the page (as it will print), naming the members of a grouped label in its tool
/// tip, or the classic map's stored geometry.
class MapView : public QAbstractScrollArea, public DocumentView {
    Q_OBJECT
  public:
    explicit MapView(PlasmidDocument& document, QWidget* parent = nullptr);
    ~MapView() override;

    // DocumentView
    PlasmidDocument& document() const override { return document_; }
    void documentNotify(const DocumentNotification& notification) override;
    QWidget* viewWidget() override { return this; }
    QString captionSuffix() const override { return QStringLiteral(" - Map View"); }
    bool commandState(int id, bool& enabled) const override;
    bool commandChecked(int id) const override;
    std::vector<MenuLayout> menus() const override;

    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    const Rect& pageRect() const { return pageRect_; }
    bool isSuspended() const { return suspended_; }
    bool isDragging() const { return dragging_; }
    /// The mapping in use, for converting between map units and the viewport's pixels.
    MapViewMapping mapping() const;
    /// The drawing shown, made by the document's layout afresh after every change.
    const MapDrawing& drawing() const;
    /// The object drawn at a point in map units, in the style shown.
    ObjectBase* objectAt(Point point) const;
    /// The tool tip at a point in map units: the names of a label that stands for several.
    QString toolTipAt(Point point) const;

    /// Shows a context menu at a global position and returns the chosen command (0 for none).
    /// Tests replace it to look at the menu.
    using MenuPresenter = std::function<int(QMenu&, QPoint)>;
    void setMenuPresenter(MenuPresenter presenter) { menuPresenter_ = std::move(presenter); }
    /// Runs the zoom dialog; returns the chosen zoom or 0 when cancelled. Tests replace it.
    using ZoomAsker = std::function<int(int currentZoom)>;
    void setZoomAsker(ZoomAsker asker) { zoomAsker_ = std::move(asker); }

    /// Fills the context menu as the object under the mouse and the selection ask.
    void buildContextMenu(QMenu& menu, const ObjectBase* underMouse) const;

    void copyToClipboard();
    void deleteItem();
    void editItem();
    void askZoom();
    /// Switches the program between the classic and the standard map style.
    void toggleClassicLayout();
    /// Shows or hides the ORFs (kCmShowOrfs) or the GC plot (kCmShowGcContent).
    void toggleReadingTrack(int id);
    /// Asks for the GC plot's window and shows the plot with it.
    void askGcWindow();

  protected:
    void carryOutCommand(int id) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    void fitPageIntoWindow();
    void updateScroller();
    void repaintArea(const Rect& area);
    void takeBackground();
    void showContextMenu(QPoint devicePoint, QPoint globalPoint, bool extend);
    void beginDrag(Point point);
    void endDrag(Point point);
    /// Selects what lies at the point, as the document's selectAt does, in the style shown.
    ObjectBase* selectAt(Point point, bool extend);
    /// The layout is made again before it is next shown.
    void forgetLayout();
    MapViewMapping unscrolledMapping() const;
    int scrollUnitX() const;
    int scrollUnitY() const;

    PlasmidDocument& document_;
    int zoom_ = 100;
    Rect pageRect_;
    bool suspended_ = false;
    bool scrolledToMiddle_ = false;
    /// The standard map keeps fitting its window as the window changes size, until the user
    /// chooses a zoom of their own.
    bool fitsWindow_ = true;
    ColorRef background_ = kWhite;

    bool dragging_ = false;
    Point dragStart_;
    Point dragLast_;
    std::vector<Rect> dragRects_;

    MenuPresenter menuPresenter_;
    ZoomAsker zoomAsker_;
    mutable std::unique_ptr<MapDrawing> drawing_;
};

} // namespace orbicle
