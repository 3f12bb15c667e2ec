/*
 * Shows a plasmid document as a tree. tree_ owns the OutlineNode objects, and each QTreeWidgetItem
 * stores the address of its node, so an item must go before its node and the items are remade
 * whenever the tree is. Document notifications either patch rows (added or removed objects,
 * refreshed texts) or rebuild everything. rebuilding_ and rebuildAgain_ defer any rebuild
 * requested while a rebuild runs. Enzyme rows and site labelling come from callbacks shared by
 * every instance. Edit and delete act on the selected node; other commands go to the document's
 * map view.
 */
#include "gui/import/outline_view.h"

#include "gui/app/command_ids.h"
#include "gui/app/plasmid_document.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>

namespace orbicle {

namespace {

// Shared by every OutlineView. It stays empty until setEnzymeSource is called, and an empty source
// means rebuild asks for no enzyme rows.
OutlineView::EnzymeSource& enzymeSource() {
    static OutlineView::EnzymeSource source;
    return source;
}

// While it is empty, enzyme rows cannot be edited, because commandState and editNode both test it.
OutlineView::SiteLabeller& siteLabeller() {
    static OutlineView::SiteLabeller labeller;
    return labeller;
}

// The role under which an item keeps its node's address as an integer.
constexpr int kNodeRole = Qt::UserRole + 1;

const OutlineNode* nodeOf(const QTreeWidgetItem* item) {
    // The pointer is valid only while tree_ still holds that node, which is why rebuild clears the
    // items before remaking the tree.
    return item ? reinterpret_cast<const OutlineNode*>(item->data(0, kNodeRole).value<quintptr>())
                : nullptr;
}

// Icon codes that are not listed give an empty icon.
QIcon iconFor(int icon) {
    switch (icon) {
    case OutlineTree::kIconText:
        return QIcon(QStringLiteral(":/icons/text.svg"));
    case OutlineTree::kIconMarker:
        return QIcon(QStringLiteral(":/icons/marker.svg"));
    case OutlineTree::kIconArc:
        return QIcon(QStringLiteral(":/icons/arc.svg"));
    case OutlineTree::kIconEnzyme:
        return QIcon(QStringLiteral(":/icons/enzymes.svg"));
    default:
        return QIcon();
    }
}

QAction* addCommand(QMenu& menu, const QString& text, int id) {
    QAction* action = menu.addAction(text);
    // The command id travels in the action's data; contextMenuEvent reads it back with toInt.
    action->setData(id);
    return action;
}

/// Commands the outline passes on to a map view of its document.
bool isForwarded(int id) {
    switch (id) {
    case kCmPlasmidOptions:
    case kCmAddText:
    case kCmAddMarker:
    case kCmAddArc:
    case kCmRestrictionEnzymes:
    case kCmFeatures:
        return true;
    default:
        return false;
    }
}

} // namespace

void OutlineView::setEnzymeSource(EnzymeSource source) {
    enzymeSource() = std::move(source);
}

void OutlineView::setSiteLabeller(SiteLabeller labeller) {
    siteLabeller() = std::move(labeller);
}

OutlineView::OutlineView(PlasmidDocument& document, QWidget* parent)
    : QTreeWidget(parent), document_(document) {
    // Closing deletes the view, and the destructor then detaches it from the document.
    setAttribute(Qt::WA_DeleteOnClose);
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    QFont rowFont(QStringLiteral("MS Sans Serif"));
    // If the named font is missing, the style hint still picks a sans serif face at 11 pixels.
    rowFont.setStyleHint(QFont::SansSerif);
    rowFont.setPixelSize(11);
    rowFont.setWeight(QFont::Normal);
    setFont(rowFont);
    // A double click runs the same edit command as Return.
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { handleCommand(kCmEditItem); });
    // The view is attached before the first rebuild, so notifications raised during the site
    // search reach documentNotify and set rebuildAgain_.
    document_.attachView(this);
    rebuild();
}

OutlineView::~OutlineView() {
    // Detaching keeps the document from notifying a deleted view.
    document_.detachView(this);
}

