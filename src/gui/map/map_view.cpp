/*
 * Shows the document's map in a scroll area and turns mouse input and menu commands into document
 * edits. The scroll bars count quarter inches of the page, and mapping() combines them with zoom,
 * screen resolution and page origin to convert between map units and viewport pixels; painting,
 * hit tests and drag feedback all go through it. The document's layout builds the drawing only
 * when it is needed, and the view caches it until a document notification or a deferral discards
 * it. Selection, dragging of plain texts and the context menu act through the document, whose
 * notifications come back through documentNotify to repaint.
 */
#include "gui/map/map_view.h"

#include "core/model/arc_object.h"
#include "core/model/global_options.h"
#include "core/model/sequence_data.h"
#include "core/model/string_format.h"
#include "gui/analysis/restriction_enzymes_command.h"
#include "gui/app/command_ids.h"
#include "gui/app/page_area.h"
#include "gui/app/plasmid_document.h"
#include "gui/import/feature_labelling_command.h"
#include "gui/import/sequence_insertion_commands.h"
#include "gui/map/map_clipboard.h"
#include "gui/map/map_object_editing.h"
#include "gui/map/map_painting.h"
#include "gui/map/map_style_setting.h"
#include "gui/map/topology_commands.h"
#include "gui/map/zoom_dialog.h"
#include "render/qt_color.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <cmath>

namespace orbicle {

namespace {

// Shift or Control held with a click adds to the selection instead of replacing it.
bool extendsSelection(Qt::KeyboardModifiers modifiers) {
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
}

// Each context-menu action carries its command id as data; showContextMenu reads it back to run
// the command.
QAction* addCommand(QMenu& menu, const QString& text, int id, bool enabled) {
    QAction* action = menu.addAction(text);
    action->setData(id);
    action->setEnabled(enabled);
    return action;
}

} // namespace

// The page area is taken here and afterwards only from PageArea notifications; attaching to the
// document is what brings notifications to documentNotify.
MapView::MapView(PlasmidDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), pageRect_(currentPageArea()) {
    setAttribute(Qt::WA_DeleteOnClose);
    // paintEvent fills every exposed rectangle with the background first, so Qt need not clear the
    // viewport beforehand.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // With tracking off, move events arrive only while a button is held, which is all the drag
    // needs.
    viewport()->setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(120, 90);
    document_.attachView(this);
    takeBackground();
    updateScroller();
}

MapView::~MapView() {
    document_.detachView(this);
}

// --- Mapping and scrolling --------------------------------------------------------------------

MapViewMapping MapView::unscrolledMapping() const {
    // The mapping has no scroll offsets here, so the scroll units derived from it depend only on
    // zoom and resolution, not on the scroll position.
    MapViewMapping m;
    m.dpiX = logicalDpiX();
    m.dpiY = logicalDpiY();
    m.zoom = zoom_;
    m.pageTopLeft = {pageRect_.left, pageRect_.top};
    return m;
}

MapViewMapping MapView::mapping() const {
    MapViewMapping m = unscrolledMapping();
    // Scroll-bar values count scroll units, so they are multiplied out to pixels.
    m.scroll = QPoint(horizontalScrollBar()->value() * scrollUnitX(),
                      verticalScrollBar()->value() * scrollUnitY());
    // A page smaller than the window stands in its middle.
    const int pageWidth = mulDivRounded(pageRect_.width(), m.viewportExtentX(), 1440);
    const int pageHeight = mulDivRounded(pageRect_.height(), m.viewportExtentY(), 1440);
    // Example: a page 800 px wide in a viewport 1000 px wide gives scroll x = -100, so the page's
    // left edge is drawn 100 px in and the scroll-bar value is ignored on that axis.
    if (pageWidth < viewport()->width())
        m.scroll.setX(-(viewport()->width() - pageWidth) / 2);
    if (pageHeight < viewport()->height())
        m.scroll.setY(-(viewport()->height() - pageHeight) / 2);
    return m;
}

// One scroll unit is a quarter inch at the current zoom.
int MapView::scrollUnitX() const {
    // At least one pixel, so updateScroller and setZoom never divide by zero at tiny zooms.
    return std::max(1, unscrolledMapping().viewportExtentX() / 4);
}
int MapView::scrollUnitY() const {
    return std::max(1, unscrolledMapping().viewportExtentY() / 4);
}

void MapView::updateScroller() {
    const int unitX = scrollUnitX();
    const int unitY = scrollUnitY();
    // Page extent in quarter inches, with page units at 1440 to the inch: an 8.5 inch page of
    // 12240 units gives 34 steps.
    const int rangeX = pageRect_.width() * 4 / 1440;
    const int rangeY = pageRect_.height() * 4 / 1440;
    // Whole scroll units that fit in the viewport. Example: 34 steps with 20 visible gives a range
    // of 0 to 14 and a page step of 20; a viewport larger than the page gives range 0.
    const int visibleX = viewport()->width() / unitX;
    const int visibleY = viewport()->height() / unitY;
    horizontalScrollBar()->setRange(0, std::max(0, rangeX - visibleX));
    horizontalScrollBar()->setPageStep(std::max(1, visibleX));
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setRange(0, std::max(0, rangeY - visibleY));
    verticalScrollBar()->setPageStep(std::max(1, visibleY));
    verticalScrollBar()->setSingleStep(1);
}

void MapView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Scroll ranges depend on the viewport size, so they are recomputed before any centring.
    updateScroller();
    // Until the map was first shown, every new size centres the page: the window reaches its
    // final size only as the frame lays it out. A map that fits its window refits it.
    const bool refit = fitsWindow_ && document_.layout().fillsPage();
    // scrolledToMiddle_ turns true at the first paint; after that only a map that still fits its
    // window is refitted and recentred. An empty viewport is skipped, since fitting needs its
    // size.
    if ((!scrolledToMiddle_ || refit) && !viewport()->size().isEmpty()) {
        if (document_.layout().fillsPage())
            fitPageIntoWindow();
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum() / 2);
        verticalScrollBar()->setValue(verticalScrollBar()->maximum() / 2);
    }
}

