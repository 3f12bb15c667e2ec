/*
 * Main window that shows each document view in its own MDI sub-window and routes every command in
 * the command table to the view or to itself. One QAction per command is made once; menus are
 * rebuilt only when the active view changes, so that view's menus sit between File and Cloning.
 * Whenever the event loop is about to block, refreshOnIdle refreshes enable and check states, the
 * Undo and Redo texts and three status panes. An application-wide event filter sees each
 * sub-window's Close event and asks about unsaved changes once per document. In context help mode,
 * the next command chosen shows its help instead of running.
 */
#include "gui/app/plasmid_frame.h"

#include "core/model/string_format.h"
#include "gui/analysis/restriction_enzymes_command.h"
#include "gui/app/command_ids.h"
#include "gui/app/command_table.h"
#include "gui/app/document_manager.h"
#include "gui/app/global_properties_command.h"
#include "gui/app/help_window.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/user_prompts.h"
#include "gui/cloning/cloning_commands.h"
#include "gui/import/export_sequence_command.h"
#include "gui/map/export_graphic_command.h"
#include "gui/map/print_commands.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <QUrl>
#include <cmath>

namespace orbicle {

namespace {

// A 0 entry becomes a separator in the menu; other ids are looked up among the actions made from
// the command table.
const std::vector<int> kFileMenu = {kCmFileNew,
                                    kCmFileOpen,
                                    kCmFileSave,
                                    kCmFileSaveAs,
                                    kCmFileRevert,
                                    kCmFileClose,
                                    0,
                                    kCmGlobalProperties,
                                    kCmEditEnzymes,
                                    0,
                                    kCmFilePrint,
                                    kCmFilePrinterSetup,
                                    0,
                                    kCmExportGraphic,
                                    kCmExportSequence,
                                    0,
                                    kCmExit};
// fillWindowMenu adds a separator and one entry per open window after these commands each time the
// menu opens.
const std::vector<int> kWindowMenu = {kCmCascade,      kCmTileVertical,  kCmTileHorizontal,
                                      kCmArrangeIcons, kCmCloseAll,      0,
                                      kCmNextWindow,   kCmPreviousWindow};
/// What every view's Edit menu starts with.
const std::vector<int> kUndoCommands = {kCmEditUndo, kCmEditRedo, 0};
/// The windows the Window menu numbers, as a keyboard user reaches them.
constexpr int kNumberedWindows = 9;
// The Help menu closes the menu bar, after Window.
const std::vector<int> kHelpMenu = {kCmHelpIndex, kCmHelpUsing, 0, kCmAbout};
// Shown whichever view is active, between that view's menus and Window.
const std::vector<int> kCloningMenu = {kCmPcr, kCmRestrictionCloning, kCmAssembly, 0,
                                       kCmMeltingTemperature};

// View commands form one contiguous id range, so this test depends on the order of the ids in
// command_ids.
bool isViewCommand(int id) {
    return id >= kCmViewSequence && id <= kCmViewSequenceEditor;
}

/// The menu text of Undo or Redo, naming the step it would take back or carry out again.
QString undoMenuText(const char* verb, const QString& step, const char* shortcut) {
    // For example, verb "&Undo", step "Delete" and "Ctrl+Z" give "&Undo Delete\tCtrl+Z"; with an
    // empty step the result is "&Undo\tCtrl+Z". The tab puts the shortcut in the menu's shortcut
    // column.
    QString text = QString::fromLatin1(verb);
    if (!step.isEmpty())
        text += QLatin1Char(' ') + step;
    return text + QLatin1Char('\t') + QLatin1String(shortcut);
}

} // namespace

// Actions are made before the tool bar and menus, since both look actions up by command id.
PlasmidFrame::PlasmidFrame(DocumentManager& manager, QWidget* parent)
    : QMainWindow(parent), manager_(manager), mdi_(new QMdiArea(this)) {
    setWindowTitle(QString::fromLatin1(kAppCaption));
    setWindowIcon(QIcon(QStringLiteral(":/icons/orbicle.svg")));
    setCentralWidget(mdi_);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAcceptDrops(true);
    resize(960, 720);

    createActions();
    createToolBar();
    createStatusBar();
    rebuildMenus();

    connect(&manager_, &DocumentManager::viewCreated, this, &PlasmidFrame::addView);
    // A file that is already open is not read again; its first view's sub-window is activated
    // instead.
    connect(&manager_, &DocumentManager::alreadyOpen, this, [this](PlasmidDocument* document) {
        if (!document->views().empty())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(
                    document->views().front()->viewWidget()->parentWidget()))
                mdi_->setActiveSubWindow(sub);
    });
    // Refreshing on activation and each time the event loop is about to block keeps menus, actions
    // and panes in step with the active view without per-change signals.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { refreshOnIdle(); });
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &PlasmidFrame::refreshOnIdle);

    auto* contextHelp = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), this);
    connect(contextHelp, &QShortcut::activated, this, &PlasmidFrame::enterContextHelpMode);
    // Application-wide, so that Close events of sub-windows and key presses inside menus reach
    // eventFilter.
    qApp->installEventFilter(this);
}

