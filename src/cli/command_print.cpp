/*
 * Handles "print": it renders a plasmid as a paged PDF in one of three views, the map, the digest
 * report or the sequence listing. The code checks the arguments and the ".pdf" suffix, then loads
 * the plasmid inside a QtApplicationScope. It then opens a SafeFileWriter and prints to the
 * writer's temporary path. That file is committed only when at least one page was printed and the
 * file ends with its %%EOF marker. With --json, a short report of input, output, view and page
 * count follows.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_enzyme_file.h"
#include "cli/map_layout_option.h"
#include "cli/plasmid_loading.h"
#include "cli/qt_application_scope.h"
#include "core/analysis/enzyme_list.h"
#include "core/model/safe_file_writer.h"
#include "render/digest_report_painter.h"
#include "render/listing_report_painter.h"
#include "render/map_picture.h"
#include "render/map_printout.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

namespace orbicle::cli {

namespace {

/// Prints onto Letter paper with half-inch margins at 600 dots per inch, as a PDF file.
/// Returns the number of pages `print` put on the device.
int printToPdf(const std::string& path, const QString& title,
               const std::function<int(QPagedPaintDevice&)>& print) {
    QPdfWriter writer(QString::fromStdString(path));
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
    writer.setResolution(600);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Orbicle"));
    return print(writer);
}

/// The printing system does not report a failed write, so the PDF counts as complete only when
/// it ends with its end-of-file marker.
bool endsWithPdfEofMarker(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opening at the end makes tellg give the file size, and a file that cannot be opened counts
    // as size 0, which returns false.
    const std::streamoff size = in ? std::streamoff(in.tellg()) : 0;
    // The marker is searched for in the last 32 bytes rather than at the very end, so trailing
    // line endings after it are still accepted.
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
        // Free space is read before discarding, while the temporary path still exists. When no
        // bytes are available, the failure is reported as ENOSPC; otherwise a generic
        // incomplete-write message is given.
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
    CliArgs args(arguments, {"-o", "--view", "--layout"});
    const auto output = args.value("-o");
    if (!args.onlyKnown({"-o", "--view", "--layout", "--json"}) || !output ||
        args.positional().size() != 1)
        return reportUsage(io.err, args, "print");
    const std::string view = args.value("--view").value_or("map");
    if (view != "map" && view != "digest" && view != "sequence")
        return reportUsageError(io.err, "--view must be map, digest or sequence");
    const auto layout = mapLayoutOf(args, io.err);
    if (!layout)
        return kExitUsage;
    // The suffix check ignores case, so "map.PDF" is accepted.
    if (QFileInfo(QString::fromStdString(*output)).suffix().compare("pdf", Qt::CaseInsensitive) !=
        0)
        return reportUsageError(io.err, *output + ": the output must end in .pdf");
    const std::string& input = args.positional()[0];
    if (reportOutputIsInput(io.err, input, *output))
        return kExitBadInput;

    // The application scope is created before any plasmid or Qt drawing work and lasts until the
    // command returns.
    QtApplicationScope application;
    PlasmidManager plasmid;
    // The same screenMeasurer also measures for the MapPrintout below.
    plasmid.setMeasurer(&screenMeasurer());
    plasmid.setObjectLayout(layout.get());
    if (!loadPlasmid(input, plasmid, io.err))
        return kExitBadInput;
    // The document title the program would show: the file's name.
    const QString title = QFileInfo(QString::fromStdString(input)).fileName();

    // The writer is opened only after the plasmid has loaded.
    SafeFileWriter file(*output);
    if (reportIfFailed(io.err, *output, file.open()))
        return kExitBadInput;
    int pages = 0;
    if (view == "map") {
        const MapPrintout printout(plasmid, mapDrawOptionsFor(*layout), screenMeasurer());
        // Each lambda captures its painter by reference, which holds because printToPdf calls it
        // before the painter goes out of scope.
        pages = printToPdf(file.temporaryPath(), title, [&printout](QPagedPaintDevice& device) {
            return printout.printTo(device);
        });
    } else if (view == "digest") {
        DigestReportPainter digest;
        digest.setDocumentTitle(title);
        digest.rebuild(plasmid, enzymesForSiteCuts().get());
        pages = printToPdf(file.temporaryPath(), title,
                           [&digest](QPagedPaintDevice& device) { return digest.printTo(device); });
    } else {
        ListingReportPainter listing;
        listing.setDocumentTitle(title);
        listing.rebuild(plasmid, enzymesForSiteCuts().get());
        pages = printToPdf(file.temporaryPath(), title, [&listing](QPagedPaintDevice& device) {
            return listing.printTo(device);
        });
    }
    // This check comes before the commit, so an empty printout never replaces the output path.
    if (pages == 0) {
        // A digest of a plasmid without sequence lists nothing, so there is no page.
        reportFileError(io.err, *output, view == "map" ? "cannot be written" : "nothing to print");
        return kExitBadInput;
    }
    if (reportIfFailed(io.err, *output, commitPrintedPdf(file, *output)))
        return kExitBadInput;
    if (args.flag("--json")) {
        const nlohmann::json report = {
            {"input", input}, {"output", *output}, {"view", view}, {"pages", pages}};
        io.out << report.dump(2) << '\n';
    }
    return kExitOk;
}

} // namespace orbicle::cli
