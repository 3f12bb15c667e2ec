/*
 * Implements Print and Printer Setup around one process-wide state. That state holds the program's
 * high-resolution printer, made on demand, or a substitute set with setPrinter, plus optional
 * replacements for the two dialogs. print sends a view that prints itself through the print dialog
 * to its own printTo; otherwise it prints a PlasmidPrintout of the document. printerSetup runs the
 * page set-up dialog and derives the printable area from the paint rectangle in millimetres. It
 * then makes that area the current default and gives it to every open document.
 */
#include "gui/map/print_commands.h"

#include "gui/analysis/printable_view.h"
#include "gui/app/document_manager.h"
#include "gui/app/page_area.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/user_prompts.h"
#include "gui/map/plasmid_printout.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

namespace orbicle {

namespace {

const QString kPrintingError = QStringLiteral("Printing Error");

// own is the program's printer. current is a substitute, possibly null, and it takes precedence
// whenever replaced is true.
struct PrinterState {
    std::unique_ptr<QPrinter> own;
    QPrinter* current = nullptr;
    bool replaced = false;
    PrintCommands::DialogRunner printDialog;
    PrintCommands::DialogRunner setupDialog;
};

PrinterState& state() {
    // A function-local static, made on the first call and shared by every PrintCommands function.
    static PrinterState s;
    return s;
}

bool runPrintDialog(QPrinter& printer, QWidget* parent) {
    // When a replacement runner is set, it stands in for the dialog entirely.
    if (state().printDialog)
        return state().printDialog(printer, parent);
    QPrintDialog dialog(&printer, parent);
    // The printouts offer no page range: everything is printed.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setMinMax(0, 0);
    return dialog.exec() == QDialog::Accepted;
}

bool runSetupDialog(QPrinter& printer, QWidget* parent) {
    if (state().setupDialog)
        return state().setupDialog(printer, parent);
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void showError(QWidget* parent, const QString& text) {
    UserPrompts::current().message(parent, text, kPrintingError, UserPrompts::Icon::Critical);
}

} // namespace

QPrinter* PrintCommands::printer() {
    PrinterState& s = state();
    if (s.replaced)
        return s.current;
    // The printer is made on first request and kept, so resetPrinter returns to the same printer.
    if (!s.own)
        s.own = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return s.own.get();
}

void PrintCommands::setPrinter(QPrinter* printer) {
    // Setting null still counts as replaced, so printer() returns null and both commands show
    // "Printer not available."
    state().replaced = true;
    state().current = printer;
}

void PrintCommands::resetPrinter() {
    state().replaced = false;
    state().current = nullptr;
}

void PrintCommands::setPrintDialog(DialogRunner runner) {
    state().printDialog = std::move(runner);
}

void PrintCommands::setSetupDialog(DialogRunner runner) {
    state().setupDialog = std::move(runner);
}

int PrintCommands::print(QWidget* parent, DocumentView* activeView, PlasmidDocument* document) {
    QPrinter* printer = PrintCommands::printer();
    if (printer == nullptr) {
        showError(parent, QStringLiteral("Printer not available."));
        return 0;
    }
    // A view that prints itself takes precedence over the document's map, and the job is named
    // after the view's document.
    if (auto* printable = dynamic_cast<PrintableView*>(activeView)) {
        if (!runPrintDialog(*printer, parent))
            return 0;
        printer->setDocName(activeView->document().title());
        return printable->printTo(*printer);
    }
    if (document == nullptr) {
        showError(parent, QStringLiteral("An Error occurred while initializing printout."));
        return 0;
    }
    // The printout is built before the dialog opens, from the document's state at that moment.
    const PlasmidPrintout printout(document->title(), *document);
    if (!runPrintDialog(*printer, parent))
        return 0;
    const int pages = printout.printTo(*printer);
    // Only the document printout reports zero pages as an error; a self-printing view's count is
    // returned without a message.
    if (pages == 0)
        showError(parent, QStringLiteral("'%1' not printed.").arg(printout.title()));
    return pages;
}

bool PrintCommands::printerSetup(QWidget* parent, DocumentManager& manager) {
    QPrinter* printer = PrintCommands::printer();
    if (printer == nullptr) {
        showError(parent, QStringLiteral("Printer not available."));
        return false;
    }
    if (!runSetupDialog(*printer, parent))
        return false;
    const Rect area =
        computePageArea(printer->pageLayout().paintRect(QPageLayout::Millimeter).size());
    // The new area becomes the default and is also pushed to each open document.
    setCurrentPageArea(area);
    for (PlasmidDocument* document : manager.documents())
        document->setPageArea(area);
    return true;
}

} // namespace orbicle