PlasmidFrame::~PlasmidFrame() {
    // The MDI area reports activations while its windows are destroyed with the frame; by
    // then the frame's members are gone.
    disconnect(mdi_, nullptr, this, nullptr);
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        disconnect(dispatcher, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
    // Balances the override cursor pushed by enterContextHelpMode if the frame goes away while in
    // help mode.
    if (contextHelpMode_)
        QApplication::restoreOverrideCursor();
}

// --- Commands ---------------------------------------------------------------------------------

void PlasmidFrame::createActions() {
    // Every entry of the command table gets one action, parented to the frame, and is stored in
    // actions_ by its id.
    for (const CommandInfo& info : commandTable()) {
        auto* action = new QAction(QString::fromLatin1(info.menuText), this);
        action->setData(info.id);
        action->setStatusTip(QString::fromLatin1(info.hint));
        // An empty icon or shortcut string means the command has none.
        if (*info.icon != '\0')
            action->setIcon(QIcon(QString::fromLatin1(info.icon)));
        if (*info.shortcut != '\0')
            action->setShortcut(QKeySequence(QString::fromLatin1(info.shortcut)));
        // The check marks of these commands come from the active view's commandChecked in
        // refreshOnIdle.
        if (info.id == kCmDeferUpdates || info.id == kCmClassicLayout || info.id == kCmShowOrfs ||
            info.id == kCmShowGcContent)
            action->setCheckable(true);
        // Ctrl+Tab cycles the windows too, as in most programs with several documents.
        if (info.id == kCmNextWindow)
            action->setShortcuts(
                {QKeySequence(Qt::CTRL | Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_Tab)});
        if (info.id == kCmPreviousWindow)
            action->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
        // The id is copied so the lambda does not refer to the table entry.
        const int id = info.id;
        connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
        addAction(action); // shortcuts work whichever menus are shown
        actions_[id] = action;
    }
}

// Null for an id with no entry in the command table; addMenu skips such ids.
QAction* PlasmidFrame::action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void PlasmidFrame::createToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Tools"));
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(24, 24));
    // A 0 id in the tool bar layout becomes a separator.
    for (int id : toolBarLayout()) {
        if (id == 0)
            toolBar_->addSeparator();
        else
            toolBar_->addAction(action(id));
    }
}