// --- Tree -------------------------------------------------------------------------------------

QTreeWidgetItem* OutlineView::addItem(QTreeWidgetItem* parent, const OutlineNode& node) {
    auto* item = new QTreeWidgetItem;
    // The item keeps only the node's address, so the node must outlive the item.
    item->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(&node)));
    item->setText(0, QString::fromStdString(tree_.rowText(node)));
    item->setIcon(0, iconFor(OutlineTree::rowIcon(node)));
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    return item;
}

void OutlineView::addItems(QTreeWidgetItem* parent, const OutlineNode& node) {
    // Depth first: each child's item becomes the parent of that child's own children. The root
    // gets no item, so its children become top-level rows.
    for (const auto& child : node.children)
        addItems(addItem(parent, *child), *child);
}

void OutlineView::rebuild() {
    // Bringing the site search up to date handles window events, and with them perhaps a
    // notification that asks for a rebuild: it is carried out once this one is done.
    if (rebuilding_) {
        // A nested call only records the request; the outer call's loop carries it out.
        rebuildAgain_ = true;
        return;
    }
    rebuilding_ = true;
    // Updates stay off so that a half-built tree is never painted.
    setUpdatesEnabled(false);
    do {
        rebuildAgain_ = false;
        // Items are cleared before tree_.rebuild replaces the nodes they point at.
        clear();
        std::optional<std::vector<OutlineEnzyme>> enzymes;
        const PlasmidManager& plasmid = document_.plasmid();
        if (plasmid.length != 0 && plasmid.sequence && enzymeSource())
            enzymes = enzymeSource()(document_);
        // The plasmid changed while enzymes were fetched; continue jumps to the loop test, which
        // is true, so the pass starts over without building from stale data.
        if (rebuildAgain_)
            continue;
        tree_.rebuild(plasmid, enzymes ? &*enzymes : nullptr);
        addItems(nullptr, tree_.root());
    } while (rebuildAgain_);
    // The object groups start expanded; the enzyme list, long as it is, collapsed.
    for (int i = 0; i < topLevelItemCount() && i < 3; ++i)
        topLevelItem(i)->setExpanded(true);
    setUpdatesEnabled(true);
    rebuilding_ = false;
}

QTreeWidgetItem* OutlineView::itemOf(const OutlineNode* node) const {
    if (node == nullptr)
        return nullptr;
    // The iterator needs a non-const tree; nothing is modified. Each lookup is a linear search
    // over every item.
    for (QTreeWidgetItemIterator it(const_cast<OutlineView*>(this)); *it; ++it)
        if (nodeOf(*it) == node)
            return *it;
    return nullptr;
}

QTreeWidgetItem* OutlineView::groupItem(std::int32_t type) const {
    // Group types 1..3 map to top-level rows 0..2, so type 2 gives the second group. Other types,
    // or missing groups, give null, and objectAdded then adds the row at top level.
    return type >= 1 && type <= 3 && topLevelItemCount() >= type ? topLevelItem(type - 1) : nullptr;
}

void OutlineView::objectAdded(ObjectBase* object) {
    // Only objects that the plasmid lists get a node and a row.
    if (object == nullptr || document_.plasmid().indexOf(object) < 0)
        return;
    // When tree_ makes no node for the object, no row is added.
    if (const OutlineNode* node = tree_.addObject(object))
        addItem(groupItem(OutlineTree::typeOf(*object)), *node);
}

void OutlineView::objectRemoved(const ObjectBase* object) {
    OutlineNode* node = tree_.findObject(object);
    if (node == nullptr)
        return;
    delete itemOf(node); // the item goes first: it points at the node
    tree_.removeObject(object);
}

void OutlineView::refreshTexts() {
    // Rewrites every row's text from its node without changing the structure, so the selection and
    // expansion survive.
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if (const OutlineNode* node = nodeOf(*it))
            (*it)->setText(0, QString::fromStdString(tree_.rowText(*node)));
}

const OutlineNode* OutlineView::selectedNode() const {
    return nodeOf(currentItem());
}