void MapView::fitPageIntoWindow() {
    // The standard map fills its page: a new window shows the whole page, zoomed out as far
    // as needed but never in beyond 100 %.
    if (pageRect_.width() <= 0 || pageRect_.height() <= 0)
        return;
    const MapViewMapping m = unscrolledMapping();
    // Zoom percent at which the page width just fills the viewport. Example: 600 px for a
    // 12240-unit page at 96 dpi gives 600*1440*100/(12240*96), about 73.5.
    const double across = viewport()->width() * 1440.0 * 100 / (double(pageRect_.width()) * m.dpiX);
    const double down = viewport()->height() * 1440.0 * 100 / (double(pageRect_.height()) * m.dpiY);
    // The smaller percentage fits both ways; floor keeps the page inside, so the example becomes
    // 73.
    zoom_ = std::clamp(int(std::floor(std::min(across, down))), ZoomDialog::kMinZoom, 100);
    updateScroller();
}

void MapView::scrollContentsBy(int, int) {
    // The deltas are ignored: paintEvent rebuilds the whole transform from the scroll-bar values,
    // so the viewport is simply redrawn.
    viewport()->update();
}

void MapView::setZoom(int zoom) {
    // Out-of-range zooms are clamped to the dialog's limits; an unchanged zoom leaves the scroll
    // position as it is.
    zoom = std::clamp(zoom, ZoomDialog::kMinZoom, ZoomDialog::kMaxZoom);
    if (zoom == zoom_)
        return;
    // Keep the map point in the middle of the window where it is.
    const Point middle = mapping().toMap(viewport()->rect().center());
    zoom_ = zoom;
    // Ranges must match the new zoom before values are set, or the scroll bars would clamp to the
    // old ranges.
    updateScroller();
    const MapViewMapping m = mapping();
    // Pixel offset, from the page's top-left at the new zoom, that puts the kept point at the
    // viewport centre; dividing by the scroll unit rounds toward zero, and the scroll bars clamp
    // values beyond their range.
    const QPoint wanted =
        QPoint(mulDivRounded(middle.x - pageRect_.left, m.viewportExtentX(), 1440),
               mulDivRounded(middle.y - pageRect_.top, m.viewportExtentY(), 1440)) -
        viewport()->rect().center();
    horizontalScrollBar()->setValue(wanted.x() / scrollUnitX());
    verticalScrollBar()->setValue(wanted.y() / scrollUnitY());
    viewport()->update();
}

