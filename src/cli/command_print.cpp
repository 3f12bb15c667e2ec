#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_loading.h"
#include "cli/qt_application_scope.h"
#include "gui/analysis/plas_digest_view.h"
#include "gui/analysis/plas_sequence_view.h"
#include "gui/app/plasmid_document.h"
#include "gui/map/map_painting.h"
#include "gui/map/plasmid_printout.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

namespace orbicle::cli {

namespace {

constexpr const char* kUsage = "print FILE.pls -o OUT.pdf [--view map|digest|sequence] [--json]";

int usageError(CliStreams& io, const std::string& message) {
    io.err << "orbicle-cli: " << message << '\n';
    return kExitUsage;
}

/// Letter paper with half-inch margins at 600 dots per inch, written as PDF.
void setUpPdfPrinter(QPrinter& printer, const std::string& output, const QString& title) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(output));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
    printer.setDocName(title);
}

} // namespace

int runPrint(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o", "--view"});
    const auto output = args.value("-o");
    if (!args.onlyKnown({"-o", "--view", "--json"}) || !output || args.positional().size() != 1)
        return usageError(io, args.ok() ? std::string("usage: ") + kUsage : args.error());
    const std::string view = args.value("--view").value_or("map");
    if (view != "map" && view != "digest" && view != "sequence")
        return usageError(io, "--view must be map, digest or sequence");
    if (QFileInfo(QString::fromStdString(*output)).suffix().compare("pdf", Qt::CaseInsensitive) !=
        0)
        return usageError(io, *output + ": the output must end in .pdf");

    QtApplicationScope application;
    if (!application.widgetsUsable()) {
        io.err << "orbicle-cli: print needs a widget application\n";
        return kExitBadInput;
    }
    PlasmidDocument::setDefaultMeasurer(&screenMeasurer());
    const std::string& input = args.positional()[0];
    PlasmidManager loaded;
    if (!loadPlasmid(input, loaded, io.err))
        return kExitBadInput;
    PlasmidDocument document;
    document.plasmid().TakeContentsFrom(loaded);
    document.setPath(QString::fromStdString(input));

    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(600);
    setUpPdfPrinter(printer, *output, document.title());
    int pages = 0;
    if (view == "map") {
        pages = TPlasmidPrintout(document.title(), document.plasmid()).printTo(printer);
    } else if (view == "digest") {
        TPlasDigestView digest(document);
        pages = digest.printTo(printer);
    } else {
        TPlasSequenceView listing(document);
        pages = listing.printTo(printer);
    }
    if (pages == 0) {
        // A digest of a plasmid without sequence lists nothing, so there is no page.
        reportFileError(io.err, *output, view == "map" ? "cannot be written" : "nothing to print");
        return kExitBadInput;
    }
    if (args.flag("--json")) {
        const nlohmann::json report = {
            {"input", input}, {"output", *output}, {"view", view}, {"pages", pages}};
        io.out << report.dump(2) << '\n';
    }
    return kExitOk;
}

} // namespace orbicle::cli
