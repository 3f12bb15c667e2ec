/*
 * One help window shows HTML pages from the program's resources. Every public entry point goes
 * through showUrl, which creates the window on first use, loads the page or a command's anchor,
 * and brings the window to the front. The window deletes itself when closed and the guarded
 * pointer then becomes null, so the next request builds a fresh window.
 */
#include "gui/app/help_window.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace orbicle {

namespace {

QPointer<HelpWindow> helpWindow;
// Set by the first showUrl and never cleared, so wasUsed() stays true after the window has closed.
bool helpUsed = false;

} // namespace

HelpWindow::HelpWindow() : browser_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Orbicle Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(620, 560);
    browser_->setOpenLinks(true);
    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(contents, &QPushButton::clicked, this, [this] { browser_->setSource(indexUrl()); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
}

QUrl HelpWindow::indexUrl() {
    return QUrl(QStringLiteral("qrc:/help/index.html"));
}

QUrl HelpWindow::topicUrl(int commandId) {
    QUrl url(QStringLiteral("qrc:/help/commands.html"));
    // Command id 123 gives qrc:/help/commands.html#c123.
    url.setFragment(QStringLiteral("c%1").arg(commandId));
    return url;
}

QUrl HelpWindow::currentUrl() const {
    return browser_->source();
}

HelpWindow* HelpWindow::instance() {
    return helpWindow.data();
}

bool HelpWindow::wasUsed() {
    return helpUsed;
}

void HelpWindow::showUrl(const QUrl& url) {
    if (helpWindow.isNull())
        helpWindow = new HelpWindow;
    helpUsed = true;
    helpWindow->browser_->setSource(url);
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

void HelpWindow::showIndex() {
    showUrl(indexUrl());
}

void HelpWindow::showContext(int commandId) {
    showUrl(topicUrl(commandId));
}

void HelpWindow::showUsingHelp() {
    showUrl(QUrl(QStringLiteral("qrc:/help/using_help.html")));
}

void HelpWindow::closeIfUsed() {
    if (helpUsed && !helpWindow.isNull())
        helpWindow->close();
}

} // namespace orbicle
