#pragma once

#include "core/import/outline_tree.h"
#include "gui/app/document_view.h"

#include <QTreeWidget>
#include <functional>
#include <optional>

class QMenu;

namespace orbicle {

/// The outline: the document's texts, markers and arcs in three groups and, when the plasmid
/// has a sequence with a current site search, every enzyme with its sites. Rows edit, delete
/// and label through the document; the tree is patched as objects come and go.
class OutlineView : public QTreeWidget, public DocumentView {
    Q_OBJECT
  public:
    /// The enzymes to list for a document, or nothing when there is no current site search.
    using EnzymeSource = std::function<std::optional<std::vector<OutlineEnzyme>>(PlasmidDocument&)>;
    /// Labels the sites of enzyme `enzyme` (all of them when `site` is null).
    using SiteLabeller =
        std::function<void(PlasmidDocument&, std::int32_t enzyme, const EnzymeMatch* site)>;

    explicit OutlineView(PlasmidDocument& document, QWidget* parent = nullptr);
    ~OutlineView() override;

    // DocumentView
    PlasmidDocument& document() const override { return document_; }
    void documentNotify(const DocumentNotification& notification) override;
    QWidget* viewWidget() override { return this; }
    QString captionSuffix() const override { return QStringLiteral(" - Outline View"); }
    bool commandState(int id, bool& enabled) const override;
    std::vector<MenuLayout> menus() const override;

    /// Where the enzyme rows and the labelling come from; the program installs them.
    static void setEnzymeSource(EnzymeSource source);
    static void setSiteLabeller(SiteLabeller labeller);

    const OutlineTree& tree() const { return tree_; }
    void rebuild();
    /// The node of the selected row, or null.
    const OutlineNode* selectedNode() const;
    void selectNode(const OutlineNode* node);
    /// The context menu's entries for the selected node (with `onRow` false: empty space).
    void buildContextMenu(QMenu& menu, bool onRow) const;

    using MenuPresenter = std::function<int(QMenu&, QPoint)>;
    void setMenuPresenter(MenuPresenter presenter) { menuPresenter_ = std::move(presenter); }

  protected:
    void carryOutCommand(int id) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QTreeWidgetItem* addItem(QTreeWidgetItem* parent, const OutlineNode& node);
    void addItems(QTreeWidgetItem* parent, const OutlineNode& node);
    QTreeWidgetItem* itemOf(const OutlineNode* node) const;
    QTreeWidgetItem* groupItem(std::int32_t type) const;
    void objectAdded(ObjectBase* object);
    void objectRemoved(const ObjectBase* object);
    void refreshTexts();
    DocumentView* mapView() const;
    void editNode();
    void deleteNode();

    PlasmidDocument& document_;
    OutlineTree tree_;
    bool rebuilding_ = false;
    bool rebuildAgain_ = false;
    MenuPresenter menuPresenter_;
};

} // namespace orbicle