void OutlineView::selectNode(const OutlineNode* node) {
    setCurrentItem(itemOf(node));
}

// --- Notifications ----------------------------------------------------------------------------

void OutlineView::documentNotify(const DocumentNotification& notification) {
    const ChangeRecord* record = notification.record;
    if (rebuilding_) {
        // The tree is being made; a change of the plasmid meanwhile makes it again afterwards.
        switch (notification.change) {
        case DocumentChange::ObjectAdded:
        case DocumentChange::ObjectRemoved:
        case DocumentChange::ObjectsDeleted:
        case DocumentChange::Revert:
        case DocumentChange::PlasmidChanged:
            rebuildAgain_ = true;
            break;
        default:
            break;
        }
        return;
    }
    switch (notification.change) {
    case DocumentChange::ObjectAdded:
        if (record)
            objectAdded(record->object);
        break;
    case DocumentChange::ObjectRemoved:
        // The record's own object and each object in its removed list lose their rows.
        if (record) {
            objectRemoved(record->object);
            for (const auto& removed : record->removed)
                objectRemoved(removed.get());
        }
        break;
    case DocumentChange::ObjectsDeleted:
        if (record) {
            // Updates stay off during the batch, so the tree repaints once.
            setUpdatesEnabled(false);
            for (const auto& removed : record->removed)
                objectRemoved(removed.get());
            setUpdatesEnabled(true);
        }
        break;
    case DocumentChange::ObjectChanged:
    case DocumentChange::EditItem:
    case DocumentChange::TextsMoved:
        refreshTexts();
        break;
    case DocumentChange::Revert:
    case DocumentChange::PlasmidChanged:
        // These changes can alter the groups or the enzyme list as a whole, so the tree is made
        // again.
        rebuild();
        break;
    default:
        break;
    }
}

// --- Commands ---------------------------------------------------------------------------------

std::vector<DocumentView::MenuLayout> OutlineView::menus() const {
    return {
        {QStringLiteral("&Edit"), {kCmEditItem, kCmDeleteItem, 0, kCmPlasmidOptions}},
        {QStringLiteral("&Insert"), {kCmAddText, kCmAddMarker, kCmAddArc}},
        {QStringLiteral("&Sequence"), {kCmRestrictionEnzymes, kCmFeatures}},
        {QStringLiteral("&View"),
         {kCmViewDrawing, kCmViewSequenceEditor, kCmViewSequence, kCmViewDigest}},
    };
}

DocumentView* OutlineView::mapView() const {
    // The first other view whose caption ends in " - Map View" is taken. With none, forwarded
    // commands report disabled and carryOutCommand drops them.
    for (DocumentView* view : document_.views())
        if (view != this && view->captionSuffix() == QStringLiteral(" - Map View"))
            return view;
    return nullptr;
}

// Returns true when the outline answers for id, with enabled set. False leaves the id to others.
bool OutlineView::commandState(int id, bool& enabled) const {
    const OutlineNode* node = selectedNode();
    switch (id) {
    case kCmEditItem:
        enabled =
            node != nullptr &&
            ((node->kind == OutlineNode::Kind::Object && node->object != nullptr) ||
             (node->kind == OutlineNode::Kind::Enzyme && node->enzyme >= 0 && siteLabeller()));
        return true;
    case kCmDeleteItem:
        enabled =
            node != nullptr && node->kind == OutlineNode::Kind::Object && node->object != nullptr;
        return true;
    default:
        if (!isForwarded(id))
            return false;
        // Disabled by default, so it stays false when there is no map view or when the map view
        // leaves it unset.
        enabled = false;
        if (DocumentView* map = mapView())
            map->commandState(id, enabled);
        return true;
    }
}

void OutlineView::carryOutCommand(int id) {
    switch (id) {
    case kCmEditItem:
        editNode();
        break;
    case kCmDeleteItem:
        deleteNode();
        break;
    default:
        if (DocumentView* map = mapView())
            map->handleCommand(id);
        break;
    }
}