// --- Painting ---------------------------------------------------------------------------------

void MapView::takeBackground() {
    // Refreshed only on Revert and PlasmidChanged notifications.
    background_ = document_.plasmid().options.backgroundColor;
}

void MapView::paintEvent(QPaintEvent* event) {
    // The first paint marks the window as laid out, ending the resize-time centring.
    scrolledToMiddle_ = true;
    QPainter painter(viewport());
    // The exposed area is filled even while suspended, so a deferred document shows a blank page
    // instead of stale objects.
    painter.fillRect(event->rect(), toQColor(background_));
    if (suspended_)
        return;
    // Maps the drawing's map units to viewport pixels, scroll and centring included.
    painter.setTransform(mapping().transform());
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintMapDrawing(painter, drawing());
    paintSelectionMarks(painter, document_.plasmid(), drawing());
    if (dragging_ && !dragRects_.empty()) {
        // Drag feedback: outlines inverted against what lies beneath.
        QPen pen(background_ == kBlack ? QColor(Qt::white) : toQColor(background_));
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Xor composition makes the outlines show against both the map and the background; the
        // cosmetic pen keeps its pixel width at any zoom.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        for (const Rect& r : dragRects_)
            painter.drawRect(QRect(r.left, r.top, r.width(), r.height()));
    }
}

// --- Drawing ----------------------------------------------------------------------------------

const MapDrawing& MapView::drawing() const {
    // While the document defers its notifications the objects may change unannounced.
    if (suspended_)
        drawing_.reset();
    // Built on demand and cached in a mutable member, so const queries share one layout until
    // forgetLayout drops it.
    if (!drawing_) {
        MapPageSpec page;
        page.area = pageRect_;
        // The arc setting is read from the program-wide options at build time, so a change to it
        // shows only after the layout is next rebuilt.
        page.geometricArcs = GlobalOptions::current().geometricArcs;
        page.reading = document_.readingTracks();
        drawing_ = document_.layout().arrange(document_.plasmid(), screenMeasurer(), page);
    }
    return *drawing_;
}

void MapView::forgetLayout() {
    drawing_.reset();
}

ObjectBase* MapView::objectAt(Point point) const {
    return const_cast<ObjectBase*>(drawing().objectAt(point));
}

QString MapView::toolTipAt(Point point) const {
    QStringList names;
    for (const std::string& name : drawing().groupNamesAt(point))
        names.append(QString::fromStdString(name));
    // Without a grouped label here, the tip falls back to the ORF under the point; empty text
    // hides the tip.
    if (names.isEmpty())
        return QString::fromStdString(drawing().orfTipAt(point));
    return names.join(QStringLiteral("\n"));
}

ObjectBase* MapView::selectAt(Point point, bool extend) {
    ObjectBase* hit = objectAt(point);
    // A plain click passes the hit with true even when it is null; an extending click only adds an
    // object not yet selected, so Shift-clicking a selected object leaves the selection as is.
    if (!extend)
        document_.selectObject(hit, true);
    else if (hit != nullptr && !hit->selected)
        document_.selectObject(hit, false);
    return hit;
}

bool MapView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = toolTipAt(mapping().toMap(help->pos()));
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void MapView::repaintArea(const Rect& area) {
    if (area.isEmpty())
        return;
    viewport()->update(mapping().toDeviceArea(area));
}

// --- Notifications ----------------------------------------------------------------------------

