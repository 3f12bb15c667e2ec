/*
 * Builds a modal tabbed dialog whose OK validates every page before applying any of them. A
 * process-wide runner can take the place of exec(), so sheets can be run without a modal loop.
 */
#include "gui/controls/property_sheet.h"

#include "gui/app/help_window.h"
#include "gui/controls/property_page.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orbicle {

namespace {
// This is a function-local static, created on first use. It starts empty, so run() falls back to
// exec().
PropertySheet::Runner& currentRunner() {
    static PropertySheet::Runner runner;
    return runner;
}
} // namespace

PropertySheet::PropertySheet(const QString& title, QWidget* parent, int helpContext)
    : QDialog(parent), tabs_(new QTabWidget(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setWindowTitle(title);
    // Every tab stays in sight: the sheet is as wide as its tab row.
    tabs_->setUsesScrollButtons(false);
    if (helpContext > 0) {
        QPushButton* help = buttons_->addButton(QDialogButtonBox::Help);
        connect(help, &QPushButton::clicked, this,
                [helpContext] { HelpWindow::showContext(helpContext); });
    }
    connect(buttons_, &QDialogButtonBox::accepted, this, &PropertySheet::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons_);
}

void PropertySheet::addPage(PropertyPage* page) {
    pages_.push_back(page);
    tabs_->addTab(page, page->title());
}

// Pages are validated in the order they were added. The first refusal stops the loop, leaves that
// page's tab in front and applies nothing. Each page that passes restores the tab that was shown
// before it.
void PropertySheet::accept() {
    for (PropertyPage* page : pages_) {
        // Bring the page forward first so the message and the focus land on its field.
        const int previous = tabs_->currentIndex();
        tabs_->setCurrentWidget(page);
        if (!page->validate())
            return;
        tabs_->setCurrentIndex(previous);
    }
    for (PropertyPage* page : pages_)
        page->apply();
    QDialog::accept();
}

bool PropertySheet::run() {
    if (currentRunner())
        return currentRunner()(*this);
    return exec() == QDialog::Accepted;
}

PropertySheet::Runner PropertySheet::setRunner(Runner runner) {
    // Hands back the old runner so a caller can reinstall it afterwards.
    return std::exchange(currentRunner(), std::move(runner));
}

} // namespace orbicle