void PlasmidFrame::createStatusBar() {
    // Pane widths in average character widths: length, selection and caret. The added 8 pixels
    // leave room for the sunken frame; with a 7-pixel average width, pane 0 is 8*7+8 = 64 pixels
    // wide.
    static constexpr int kWidths[3] = {8, 20, 12};
    for (int i = 0; i < 3; ++i) {
        auto* pane = new QLabel(this);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setFixedWidth(pane->fontMetrics().averageCharWidth() * kWidths[i] + 8);
        pane->setAlignment(i == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        statusBar()->addPermanentWidget(pane);
        panes_[i] = pane;
    }
}

void PlasmidFrame::rebuildMenus() {
    DocumentView* view = activeView();
    QWidget* widget = view ? view->viewWidget() : nullptr;
    // Runs on every idle refresh, so the menu bar is rebuilt only when the active view's widget
    // differs from the one it was built for; the first call always builds.
    if (menusBuilt_ && widget == menusFor_.data())
        return;
    menusBuilt_ = true;
    menusFor_ = widget;
    QMenuBar* bar = menuBar();
    bar->clear();
    const auto addMenu = [this, bar](const QString& title, const std::vector<int>& ids) {
        QMenu* menu = bar->addMenu(title);
        for (int id : ids) {
            if (id == 0)
                menu->addSeparator();
            else if (QAction* a = action(id))
                menu->addAction(a);
        }
        return menu;
    };
    addMenu(QStringLiteral("&File"), kFileMenu);
    if (view != nullptr)
        for (const auto& layout : view->menus()) {
            std::vector<int> commands = layout.commands;
            if (layout.title == QStringLiteral("&Edit"))
                commands.insert(commands.begin(), kUndoCommands.begin(), kUndoCommands.end());
            addMenu(layout.title, commands);
        }
    addMenu(QStringLiteral("&Cloning"), kCloningMenu);
    // A new Window menu is made on each rebuild, so fillWindowMenu is connected to it again here.
    windowMenu_ = addMenu(QStringLiteral("&Window"), kWindowMenu);
    connect(windowMenu_, &QMenu::aboutToShow, this, &PlasmidFrame::fillWindowMenu);
    addMenu(QStringLiteral("&Help"), kHelpMenu);
}

// Creation order keeps each window's number fixed while activation moves between them.
QList<QMdiSubWindow*> PlasmidFrame::windowsInMenuOrder() const {
    return mdi_->subWindowList(QMdiArea::CreationOrder);
}

void PlasmidFrame::fillWindowMenu() {
    if (windowMenu_ == nullptr)
        return;
    // Entries from the last fill are removed first, so the menu does not grow on each opening.
    for (QAction* entry : windowEntries_) {
        windowMenu_->removeAction(entry);
        entry->deleteLater();
    }
    windowEntries_.clear();
    const QList<QMdiSubWindow*> windows = windowsInMenuOrder();
    if (windows.isEmpty())
        return;
    windowEntries_.append(windowMenu_->addSeparator());
    QMdiSubWindow* active = mdi_->activeSubWindow();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* sub = windows[i];
        const QString title = sub->windowTitle();
        QAction* entry = windowMenu_->addAction(
            i < kNumberedWindows ? QStringLiteral("&%1 %2").arg(i + 1).arg(title) : title);
        entry->setCheckable(true);
        entry->setChecked(sub == active);
        // The window may be closed before the entry is chosen; the guarded pointer then reads null
        // and the entry does nothing.
        QPointer<QMdiSubWindow> guard(sub);
        connect(entry, &QAction::triggered, this, [this, guard] {
            if (guard)
                bringToFront(guard);
        });
        windowEntries_.append(entry);
    }
}

// Fills the Window menu first, then gives the texts of the window entries without separators.
QStringList PlasmidFrame::windowMenuEntries() {
    fillWindowMenu();
    QStringList texts;
    for (QAction* entry : windowEntries_)
        if (!entry->isSeparator())
            texts.append(entry->text());
    return texts;
}

void PlasmidFrame::bringToFront(QMdiSubWindow* sub) {
    // A minimized window is restored so that activating it shows it; focus goes to the view
    // inside.
    if (sub->isMinimized())
        sub->showNormal();
    mdi_->setActiveSubWindow(sub);
    sub->widget()->setFocus();
}

void PlasmidFrame::cycleWindows(bool forward) {
    const QList<QMdiSubWindow*> windows = windowsInMenuOrder();
    // Cycling needs at least two windows, matching frameCommandEnabled for Next and Previous
    // Window.
    if (windows.size() < 2)
        return;
    const qsizetype current = windows.indexOf(mdi_->activeSubWindow());
    const qsizetype count = windows.size();
    // Going back adds count - 1 instead of subtracting 1, so the remainder never turns negative.
    // With 3 windows: from 2 forward gives 0, from 0 backward gives (0 + 2) % 3 = 2; with no
    // active window (-1) the first one is chosen.
    const qsizetype next = current < 0 ? 0 : (current + (forward ? 1 : count - 1)) % count;
    bringToFront(windows[next]);
}

