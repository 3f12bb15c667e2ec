#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <map>

class QAction;
class QLabel;
class QMenu;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;

namespace orbicle {

class DocumentView;
class PlasmidDocument;
class DocumentManager;

/// The main window: an MDI area with the documents' views, the menus (the active view adds
/// its own), the tool bar and the status bar. Commands go to the active view first, then
/// to the frame.
class PlasmidFrame : public QMainWindow {
    Q_OBJECT
  public:
    explicit PlasmidFrame(DocumentManager& manager, QWidget* parent = nullptr);
    ~PlasmidFrame() override;

    /// Runs a command as the menus do.
    void runCommand(int id);
    bool commandEnabled(int id) const;
    QAction* action(int id) const;

    /// Opens every named file that is not open yet, each in a map view; a path that is no
    /// readable file says why in a message, one already open is skipped. Returns how many
    /// were opened.
    int openFiles(const QStringList& paths);

    DocumentView* activeView() const;
    PlasmidDocument* activeDocument() const;
    QMdiArea* mdiArea() const { return mdi_; }
    QToolBar* toolBar() const { return toolBar_; }
    /// The texts of the three status-bar panes.
    QString paneText(int pane) const;
    bool inContextHelpMode() const { return contextHelpMode_; }
    /// The window entries at the end of the Window menu, as the menu shows them.
    QStringList windowMenuEntries();

    /// What the idle call does: command states, menus of the active view, status panes.
    void refreshOnIdle();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createActions();
    void createToolBar();
    void createStatusBar();
    void rebuildMenus();
    void addView(DocumentView* view);
    void updateCaption(QMdiSubWindow* window, DocumentView* view);
    bool frameCommandEnabled(int id) const;
    void frameCommand(int id);
    void closeDocument(PlasmidDocument& document);
    void closeAll();
    /// Whether a window may close: the last window of a changed document asks about it once.
    bool confirmWindowClose(QMdiSubWindow* sub);
    bool isClosing(QMdiSubWindow* sub);
    void keepInsideArea(QMdiSubWindow* sub);
    QList<QMdiSubWindow*> windowsInMenuOrder() const;
    void fillWindowMenu();
    void bringToFront(QMdiSubWindow* sub);
    void cycleWindows(bool forward);
    void refreshUndoTexts();
    void tileWindows(bool sideBySide);
    void arrangeIcons();
    void showAbout();
    void enterContextHelpMode();
    void leaveContextHelpMode();

    DocumentManager& manager_;
    QMdiArea* mdi_;
    QToolBar* toolBar_ = nullptr;
    std::map<int, QAction*> actions_;
    QLabel* panes_[3] = {};
    QPointer<QWidget> menusFor_;
    QMenu* windowMenu_ = nullptr;
    QList<QAction*> windowEntries_;
    /// Windows that agreed to close and are on their way out.
    QList<QPointer<QMdiSubWindow>> closingWindows_;
    bool menusBuilt_ = false;
    bool contextHelpMode_ = false;
};

} // namespace orbicle
