#include "gui/map/export_graphic_command.h"

#include "gui/app/plasmid_document.h"
#include "gui/app/user_prompts.h"
#include "gui/map/image_size_dialog.h"
#include "render/graphic_export.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <optional>
#include <string>

namespace orbicle {

namespace {

struct ExportTarget {
    QString path;
    int filterIndex = 0; // 1-based, as the filter list counts
};

/// The extension a filter names, for a file name typed without one.
QString filterSuffix(const QString& filter) {
    const qsizetype star = filter.lastIndexOf(QStringLiteral("*."));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    if (star < 0 || close <= star)
        return QString();
    return filter.mid(star + 2, close - star - 2);
}

std::optional<ExportTarget> askExportTarget(QWidget* parent) {
    const QStringList filters = exportFileFilters();
    QFileDialog dialog(parent, QStringLiteral("Export Graphic File"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(filterSuffix(filters.front()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(filterSuffix(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ExportTarget{dialog.selectedFiles().front(),
                        int(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

void showExportError(QWidget* parent, const QString& text, UserPrompts::Icon icon) {
    UserPrompts::current().message(parent, text, QString::fromLatin1(kExportErrorCaption), icon);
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
    const std::optional<ExportTarget> target = askExportTarget(parent);
    if (!target)
        return;
    const std::optional<GraphicFormat> format = graphicFormatForFilterIndex(target->filterIndex);
    if (!format) {
        showExportError(parent, QString::fromLatin1(kExportUnknownFileType),
                        UserPrompts::Icon::Warning);
        return;
    }
    ExportImageSize size;
    if (*format != GraphicFormat::Metafile) {
        TImageSizeDlg dialog(parent);
        if (dialog.exec() != QDialog::Accepted)
            return;
        size = dialog.size();
    }
    std::string error;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const bool written =
        exportGraphic(document.plasmid(), QFile::encodeName(target->path).toStdString(), *format,
                      size, currentMapDrawOptions(), error);
    QApplication::restoreOverrideCursor();
    if (!written)
        showExportError(parent, QString::fromStdString(error), UserPrompts::Icon::Warning);
}

} // namespace orbicle
