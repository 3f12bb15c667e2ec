#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace orbicle {

class DocumentView;
class PlasmidDocument;
class DocumentManager;

/// The Print and Printer Setup commands and the program's one printer.
class PrintCommands {
  public:
    /// Shows a dialog for the printer; false when the user cancelled. Tests replace the
    /// dialogs to print into a PDF file without asking.
    using DialogRunner = std::function<bool(QPrinter&, QWidget*)>;

    /// The program's printer, made on first use; null after setPrinter(nullptr).
    static QPrinter* printer();
    /// Uses another printer (not owned); null means there is none.
    static void setPrinter(QPrinter* printer);
    /// Goes back to the program's own printer.
    static void resetPrinter();
    static void setPrintDialog(DialogRunner runner);
    static void setSetupDialog(DialogRunner runner);

    /// Prints the active view when it prints itself, else the document's map on one page.
    /// Returns the number of pages printed; failures are shown as messages.
    static int print(QWidget* parent, DocumentView* activeView, PlasmidDocument* document);
    /// Runs the printer set-up and gives every document the new printable page area.
    static bool printerSetup(QWidget* parent, DocumentManager& manager);
};

} // namespace orbicle