// The active view decides first when its commandState claims the id; otherwise the frame's own
// rules apply.
bool PlasmidFrame::commandEnabled(int id) const {
    if (DocumentView* view = activeView()) {
        bool enabled = false;
        if (view->commandState(id, enabled))
            return enabled;
    }
    return frameCommandEnabled(id);
}

bool PlasmidFrame::frameCommandEnabled(int id) const {
    PlasmidDocument* document = activeDocument();
    switch (id) {
    case kCmFileNew:
    case kCmFileOpen:
    case kCmGlobalProperties:
    case kCmEditEnzymes:
    case kCmExit:
    case kCmHelpIndex:
    case kCmHelpUsing:
    case kCmAbout:
        return true;
    case kCmFileSave:
    case kCmFileSaveAs:
    case kCmFileClose:
    case kCmExportGraphic:
    case kCmExportSequence:
    case kCmFilePrint:
        return document != nullptr;
    case kCmFilePrinterSetup:
        return true;
    case kCmFileRevert:
        // Revert needs changes to drop and a file to read again.
        return document != nullptr && document->isModified() && !document->path().isEmpty();
    case kCmEditUndo:
        return document != nullptr && document->undoStack()->canUndo();
    case kCmEditRedo:
        return document != nullptr && document->undoStack()->canRedo();
    case kCmNextWindow:
    case kCmPreviousWindow:
        return mdi_->subWindowList().size() > 1;
    case kCmCascade:
    case kCmTileVertical:
    case kCmTileHorizontal:
    case kCmArrangeIcons:
    case kCmCloseAll:
        return !mdi_->subWindowList().isEmpty();
    // View commands also need a document and the manager's consent; any other id is enabled only
    // when it is a cloning command, so unknown ids stay disabled.
    default:
        if (isViewCommand(id))
            return document != nullptr && manager_.canCreateViewForCommand(id);
        return cloning::isCloningCommand(id);
    }
}

void PlasmidFrame::runCommand(int id) {
    // In help mode any command, even one disabled, shows its help and leaves the mode without
    // running.
    if (contextHelpMode_) {
        leaveContextHelpMode();
        HelpWindow::showContext(id);
        return;
    }
    // Checked again because enable states are refreshed only when the event loop goes idle.
    if (!commandEnabled(id))
        return;
    // The view handles the command when it can; what it declines falls to frameCommand.
    if (DocumentView* view = activeView())
        if (view->handleCommand(id))
            return;
    frameCommand(id);
}

void PlasmidFrame::frameCommand(int id) {
    // Null without an active view. The cases that dereference it get here only when a view, and so
    // a document, is active, or when frameCommandEnabled found a document.
    PlasmidDocument* document = activeDocument();
    switch (id) {
    case kCmFileNew:
        manager_.newDocument();
        break;
    case kCmFileOpen:
        manager_.openWithDialog(this);
        break;
    case kCmFileSave:
        manager_.save(*document, this);
        break;
    case kCmFileSaveAs:
        manager_.saveAs(*document, this);
        break;
    case kCmFileRevert:
        document->revert();
        break;
    case kCmFileClose:
        closeDocument(*document);
        break;
    case kCmFilePrint:
        PrintCommands::print(this, activeView(), document);
        break;
    case kCmFilePrinterSetup:
        PrintCommands::printerSetup(this, manager_);
        break;
    case kCmExit:
        close();
        break;
    case kCmCascade:
        mdi_->cascadeSubWindows();
        break;
    case kCmTileVertical:
        tileWindows(true);
        break;
    case kCmTileHorizontal:
        tileWindows(false);
        break;
    case kCmArrangeIcons:
        arrangeIcons();
        break;
    case kCmCloseAll:
        closeAll();
        break;
    case kCmEditUndo:
        document->undoStack()->undo();
        break;
    case kCmEditRedo:
        document->undoStack()->redo();
        break;
    case kCmNextWindow:
        cycleWindows(true);
        break;
    case kCmPreviousWindow:
        cycleWindows(false);
        break;
    case kCmHelpIndex:
        HelpWindow::showIndex();
        break;
    case kCmHelpUsing:
        HelpWindow::showUsingHelp();
        break;
    case kCmAbout:
        showAbout();
        break;
    case kCmGlobalProperties:
        runGlobalPropertiesCommand(this, manager_);
        break;
    case kCmEditEnzymes:
        restriction::editEnzymes(this, manager_);
        break;
    case kCmExportGraphic:
        runExportGraphicCommand(*document, this);
        break;
    case kCmExportSequence:
        runExportSequenceCommand(*document, this);
        break;
    default:
        if (isViewCommand(id) && document != nullptr)
            manager_.createViewForCommand(*document, id);
        else if (cloning::isCloningCommand(id))
            cloning::runCloningCommand(id, manager_, document, this);
        break;
    }
}