void MapView::documentNotify(const DocumentNotification& notification) {
    switch (notification.change) {
    case DocumentChange::ObjectAdded:
    case DocumentChange::ObjectRemoved:
    case DocumentChange::ObjectChanged:
    case DocumentChange::TextsMoved:
    case DocumentChange::EditItem:
    case DocumentChange::ObjectsDeleted:
        // Any change to objects or their texts invalidates the cached layout before the repaint.
        forgetLayout();
        viewport()->update();
        break;
    case DocumentChange::SelectionChanged:
        // The drawing may show an object away from its stored bounds: the view is redrawn.
        viewport()->update();
        break;
    case DocumentChange::RepaintObject:
        forgetLayout();
        viewport()->update();
        break;
    case DocumentChange::DeferBegin:
        // No layout is cached while suspended, and the repaint shows only the background.
        suspended_ = true;
        viewport()->update();
        break;
    case DocumentChange::DeferEnd:
        suspended_ = false;
        // The cache is dropped so the next drawing is built from the final objects.
        forgetLayout();
        break;
    case DocumentChange::PageArea:
        // The old layout was made for the old page, so it is dropped, and the scroll ranges follow
        // the new page.
        forgetLayout();
        pageRect_ = notification.pageArea;
        updateScroller();
        viewport()->update();
        break;
    case DocumentChange::Revert:
    case DocumentChange::PlasmidChanged:
        forgetLayout();
        takeBackground();
        viewport()->update();
        break;
    default:
        break;
    }
}

// --- Mouse ------------------------------------------------------------------------------------

void MapView::mousePressEvent(QMouseEvent* event) {
    const QPoint device = event->position().toPoint();
    const Point point = mapping().toMap(device);
    const bool extend = extendsSelection(event->modifiers());
    if (event->button() == Qt::LeftButton) {
        ObjectBase* hit = selectAt(point, extend);
        // repaint paints at once, so the new selection is visible before any drag feedback starts.
        viewport()->repaint();
        if (hit == nullptr)
            return;
        const auto selected = document_.plasmid().selectedObjects();
        // Only plain texts are moved by dragging; a selection holding an object of any other kind
        // is selected but not dragged.
        const bool allPlainTexts = std::all_of(selected.begin(), selected.end(), [](auto* o) {
            return o->kind() == ObjectKind::Text;
        });
        if (allPlainTexts)
            beginDrag(point);
    } else if (event->button() == Qt::RightButton) {
        // The device point is passed on because the menu looks up the object itself; the global
        // point places the menu.
        showContextMenu(device, event->globalPosition().toPoint(), extend);
    }
}

void MapView::beginDrag(Point point) {
    dragging_ = true;
    dragStart_ = dragLast_ = point;
    dragRects_.clear();
    // Outlines are the boxes the drawing gives each selected object, in map units as shown on
    // screen.
    for (const ObjectBase* object : document_.plasmid().selectedObjects())
        for (const Rect& box : drawing().boxesOf(*object))
            dragRects_.push_back(box);
    viewport()->update();
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_)
        return;
    const Point point = mapping().toMap(event->position().toPoint());
    // Offsets since the last event in map units; a move smaller than one map unit changes nothing.
    const std::int32_t dx = point.x - dragLast_.x;
    const std::int32_t dy = point.y - dragLast_.y;
    if (dx == 0 && dy == 0)
        return;
    for (Rect& r : dragRects_) {
        // The old box is redrawn without its outline and the new one with it, so only those areas
        // repaint.
        repaintArea(r);
        r = r.offset(dx, dy);
        repaintArea(r);
    }
    dragLast_ = point;
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton)
        return;
    endDrag(mapping().toMap(event->position().toPoint()));
}

void MapView::endDrag(Point point) {
    for (const Rect& r : dragRects_)
        repaintArea(r);
    dragging_ = false;
    dragRects_.clear();
    // A drop back at the start or outside the page cancels the move, after the outlines are
    // erased.
    if (point == dragStart_ || !pageRect_.contains(point))
        return;
    std::int32_t dx = point.x - dragStart_.x;
    std::int32_t dy = point.y - dragStart_.y;
    // A map that fills its page shows texts at their stored places scaled with the map, so a
    // move on the screen is a smaller or larger move of the stored box.
    dx = drawing().toStoredDistance(dx);
    dy = drawing().toStoredDistance(dy);
    // The document moves the stored boxes of the selected texts by the converted offsets.
    document_.moveSelectedTexts(dx, dy);
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    selectAt(mapping().toMap(event->position().toPoint()), extendsSelection(event->modifiers()));
    viewport()->repaint();
    editItem();
}

