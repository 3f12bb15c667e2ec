#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/map_layout_option.h"
#include "cli/plasmid_loading.h"
#include "cli/qt_application_scope.h"
#include "core/model/global_options.h"
#include "render/digest_report_painter.h"
#include "render/listing_report_painter.h"
#include "render/map_picture.h"
#include "render/map_printout.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>

namespace orbicle::cli {

namespace {

constexpr const char* kUsage = "print FILE.pls -o OUT.pdf [--view map|digest|sequence] "
                               "[--layout standard|classic] [--json]";

int usageError(CliStreams& io, const std::string& message) {
    io.err << "orbicle-cli: " << message << '\n';
    return kExitUsage;
}

/// Prints onto Letter paper with half-inch margins at 600 dots per inch, as a PDF file.
/// Returns the number of pages `print` put on the device.
int printToPdf(const std::string& output, const QString& title,
               const std::function<int(QPagedPaintDevice&)>& print) {
    QPdfWriter writer(QString::fromStdString(output));
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
    writer.setResolution(600);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Orbicle"));
    return print(writer);
}

} // namespace

int runPrint(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"-o", "--view", "--layout"});
    const auto output = args.value("-o");
    if (!args.onlyKnown({"-o", "--view", "--layout", "--json"}) || !output ||
        args.positional().size() != 1)
        return usageError(io, args.ok() ? std::string("usage: ") + kUsage : args.error());
    const std::string view = args.value("--view").value_or("map");
    if (view != "map" && view != "digest" && view != "sequence")
        return usageError(io, "--view must be map, digest or sequence");
    const auto style = mapLayoutOption(args);
    if (!style)
        return usageError(io, kLayoutOptionError);
    if (QFileInfo(QString::fromStdString(*output)).suffix().compare("pdf", Qt::CaseInsensitive) !=
        0)
        return usageError(io, *output + ": the output must end in .pdf");

    QtApplicationScope application;
    const std::string& input = args.positional()[0];
    PlasmidManager plasmid;
    plasmid.SetMeasurer(&screenMeasurer());
    if (!loadPlasmid(input, plasmid, io.err))
        return kExitBadInput;
    // The document title the program would show: the file's name.
    const QString title = QFileInfo(QString::fromStdString(input)).fileName();

    int pages = 0;
    if (view == "map") {
        const MapPrintout printout(plasmid, {*style, GlobalOptions::current().geometricArcs},
                                   screenMeasurer());
        pages = printToPdf(*output, title, [&printout](QPagedPaintDevice& device) {
            return printout.printTo(device);
        });
    } else if (view == "digest") {
        DigestReportPainter digest;
        digest.setDocumentTitle(title);
        digest.rebuild(plasmid);
        pages = printToPdf(*output, title,
                           [&digest](QPagedPaintDevice& device) { return digest.printTo(device); });
    } else {
        ListingReportPainter listing;
        listing.setDocumentTitle(title);
        listing.rebuild(plasmid);
        pages = printToPdf(*output, title, [&listing](QPagedPaintDevice& device) {
            return listing.printTo(device);
        });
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