// --- Views and documents ----------------------------------------------------------------------

DocumentView* PlasmidFrame::activeView() const {
    // currentSubWindow stays set while the main window is inactive; a sub-window holding no
    // DocumentView gives null.
    QMdiSubWindow* sub = mdi_->currentSubWindow();
    if (sub == nullptr)
        return nullptr;
    return dynamic_cast<DocumentView*>(sub->widget());
}

PlasmidDocument* PlasmidFrame::activeDocument() const {
    DocumentView* view = activeView();
    return view ? &view->document() : nullptr;
}

// Connected to the manager's viewCreated, so each new view lands in its own sub-window.
void PlasmidFrame::addView(DocumentView* view) {
    QMdiSubWindow* sub = mdi_->addSubWindow(view->viewWidget());
    // Closing the sub-window destroys it together with the view it holds.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(QIcon(QStringLiteral(":/icons/orbicle.svg")));
    // Most of the free area, so that a map shows at a readable size.
    const QSize free = mdi_->viewport()->size();
    // Three quarters of the width and nine tenths of the height, at least 560 by 480: a 1000x600
    // viewport gives 750x540, a 600x400 one gives 560x480.
    sub->resize(std::max(560, free.width() * 3 / 4), std::max(480, free.height() * 9 / 10));
    PlasmidDocument& document = view->document();
    updateCaption(sub, view);
    QPointer<QMdiSubWindow> guard(sub);
    // The caption follows the document's title, for instance after Save As.
    connect(&document, &PlasmidDocument::titleChanged, sub, [this, guard, view] {
        if (guard)
            updateCaption(guard, view);
    });
    sub->show();
    // Called after show, once the sub-window has its placed geometry.
    keepInsideArea(sub);
    mdi_->setActiveSubWindow(sub);
    refreshOnIdle();
}

// The window is first shrunk to fit the area, then shifted in; as QRect's right is left + width -
// 1, a 400-wide window at x 500 in an 800-wide area has right 899 and moves to left 400.
void PlasmidFrame::keepInsideArea(QMdiSubWindow* sub) {
    const QRect area = mdi_->viewport()->rect();
    if (area.isEmpty() || sub->isMaximized())
        return;
    QRect placed = sub->geometry();
    placed.setWidth(std::min(placed.width(), area.width()));
    placed.setHeight(std::min(placed.height(), area.height()));
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    if (placed != sub->geometry())
        sub->setGeometry(placed);
}

void PlasmidFrame::updateCaption(QMdiSubWindow* window, DocumentView* view) {
    // The view's suffix tells apart several windows of one document.
    window->setWindowTitle(view->document().title() + view->captionSuffix());
}

namespace {

/// Why a path named to be opened is no file that can be read; empty when it is one.
QString unopenableReason(const QFileInfo& file) {
    // Checked in this order, so a missing path is reported as missing before any other reason.
    if (!file.exists())
        return QStringLiteral("There is no such file.");
    if (file.isDir())
        return QStringLiteral("It is a folder, not a file.");
    if (!file.isFile())
        return QStringLiteral("It is not a regular file.");
    if (!file.isReadable())
        return QStringLiteral("Permission to read it is denied.");
    return {};
}

} // namespace

// Returns how many files were newly opened; unreadable paths are reported and skipped, already
// open ones skipped silently and not counted.
int PlasmidFrame::openFiles(const QStringList& paths) {
    int opened = 0;
    for (const QString& path : paths) {
        if (const QString reason = unopenableReason(QFileInfo(path)); !reason.isEmpty()) {
            UserPrompts::current().message(
                this, QStringLiteral("Unable to open %1\n\n%2").arg(path, reason),
                QStringLiteral("File Error"), UserPrompts::Icon::Warning);
            continue;
        }
        if (manager_.findDocument(path) != nullptr)
            continue;
        if (manager_.openDocument(path, this) != nullptr)
            ++opened;
    }
    return opened;
}