// --- Context menu -----------------------------------------------------------------------------

void MapView::showContextMenu(QPoint devicePoint, QPoint globalPoint, bool extend) {
    const Point point = mapping().toMap(devicePoint);
    ObjectBase* underMouse = objectAt(point);
    // A right click on an object already selected keeps a multiple selection for the menu;
    // anywhere else it selects as a left click would.
    if (underMouse == nullptr || !underMouse->selected)
        selectAt(point, extend);
    viewport()->repaint();

    QMenu menu(this);
    // underMouse was found before selecting and is null when the click hit nothing.
    buildContextMenu(menu, underMouse);
    int chosen = 0;
    // Tests install a presenter that returns a command id; otherwise the chosen action's data
    // holds the id, and a dismissed menu gives 0.
    if (menuPresenter_) {
        chosen = menuPresenter_(menu, globalPoint);
    } else if (QAction* action = menu.exec(globalPoint)) {
        chosen = action->data().toInt();
    }
    if (chosen != 0)
        handleCommand(chosen);
}

void MapView::buildContextMenu(QMenu& menu, const ObjectBase* underMouse) const {
    const auto selected = document_.plasmid().selectedObjects();
    bool enabled = false;
    // commandState's handled result is dropped; only the enabled state it writes is used.
    const auto state = [this, &enabled](int id) {
        commandState(id, enabled);
        return enabled;
    };
    // With one object selected, the title and wording follow what lies under the mouse; with
    // nothing under it the generic item wording is used.
    if (selected.size() == 1) {
        const ObjectKind kind = underMouse ? underMouse->kind() : ObjectKind::Text;
        if (underMouse == nullptr) {
            addCommand(menu, QStringLiteral("&Edit Item"), kCmEditItem, state(kCmEditItem));
            addCommand(menu, QStringLiteral("&Delete Item"), kCmDeleteItem, state(kCmDeleteItem));
        } else if (kind == ObjectKind::Text) {
            addCommand(menu, QStringLiteral("&Edit Text"), kCmEditItem, state(kCmEditItem));
            addCommand(menu, QStringLiteral("&Delete Text"), kCmDeleteItem, state(kCmDeleteItem));
        } else if (kind == ObjectKind::Marker) {
            const auto* marker = static_cast<const MarkerObject*>(underMouse);
            menu.addAction(QString::fromStdString(
                               formatString("Marker - BP: %ld", long(marker->position))))
                ->setEnabled(false);
            menu.addSeparator();
            addCommand(menu, QStringLiteral("&Edit Marker"), kCmEditItem, state(kCmEditItem));
            addCommand(menu, QStringLiteral("&Delete Marker"), kCmDeleteItem, state(kCmDeleteItem));
        } else {
            // Any kind other than text or marker is taken as an arc here; its title spans its
            // first to last base.
            const auto* arc = static_cast<const ArcObject*>(underMouse);
            menu.addAction(QString::fromStdString(formatString(
                               "Arc - BP: %ld-%ld", long(arc->position), long(arc->lastBase()))))
                ->setEnabled(false);
            menu.addSeparator();
            addCommand(menu, QStringLiteral("&Edit Arc"), kCmEditItem, state(kCmEditItem));
            addCommand(menu, QStringLiteral("&Delete Arc"), kCmDeleteItem, state(kCmDeleteItem));
        }
        menu.addSeparator();
    } else if (selected.size() > 1) {
        // With several objects selected, the edit command is worded as Edit Font.
        addCommand(menu, QStringLiteral("&Edit Font"), kCmEditItem, state(kCmEditItem));
        menu.addSeparator();
    }
    addCommand(menu, QStringLiteral("Add &Text"), kCmAddText, state(kCmAddText));
    addCommand(menu, QStringLiteral("Add &Marker"), kCmAddMarker, state(kCmAddMarker));
    addCommand(menu, QStringLiteral("Add &Arc"), kCmAddArc, state(kCmAddArc));
    menu.addSeparator();
    addCommand(menu, QStringLiteral("&Zoom..."), kCmZoom, state(kCmZoom));
}

