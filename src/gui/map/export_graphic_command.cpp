#include "gui/map/export_graphic_command.h"

#include "gui/app/plasmid_document.h"
#include "gui/app/user_prompts.h"
#include "gui/controls/export_file_dialog.h"
#include "gui/map/image_size_dialog.h"
#include "gui/map/map_painting.h"
#include "render/graphic_export.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <optional>
#include <string>

namespace orbicle {

namespace {

struct ExportFile {
    QString path;
    GraphicFormat format;
};

void showExportError(QWidget* parent, const QString& text, UserPrompts::Icon icon) {
    UserPrompts::current().message(parent, text, QString::fromLatin1(kExportErrorCaption), icon);
}

/// The file written and its format. An extension the user typed names the format, whatever
/// filter is chosen; a name with another extension gets the filter's, so that the file is
/// always what its name says.
ExportFile exportFileFor(const ExportTarget& target, GraphicFormat filterFormat) {
    const std::string typed = QFile::encodeName(target.path).toStdString();
    if (const std::optional<GraphicFormat> named = graphicFormatForPath(typed))
        return {target.path, *named};
    const QString suffix = filterSuffix(exportFileFilters().value(target.filterIndex - 1));
    return {target.path + QLatin1Char('.') + suffix, filterFormat};
}

} // namespace

QStringList exportFileFilters() {
    // The stored list alternates descriptions and patterns, each ended by '|'.
    const QStringList parts = QString::fromLatin1(kExportFilter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            filters.append(parts[i]);
    return filters;
}

void runExportGraphicCommand(const PlasmidDocument& document, QWidget* parent) {
    const QString caption = QStringLiteral("Export Graphic File");
    const std::optional<ExportTarget> target =
        askExportTarget(parent, caption, exportFileFilters());
    if (!target)
        return;
    const std::optional<GraphicFormat> filterFormat =
        graphicFormatForFilterIndex(target->filterIndex);
    if (!filterFormat) {
        showExportError(parent, QString::fromLatin1(kExportUnknownFileType),
                        UserPrompts::Icon::Warning);
        return;
    }
    const ExportFile file = exportFileFor(*target, *filterFormat);
    if (!mayReplaceCorrectedName(parent, caption, target->path, file.path))
        return;
    ExportImageSize size;
    if (file.format != GraphicFormat::Metafile) {
        ImageSizeDialog dialog(parent);
        if (dialog.exec() != QDialog::Accepted)
            return;
        size = dialog.size();
    }
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const FileResult written =
        exportGraphic(document.plasmid(), QFile::encodeName(file.path).toStdString(), file.format,
                      size, drawOptionsOf(document));
    QApplication::restoreOverrideCursor();
    if (!written) {
        // The fixed message first, then the file and the system's reason.
        const QString text = QString::fromLatin1(kExportCreateFileError) + QStringLiteral("\n\n") +
                             QString::fromLocal8Bit(written.description().c_str());
        showExportError(parent, text, UserPrompts::Icon::Warning);
    }
}

} // namespace orbicle