void PlasmidFrame::closeDocument(PlasmidDocument& document) {
    // The manager asks about unsaved changes; a refusal leaves every window open.
    if (!manager_.canClose(document, this))
        return;
    // The question was answered; the views need not ask again.
    document.setModified(false);
    // Copied, since closing a view can detach it and change the document's list while it is
    // walked.
    const std::vector<DocumentView*> views = document.views();
    for (DocumentView* view : views)
        if (QWidget* holder = view->viewWidget()->parentWidget())
            holder->close();
        else
            view->viewWidget()->close();
}

void PlasmidFrame::closeAll() {
    // One question covers every changed document before any window closes.
    if (!manager_.canCloseAll(this))
        return;
    // Each changed document was asked about once; its windows need not ask again.
    for (PlasmidDocument* document : manager_.documents())
        document->setModified(false);
    mdi_->closeAllSubWindows();
}

bool PlasmidFrame::confirmWindowClose(QMdiSubWindow* sub) {
    // Windows without a view, and windows already approved, close without a question.
    auto* view = dynamic_cast<DocumentView*>(sub->widget());
    if (view == nullptr || isClosing(sub))
        return true;
    PlasmidDocument& document = view->document();
    // Another view of the document whose window is not being closed, or that sits in no
    // sub-window, keeps the document open, so no question is needed.
    const bool othersStay =
        std::any_of(document.views().begin(), document.views().end(), [&](DocumentView* other) {
            if (other == view)
                return false;
            QWidget* holder = other->viewWidget() ? other->viewWidget()->parentWidget() : nullptr;
            auto* otherSub = qobject_cast<QMdiSubWindow*>(holder);
            return otherSub == nullptr || !isClosing(otherSub);
        });
    if (!othersStay) {
        // The document's last window: ask once, then let the view close without asking again.
        if (!manager_.canClose(document, this))
            return false;
        document.setModified(false);
    }
    // Records the approval, so a further Close event for this window passes at once.
    closingWindows_.append(sub);
    return true;
}

bool PlasmidFrame::isClosing(QMdiSubWindow* sub) {
    // Destroyed windows read as null in the list and are dropped before the lookup.
    closingWindows_.removeAll(nullptr);
    return closingWindows_.contains(sub);
}

void PlasmidFrame::closeEvent(QCloseEvent* event) {
    // Refusing any document keeps the whole frame open.
    if (!manager_.canCloseAll(this)) {
        event->ignore();
        return;
    }
    // Every document was asked about; the windows closed next must not ask again.
    for (PlasmidDocument* document : manager_.documents())
        document->setModified(false);
    mdi_->closeAllSubWindows();
    HelpWindow::closeIfUsed();
    event->accept();
}

void PlasmidFrame::tileWindows(bool sideBySide) {
    QList<QMdiSubWindow*> windows;
    // Minimized windows are left where they are.
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (!sub->isMinimized())
            windows.append(sub);
    if (windows.isEmpty())
        return;
    const QRect area = mdi_->viewport()->rect();
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        windows[i]->showNormal();
        if (sideBySide) {
            // Integer division: three windows in 900 pixels get 300 each at x 0, 300 and 600; a
            // remainder stays unused at the right or bottom.
            const int w = area.width() / count;
            windows[i]->setGeometry(area.left() + i * w, area.top(), w, area.height());
        } else {
            const int h = area.height() / count;
            windows[i]->setGeometry(area.left(), area.top() + i * h, area.width(), h);
        }
    }
}

void PlasmidFrame::arrangeIcons() {
    const QRect area = mdi_->viewport()->rect();
    int x = area.left();
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (!sub->isMinimized())
            continue;
        const QSize size = sub->size();
        // Minimized windows line up from the left, each with its bottom edge on the area's bottom
        // row; adding 1 is needed because QRect's bottom is top + height - 1.
        sub->move(x, area.bottom() - size.height() + 1);
        x += size.width();
    }
}