void OutlineView::editNode() {
    const OutlineNode* node = selectedNode();
    if (node == nullptr)
        return;
    if (node->kind == OutlineNode::Kind::Object && node->object != nullptr) {
        // Editing works on the selection, as in the map view.
        document_.selectObject(node->object, true);
        if (DocumentView* map = mapView())
            map->handleCommand(kCmEditItem);
    } else if (node->kind == OutlineNode::Kind::Enzyme && node->enzyme >= 0 && siteLabeller()) {
        // Passes the row's enzyme index and the node's site, which is null for an enzyme row,
        // where all its sites are labelled.
        siteLabeller()(document_, node->enzyme, node->site);
    }
}

void OutlineView::deleteNode() {
    const OutlineNode* node = selectedNode();
    if (node == nullptr || node->kind != OutlineNode::Kind::Object || node->object == nullptr)
        return;
    // The row and parent are taken before deleting, because the removal notification deletes the
    // current item.
    const int row = currentIndex().row();
    QTreeWidgetItem* parent = currentItem()->parent();
    document_.selectObject(node->object, true);
    document_.deleteSelected();
    // The selected row index is kept where a row remains.
    if (parent != nullptr && parent->childCount() > 0)
        setCurrentItem(parent->child(std::min(row, parent->childCount() - 1)));
}

void OutlineView::buildContextMenu(QMenu& menu, bool onRow) const {
    // A click on empty space shows only the Add commands.
    const OutlineNode* node = onRow ? selectedNode() : nullptr;
    if (node != nullptr && node->kind == OutlineNode::Kind::Object && node->object != nullptr) {
        addCommand(menu, QStringLiteral("&Edit Item"), kCmEditItem);
        addCommand(menu, QStringLiteral("&Delete Item"), kCmDeleteItem);
        menu.addSeparator();
    } else if (node != nullptr && node->kind == OutlineNode::Kind::Enzyme && node->site) {
        addCommand(menu, QStringLiteral("&Label Site"), kCmEditItem);
        menu.addSeparator();
    } else if (node != nullptr && node->kind == OutlineNode::Kind::Enzyme && node->enzyme >= 0) {
        addCommand(menu, QStringLiteral("&Label All Sites"), kCmEditItem);
        menu.addSeparator();
    }
    bool enabled = false;
    for (const auto& [text, id] : {std::pair{QStringLiteral("Add &Text"), int(kCmAddText)},
                                   std::pair{QStringLiteral("Add &Marker"), int(kCmAddMarker)},
                                   std::pair{QStringLiteral("Add &Arc"), int(kCmAddArc)}}) {
        // commandState sets enabled to false before asking the map view, so a value from the
        // previous entry does not carry over.
        commandState(id, enabled);
        addCommand(menu, text, id)->setEnabled(enabled);
    }
}

void OutlineView::contextMenuEvent(QContextMenuEvent* event) {
    // The row under the pointer becomes current, so the menu and its command act on the row
    // clicked.
    QTreeWidgetItem* item = itemAt(viewport()->mapFromGlobal(event->globalPos()));
    if (item != nullptr)
        setCurrentItem(item);
    QMenu menu(this);
    buildContextMenu(menu, item != nullptr);
    int chosen = 0;
    // When menuPresenter_ is set, it is called instead of exec and returns the chosen id directly.
    if (menuPresenter_)
        chosen = menuPresenter_(menu, event->globalPos());
    else if (QAction* action = menu.exec(event->globalPos()))
        chosen = action->data().toInt();
    // 0 means the menu was dismissed.
    if (chosen != 0)
        handleCommand(chosen);
}

void OutlineView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        handleCommand(kCmEditItem);
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        handleCommand(kCmDeleteItem);
        return;
    }
    // Other keys keep the tree's usual navigation.
    QTreeWidget::keyPressEvent(event);
}

void OutlineView::closeEvent(QCloseEvent* event) {
    // The close is answered by answerCloseEvent rather than by QTreeWidget's default handling.
    answerCloseEvent(event);
}

} // namespace orbicle
