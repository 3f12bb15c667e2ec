#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_loading.h"
#include "cli/qt_application_scope.h"
#include "core/model/safe_file_writer.h"
#include "gui/analysis/plas_digest_view.h"
#include "gui/analysis/plas_sequence_view.h"
#include "gui/app/plasmid_document.h"
#include "gui/map/map_painting.h"
#include "gui/map/plasmid_printout.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <cerrno>
#include <filesystem>
#include <fstream>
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

/// The printing system does not report a failed write, so the PDF counts as complete only when
/// it ends with its end-of-file marker.
bool endsWithPdfEofMarker(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : 0;
    constexpr std::streamoff kTail = 32;
    if (size < kTail)
        return false;
    std::string tail(kTail, '\0');
    in.seekg(size - kTail);
    in.read(tail.data(), kTail);
    return in && tail.find("%%EOF") != std::string::npos;
}

FileResult commitPrintedPdf(SafeFileWriter& file, const std::string& output) {
    if (!endsWithPdfEofMarker(file.temporaryPath())) {
        std::error_code error;
        const auto space = std::filesystem::space(file.temporaryPath(), error);
        file.discard();
        if (!error && space.available == 0)
            return FileResult::systemFailure(FileStatus::WriteFailed, output, ENOSPC);
        return FileResult::failure(FileStatus::WriteFailed, output,
                                   "the printed file was not written completely");
    }
    return file.commit();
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
    const std::string& input = args.positional()[0];
    if (reportOutputIsInput(io.err, input, *output))
        return kExitBadInput;

    QtApplicationScope application;
    if (!application.widgetsUsable()) {
        io.err << "orbicle-cli: print needs a widget application\n";
        return kExitBadInput;
    }
    PlasmidDocument::setDefaultMeasurer(&screenMeasurer());
    PlasmidManager loaded;
    if (!loadPlasmid(input, loaded, io.err))
        return kExitBadInput;
    PlasmidDocument document;
    document.plasmid().TakeContentsFrom(loaded);
    document.setPath(QString::fromStdString(input));

    SafeFileWriter file(*output);
    if (const FileResult opened = file.open(); !opened) {
        reportFileError(io.err, *output, opened.reason);
        return kExitBadInput;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(600);
    setUpPdfPrinter(printer, file.temporaryPath(), document.title());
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
    if (const FileResult written = commitPrintedPdf(file, *output); !written) {
        reportFileError(io.err, *output, written.reason);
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
