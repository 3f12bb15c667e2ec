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
#include <QUrl>
#include <cmath>

namespace orbicle {

namespace {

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
                                    0,
                                    kCmExit};
const std::vector<int> kWindowMenu = {kCmCascade, kCmTileVertical, kCmTileHorizontal,
                                      kCmArrangeIcons, kCmCloseAll};
const std::vector<int> kHelpMenu = {kCmHelpIndex, kCmHelpUsing, 0, kCmAbout};

bool isViewCommand(int id) {
    return id >= kCmViewSequence && id <= kCmViewSequenceEditor;
}

} // namespace

TPlasmidFrame::TPlasmidFrame(TMyDocManager& manager, QWidget* parent)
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

    connect(&manager_, &TMyDocManager::viewCreated, this, &TPlasmidFrame::addView);
    connect(&manager_, &TMyDocManager::alreadyOpen, this, [this](PlasmidDocument* document) {
        if (!document->views().empty())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(
                    document->views().front()->viewWidget()->parentWidget()))
                mdi_->setActiveSubWindow(sub);
    });
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { refreshOnIdle(); });
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &TPlasmidFrame::refreshOnIdle);

    auto* contextHelp = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), this);
    connect(contextHelp, &QShortcut::activated, this, &TPlasmidFrame::enterContextHelpMode);
    qApp->installEventFilter(this);
}

TPlasmidFrame::~TPlasmidFrame() {
    // The MDI area reports activations while its windows are destroyed with the frame; by
    // then the frame's members are gone.
    disconnect(mdi_, nullptr, this, nullptr);
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        disconnect(dispatcher, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
    if (contextHelpMode_)
        QApplication::restoreOverrideCursor();
}

// --- Commands ---------------------------------------------------------------------------------

void TPlasmidFrame::createActions() {
    for (const CommandInfo& info : commandTable()) {
        auto* action = new QAction(QString::fromLatin1(info.menuText), this);
        action->setData(info.id);
        action->setStatusTip(QString::fromLatin1(info.hint));
        if (*info.icon != '\0')
            action->setIcon(QIcon(QString::fromLatin1(info.icon)));
        if (*info.shortcut != '\0')
            action->setShortcut(QKeySequence(QString::fromLatin1(info.shortcut)));
        if (info.id == kCmDeferUpdates || info.id == kCmClassicLayout)
            action->setCheckable(true);
        const int id = info.id;
        connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
        addAction(action); // shortcuts work whichever menus are shown
        actions_[id] = action;
    }
}

QAction* TPlasmidFrame::action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void TPlasmidFrame::createToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Tools"));
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(24, 24));
    for (int id : toolBarLayout()) {
        if (id == 0)
            toolBar_->addSeparator();
        else
            toolBar_->addAction(action(id));
    }
}

void TPlasmidFrame::createStatusBar() {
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

void TPlasmidFrame::rebuildMenus() {
    DocumentView* view = activeView();
    QWidget* widget = view ? view->viewWidget() : nullptr;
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
    };
    addMenu(QStringLiteral("&File"), kFileMenu);
    if (view != nullptr)
        for (const auto& layout : view->menus())
            addMenu(layout.title, layout.commands);
    addMenu(QStringLiteral("&Window"), kWindowMenu);
    addMenu(QStringLiteral("&Help"), kHelpMenu);
}

bool TPlasmidFrame::commandEnabled(int id) const {
    if (DocumentView* view = activeView()) {
        bool enabled = false;
        if (view->commandState(id, enabled))
            return enabled;
    }
    return frameCommandEnabled(id);
}

bool TPlasmidFrame::frameCommandEnabled(int id) const {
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
    case kCmFilePrint:
        return document != nullptr;
    case kCmFilePrinterSetup:
        return true;
    case kCmFileRevert:
        return document != nullptr && document->isModified() && !document->path().isEmpty();
    case kCmCascade:
    case kCmTileVertical:
    case kCmTileHorizontal:
    case kCmArrangeIcons:
    case kCmCloseAll:
        return !mdi_->subWindowList().isEmpty();
    default:
        if (isViewCommand(id))
            return document != nullptr && manager_.canCreateViewForCommand(id);
        return false;
    }
}

void TPlasmidFrame::runCommand(int id) {
    if (contextHelpMode_) {
        leaveContextHelpMode();
        HelpWindow::showContext(id);
        return;
    }
    if (!commandEnabled(id))
        return;
    if (DocumentView* view = activeView())
        if (view->handleCommand(id))
            return;
    frameCommand(id);
}

void TPlasmidFrame::frameCommand(int id) {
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
        mdi_->closeAllSubWindows();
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
    default:
        if (isViewCommand(id) && document != nullptr)
            manager_.createViewForCommand(*document, id);
        break;
    }
}

// --- Views and documents ----------------------------------------------------------------------

DocumentView* TPlasmidFrame::activeView() const {
    QMdiSubWindow* sub = mdi_->currentSubWindow();
    if (sub == nullptr)
        return nullptr;
    return dynamic_cast<DocumentView*>(sub->widget());
}

