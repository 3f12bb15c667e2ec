/*
 * Asks for a file to write and settles its extension. askExportTarget runs a save QFileDialog with
 * the given filters and keeps its default suffix in step with the chosen filter through
 * filterSuffix. It returns the path with the filter's 1-based index. mayReplaceCorrectedName is
 * for a name the caller changed after the dialog: it asks about replacing that name when it
 * differs from the chosen one and already exists.
 */
#include "gui/controls/export_file_dialog.h"

#include "gui/app/user_prompts.h"

#include <QFileDialog>
#include <QFileInfo>

namespace orbicle {

QString filterSuffix(const QString& filter) {
    // Only the first "*." counts. In "GenBank (*.gb *.gbk)" the suffix runs to the space and gives
    // "gb"; "All files (*)" has no "*." and gives an empty suffix.
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    if (star < 0)
        return QString();
    qsizetype end = star + 2;
    while (end < filter.size() && filter[end] != QLatin1Char(' ') &&
           filter[end] != QLatin1Char(')'))
        ++end;
    return filter.mid(star + 2, end - star - 2);
}

std::optional<ExportTarget> askExportTarget(QWidget* parent, const QString& caption,
                                            const QStringList& filters,
                                            const QString& suggestedName) {
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // filters must not be empty, since the first filter supplies the starting suffix.
    dialog.setDefaultSuffix(filterSuffix(filters.front()));
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    // Picking another filter changes the suffix added to a name typed without one.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(filterSuffix(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ExportTarget{dialog.selectedFiles().front(),
                        int(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

bool mayReplaceCorrectedName(QWidget* parent, const QString& caption, const QString& chosen,
                             const QString& corrected) {
    // A name left unchanged was already confirmed by the dialog, and a name that does not exist
    // needs no question.
    if (corrected == chosen || !QFileInfo::exists(corrected))
        return true;
    const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                 .arg(QFileInfo(corrected).fileName());
    // Only Yes allows the write; No and Cancel both refuse it.
    return UserPrompts::current().askYesNoCancel(parent, question, caption) ==
           UserPrompts::Answer::Yes;
}

} // namespace orbicle