// --- Commands ---------------------------------------------------------------------------------

std::vector<DocumentView::MenuLayout> MapView::menus() const {
    return {
        {QStringLiteral("&Edit"),
         {kCmEditCopy, 0, kCmEditItem, kCmDeleteItem, 0, kCmCloseSequence, kCmOpenSequence, 0,
          kCmPlasmidOptions}},
        {QStringLiteral("&Insert"),
         {kCmAddText, kCmAddMarker, kCmAddArc, 0, kCmInsertPlasmidFile, kCmInsertSequenceFile,
          kCmInsertGenBank, kCmBlankSegment, kCmDeleteRegion}},
        {QStringLiteral("&Sequence"), {kCmRestrictionEnzymes, kCmFeatures}},
        {QStringLiteral("&View"),
         {kCmViewSequenceEditor, kCmViewOutline, kCmViewSequence, kCmViewDigest, 0, kCmZoom,
          kCmClassicLayout, 0, kCmShowOrfs, kCmShowGcContent, kCmGcWindow}},
    };
}

// Returns whether the view handles the id and, if so, writes whether the command is enabled;
// unknown ids return false.
bool MapView::commandState(int id, bool& enabled) const {
    const PlasmidManager& plasmid = document_.plasmid();
    switch (id) {
    case kCmEditCopy:
    case kCmZoom:
    case kCmClassicLayout:
        enabled = true;
        return true;
    case kCmDeleteItem:
    case kCmEditItem:
        enabled = plasmid.firstSelected() != nullptr;
        return true;
    case kCmPlasmidOptions:
    case kCmAddText:
        enabled = true;
        return true;
    case kCmAddMarker:
    case kCmAddArc:
        // Markers and arcs are placed at base positions, so they need a sequence.
        enabled = plasmid.sequence != nullptr;
        return true;
    case kCmShowOrfs:
    case kCmShowGcContent:
    case kCmGcWindow:
        // Only the standard layout's circle has room for the tracks.
        enabled = plasmid.sequence != nullptr && !plasmid.linear &&
                  document_.layout().style() == MapStyle::Standard;
        return true;
    case kCmInsertPlasmidFile:
    case kCmInsertSequenceFile:
    case kCmInsertGenBank:
    case kCmBlankSegment:
    case kCmDeleteRegion:
        // Whether imports, features, enzymes and topology commands are available is decided by
        // their own modules from the plasmid.
        enabled = insertion::commandEnabled(plasmid, id);
        return true;
    case kCmFeatures:
        enabled = features::commandEnabled(plasmid);
        return true;
    case kCmRestrictionEnzymes:
        enabled = restriction::commandEnabled(plasmid);
        return true;
    case kCmCloseSequence:
    case kCmOpenSequence:
        enabled = topology::commandEnabled(plasmid, id);
        return true;
    default:
        return false;
    }
}

bool MapView::commandChecked(int id) const {
    const ReadingTracks& tracks = document_.readingTracks();
    switch (id) {
    case kCmClassicLayout:
        return document_.layout().style() == MapStyle::Classic;
    case kCmShowOrfs:
        return tracks.orfs;
    case kCmShowGcContent:
        return tracks.gcWindow != 0;
    default:
        return false;
    }
}