PlasmidDocument* TPlasmidFrame::activeDocument() const {
    DocumentView* view = activeView();
    return view ? &view->document() : nullptr;
}

void TPlasmidFrame::addView(DocumentView* view) {
    QMdiSubWindow* sub = mdi_->addSubWindow(view->viewWidget());
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(QIcon(QStringLiteral(":/icons/orbicle.svg")));
    sub->resize(560, 480);
    PlasmidDocument& document = view->document();
    updateCaption(sub, view);
    QPointer<QMdiSubWindow> guard(sub);
    connect(&document, &PlasmidDocument::titleChanged, sub, [this, guard, view] {
        if (guard)
            updateCaption(guard, view);
    });
    sub->show();
    mdi_->setActiveSubWindow(sub);
    refreshOnIdle();
}

void TPlasmidFrame::updateCaption(QMdiSubWindow* window, DocumentView* view) {
    window->setWindowTitle(view->document().title() + view->captionSuffix());
}

int TPlasmidFrame::openFiles(const QStringList& paths) {
    int opened = 0;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isFile() || manager_.findDocument(path) != nullptr)
            continue;
        if (manager_.openDocument(path) != nullptr)
            ++opened;
    }
    return opened;
}

void TPlasmidFrame::closeDocument(PlasmidDocument& document) {
    if (!manager_.canClose(document, this))
        return;
    // The question was answered; the views need not ask again.
    document.setModified(false);
    const std::vector<DocumentView*> views = document.views();
    for (DocumentView* view : views)
        if (QWidget* holder = view->viewWidget()->parentWidget())
            holder->close();
        else
            view->viewWidget()->close();
}

void TPlasmidFrame::closeEvent(QCloseEvent* event) {
    if (!manager_.canCloseAll(this)) {
        event->ignore();
        return;
    }
    for (PlasmidDocument* document : manager_.documents())
        document->setModified(false);
    mdi_->closeAllSubWindows();
    HelpWindow::closeIfUsed();
    event->accept();
}

void TPlasmidFrame::tileWindows(bool sideBySide) {
    QList<QMdiSubWindow*> windows;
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
            const int w = area.width() / count;
            windows[i]->setGeometry(area.left() + i * w, area.top(), w, area.height());
        } else {
            const int h = area.height() / count;
            windows[i]->setGeometry(area.left(), area.top() + i * h, area.width(), h);
        }
    }
}

void TPlasmidFrame::arrangeIcons() {
    const QRect area = mdi_->viewport()->rect();
    int x = area.left();
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (!sub->isMinimized())
            continue;
        const QSize size = sub->size();
        sub->move(x, area.bottom() - size.height() + 1);
        x += size.width();
    }
}

void TPlasmidFrame::showAbout() {
    UserPrompts::current().message(
        this, QStringLiteral("Orbicle\nVersion 2.7\n\nDraws, edits and analyses plasmid maps."),
        QStringLiteral("About Orbicle"), UserPrompts::Icon::Information);
}

// --- Idle, status bar -------------------------------------------------------------------------

QString TPlasmidFrame::paneText(int pane) const {
    const PlasmidDocument* document = activeDocument();
    if (document == nullptr)
        return QString();
    switch (pane) {
    case 0:
        return QString::fromStdString(formatString("%ld bp", long(document->plasmid().length)));
    case 1:
        if (const ObjectBase* first = document->plasmid().FirstSelected())
            return QString::fromStdString(first->Describe());
        return QString();
    default:
        // The caret pane belongs to the sequence editor.
        return activeView()->caretPaneText();
    }
}

void TPlasmidFrame::refreshOnIdle() {
    rebuildMenus();
    for (const auto& [id, a] : actions_) {
        const bool enabled = contextHelpMode_ || commandEnabled(id);
        if (a->isEnabled() != enabled)
            a->setEnabled(enabled);
        if (a->isCheckable()) {
            const DocumentView* view = activeView();
            const bool checked = view != nullptr && view->commandChecked(id);
            if (a->isChecked() != checked)
                a->setChecked(checked);
        }
    }
    for (int i = 0; i < 3; ++i) {
        const QString text = paneText(i);
        if (panes_[i]->text() != text)
            panes_[i]->setText(text);
    }
}

// --- Drag and drop ----------------------------------------------------------------------------

void TPlasmidFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TPlasmidFrame::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    openFiles(paths);
    event->acceptProposedAction();
}

// --- Context help -----------------------------------------------------------------------------

void TPlasmidFrame::enterContextHelpMode() {
    if (contextHelpMode_)
        return;
    contextHelpMode_ = true;
    QApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor));
    refreshOnIdle();
}

void TPlasmidFrame::leaveContextHelpMode() {
    if (!contextHelpMode_)
        return;
    contextHelpMode_ = false;
    QApplication::restoreOverrideCursor();
    refreshOnIdle();
}

bool TPlasmidFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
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
