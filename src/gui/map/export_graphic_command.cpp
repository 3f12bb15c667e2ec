#include "gui/map/export_graphic_command.h"

#include "gui/app/plasmid_document.h"
#include "gui/app/user_prompts.h"
#include "gui/controls/export_file_dialog.h"
#include "gui/map/image_size_dialog.h"
#include "gui/map/map_painting.h"
#include "render/graphic_export.h"
#include "render/map_image_writer.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <optional>
#include <string>

namespace orbicle {

namespace {

/// The classic bitmap and metafile formats come first in the filter list, the pictures after.
constexpr int kClassicFilters = 4;

struct ExportFile {
    QString path;
    std::optional<GraphicFormat> graphic; ///< one of the classic formats
    std::optional<MapFileFormat> picture; ///< else PNG, SVG or PDF
};

void showExportError(QWidget* parent, const QString& text, UserPrompts::Icon icon) {
    UserPrompts::current().message(parent, text, QString::fromLatin1(kExportErrorCaption), icon);
}

std::optional<MapFileFormat> pictureFormatForFilterIndex(int index) {
    switch (index - kClassicFilters) {
    case 1:
        return MapFileFormat::Png;
    case 2:
        return MapFileFormat::Svg;
    case 3:
        return MapFileFormat::Pdf;
    default:
        return std::nullopt;
    }
}

/// The file written and its format. An extension the user typed names the format, whatever
/// filter is chosen; a name with another extension gets the filter's, so that the file is
/// always what its name says.
ExportFile exportFileFor(const ExportTarget& target) {
    const std::string typed = QFile::encodeName(target.path).toStdString();
    if (const std::optional<GraphicFormat> named = graphicFormatForPath(typed))
        return {target.path, named, std::nullopt};
    if (const std::optional<MapFileFormat> named = mapFileFormatForPath(typed))
        return {target.path, std::nullopt, named};
    const QString suffix = filterSuffix(exportFileFilters().value(target.filterIndex - 1));
    return {target.path + QLatin1Char('.') + suffix,
            graphicFormatForFilterIndex(target.filterIndex),
            pictureFormatForFilterIndex(target.filterIndex)};
}

/// The size of a bitmap or picture, asked for; none when the user cancels. A metafile is
/// written at map scale and needs none.
std::optional<ExportImageSize> askSize(const ExportFile& file, QWidget* parent) {
    if (file.graphic == GraphicFormat::Metafile)
        return ExportImageSize{};
    ImageSizeDialog dialog(parent, file.picture ? ImageSizeDialog::pictureRange()
                                                : ImageSizeDialog::Range{});
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.size();
}

FileResult writeExportFile(const PlasmidDocument& document, const ExportFile& file,
                           const ExportImageSize& size) {
    const std::string path = QFile::encodeName(file.path).toStdString();
    if (file.picture)
        return writeMapFile(document.plasmid(), path, *file.picture, QSize(size.width, size.height),
                            drawOptionsOf(document));
    return exportGraphic(document.plasmid(), path, *file.graphic, size, drawOptionsOf(document));
}

} // namespace

QStringList exportFileFilters() {
    // The stored list alternates descriptions and patterns, each ended by '|'.
    const QStringList parts = QString::fromLatin1(kExportFilter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            filters.append(parts[i]);
    filters << QStringLiteral("PNG picture (*.png)") << QStringLiteral("SVG drawing (*.svg)")
            << QStringLiteral("PDF document (*.pdf)");
    return filters;
}

void runExportGraphicCommand(const PlasmidDocument& document, QWidget* parent) {
    const QString caption = QStringLiteral("Export Graphic File");
    const std::optional<ExportTarget> target =
        askExportTarget(parent, caption, exportFileFilters());
    if (!target)
        return;
    const ExportFile file = exportFileFor(*target);
    if (!file.graphic && !file.picture) {
        showExportError(parent, QString::fromLatin1(kExportUnknownFileType),
                        UserPrompts::Icon::Warning);
        return;
    }
    if (!mayReplaceCorrectedName(parent, caption, target->path, file.path))
        return;
    const std::optional<ExportImageSize> size = askSize(file, parent);
    if (!size)
        return;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const FileResult written = writeExportFile(document, file, *size);
    QApplication::restoreOverrideCursor();
    if (!written) {
        // The fixed message first, then the file and the system's reason.
        const QString text = QString::fromLatin1(kExportCreateFileError) + QStringLiteral("\n\n") +
                             QString::fromLocal8Bit(written.description().c_str());
        showExportError(parent, text, UserPrompts::Icon::Warning);
    }
}

} // namespace orbicle