void MapView::carryOutCommand(int id) {
    switch (id) {
    case kCmEditCopy:
        copyToClipboard();
        break;
    case kCmZoom:
        askZoom();
        break;
    case kCmClassicLayout:
        toggleClassicLayout();
        break;
    case kCmShowOrfs:
    case kCmShowGcContent:
        toggleReadingTrack(id);
        break;
    case kCmGcWindow:
        askGcWindow();
        break;
    case kCmDeleteItem:
        deleteItem();
        break;
    case kCmEditItem:
        editItem();
        break;
    case kCmPlasmidOptions:
        editPlasmidOptions(document_, this);
        break;
    case kCmAddText:
        addNewObject(document_, ObjectKind::Text, this);
        break;
    case kCmAddMarker:
        addNewObject(document_, ObjectKind::Marker, this);
        break;
    case kCmAddArc:
        addNewObject(document_, ObjectKind::Arc, this);
        break;
    case kCmInsertPlasmidFile:
        insertion::insertPlasmidFile(document_, this);
        break;
    case kCmInsertSequenceFile:
        insertion::insertSequenceFile(document_, this);
        break;
    case kCmInsertGenBank:
        insertion::insertGenBankFile(document_, this);
        break;
    case kCmBlankSegment:
        insertion::insertBlankSegment(document_, this);
        break;
    case kCmDeleteRegion:
        insertion::deleteRegion(document_, this);
        break;
    case kCmFeatures:
        features::labelFeatures(document_, this);
        break;
    case kCmRestrictionEnzymes:
        restriction::labelRestrictionSites(document_, this);
        break;
    case kCmCloseSequence:
        topology::closeSequence(document_);
        break;
    case kCmOpenSequence:
        topology::openSequence(document_, this);
        break;
    default:
        break;
    }
}

void MapView::copyToClipboard() {
    copyMapToClipboard(document_);
}

void MapView::deleteItem() {
    document_.deleteSelected();
}

void MapView::editItem() {
    editSelection(document_, this);
}

void MapView::askZoom() {
    int chosen = 0;
    if (zoomAsker_) {
        // Tests answer through zoomAsker_; 0 from either path means cancelled and changes nothing.
        chosen = zoomAsker_(zoom_);
    } else {
        ZoomDialog dialog(zoom_, this);
        if (dialog.exec() == QDialog::Accepted)
            chosen = dialog.zoom();
    }
    if (chosen != 0) {
        // A chosen zoom ends window fitting, so later resizes keep it.
        fitsWindow_ = false;
        setZoom(chosen);
        updateScroller();
        viewport()->update();
    }
}

void MapView::toggleClassicLayout() {
    const MapStyle style =
        document_.layout().style() == MapStyle::Classic ? MapStyle::Standard : MapStyle::Classic;
    // The choice is saved for later runs before the document switches style, and the wait cursor
    // covers the relayout.
    saveMapStyleSetting(style);
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    document_.chooseMapStyle(style);
    QApplication::restoreOverrideCursor();
}

void MapView::toggleReadingTrack(int id) {
    ReadingTracks tracks = document_.readingTracks();
    // Only the ORF toggle flips a flag; any other id toggles the GC plot between hidden (0) and
    // the automatic window.
    if (id == kCmShowOrfs)
        tracks.orfs = !tracks.orfs;
    else
        tracks.gcWindow = tracks.gcWindow != 0 ? 0 : ReadingTracks::kAutomaticGcWindow;
    document_.setReadingTracks(tracks);
}

void MapView::askGcWindow() {
    const PlasmidManager& plasmid = document_.plasmid();
    if (!plasmid.sequence || plasmid.sequence->bases.empty())
        return;
    const auto length = std::int32_t(plasmid.sequence->bases.size());
    ReadingTracks tracks = document_.readingTracks();
    // The dialog starts from the set window or the default for this length, capped at the length,
    // and accepts 1 to the length. Example: a set window of 5000 on a 3000-base sequence starts at
    // 3000.
    const std::int32_t current = tracks.gcWindow > 0 ? tracks.gcWindow : defaultGcWindow(length);
    bool ok = false;
    const int window = QInputDialog::getInt(this, QStringLiteral("GC Window"),
                                            QStringLiteral("Bases per window of the GC plot:"),
                                            std::min(current, length), 1, length, 1, &ok);
    if (!ok)
        return;
    tracks.gcWindow = window;
    document_.setReadingTracks(tracks);
}

void MapView::closeEvent(QCloseEvent* event) {
    answerCloseEvent(event);
}

} // namespace orbicle