void PlasmidFrame::showAbout() {
    UserPrompts::current().message(
        this, QStringLiteral("Orbicle\nVersion 2.7\n\nDraws, edits and analyses plasmid maps."),
        QStringLiteral("About Orbicle"), UserPrompts::Icon::Information);
}

// --- Idle, status bar -------------------------------------------------------------------------

QString PlasmidFrame::paneText(int pane) const {
    const PlasmidDocument* document = activeDocument();
    if (document == nullptr)
        return QString();
    switch (pane) {
    case 0:
        // The length is cast to long to match the %ld format.
        return QString::fromStdString(formatString("%ld bp", long(document->plasmid().length)));
    case 1:
        if (const ObjectBase* first = document->plasmid().firstSelected())
            return QString::fromStdString(first->describe());
        return QString();
    default:
        // The caret pane belongs to the sequence editor.
        return activeView()->caretPaneText();
    }
}

void PlasmidFrame::refreshOnIdle() {
    rebuildMenus();
    for (const auto& [id, a] : actions_) {
        // In help mode every action is enabled, so any command can be chosen for its help.
        const bool enabled = contextHelpMode_ || commandEnabled(id);
        // Setters run only on a real change, since this runs every time the event loop goes idle.
        if (a->isEnabled() != enabled)
            a->setEnabled(enabled);
        if (a->isCheckable()) {
            const DocumentView* view = activeView();
            const bool checked = view != nullptr && view->commandChecked(id);
            if (a->isChecked() != checked)
                a->setChecked(checked);
        }
    }
    refreshUndoTexts();
    for (int i = 0; i < 3; ++i) {
        const QString text = paneText(i);
        if (panes_[i]->text() != text)
            panes_[i]->setText(text);
    }
}

void PlasmidFrame::refreshUndoTexts() {
    const PlasmidDocument* document = activeDocument();
    const QUndoStack* stack = document ? document->undoStack() : nullptr;
    // Names the step that Undo would take back, or gives plain text without an active document.
    const QString undo = undoMenuText("&Undo", stack ? stack->undoText() : QString(), "Ctrl+Z");
    const QString redo =
        undoMenuText("&Redo", stack ? stack->redoText() : QString(), "Ctrl+Shift+Z");
    if (action(kCmEditUndo)->text() != undo)
        action(kCmEditUndo)->setText(undo);
    if (action(kCmEditRedo)->text() != redo)
        action(kCmEditRedo)->setText(redo);
}

// --- Drag and drop ----------------------------------------------------------------------------

void PlasmidFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying URLs is accepted; links that are not local files are dropped in dropEvent.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void PlasmidFrame::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    // Paths go through openFiles, which reports unreadable ones and skips those already open.
    openFiles(paths);
    event->acceptProposedAction();
}

// --- Context help -----------------------------------------------------------------------------

void PlasmidFrame::enterContextHelpMode() {
    // Entering only once keeps the pushed override cursors matched with the single restore in
    // leaveContextHelpMode.
    if (contextHelpMode_)
        return;
    contextHelpMode_ = true;
    QApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor));
    refreshOnIdle();
}

void PlasmidFrame::leaveContextHelpMode() {
    if (!contextHelpMode_)
        return;
    contextHelpMode_ = false;
    QApplication::restoreOverrideCursor();
    refreshOnIdle();
}

bool PlasmidFrame::eventFilter(QObject* watched, QEvent* event) {
    // Only Close events of this frame's own sub-windows are checked; ignoring and consuming the
    // event keeps the window open.
    if (event->type() == QEvent::Close)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(watched);
            sub != nullptr && sub->mdiArea() == mdi_ && !confirmWindowClose(sub)) {
            event->ignore();
            return true;
        }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Escape ends help mode and is consumed, so it does not reach the focused widget.
        if (contextHelpMode_ && key->key() == Qt::Key_Escape) {
            leaveContextHelpMode();
            return true;
        }
        // F1 while a menu is open: the next command chosen shows its help.
        if (key->key() == Qt::Key_F1 && qobject_cast<QMenu*>(watched) != nullptr) {
            enterContextHelpMode();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace orbicle
