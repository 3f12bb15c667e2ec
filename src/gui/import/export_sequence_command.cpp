/*
 * Exports the plasmid's sequence. The command first checks that the plasmid has a sequence and
 * then asks for a target with askExportTarget. It turns the typed name and the chosen filter into
 * a path and a format, and lets mayReplaceCorrectedName confirm a changed name. It then builds a
 * SequenceData record from the plasmid and writes it. The filter list and kFilterFormats are read
 * by the same index: the dialog's filter index is treated as counting from 1, so filter i maps to
 * kFilterFormats[i - 1]. A failure while building the record or while writing it ends in one
 * warning that carries the reason.
 */
#include "gui/import/export_sequence_command.h"

#include "core/import/plasmid_record.h"
#include "core/import/sequence_writer.h"
#include "core/model/plasmid_manager.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/user_prompts.h"
#include "gui/controls/export_file_dialog.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <ctime>
#include <optional>

namespace orbicle {

namespace {

// Must stay in the order of exportSequenceFilters, because exportFileFor reads both with the same
// index; otherwise the added extension and the written format would disagree.
constexpr std::array<SequenceFileFormat, 3> kFilterFormats = {
    SequenceFileFormat::GenBank, SequenceFileFormat::Fasta, SequenceFileFormat::Embl};

QString caption() {
    return QStringLiteral("Export Sequence");
}

void showError(QWidget* parent, const QString& text) {
    UserPrompts::current().message(parent, text, caption(), UserPrompts::Icon::Warning);
}

/// The name offered first: the plasmid file's name with the GenBank extension.
QString suggestedName(const PlasmidDocument& document) {
    // A document with no path falls back to its title. For a path, only the last suffix is
    // replaced: "/data/a.b.ori" becomes "/data/a.b.gb".
    const QString source = document.path().isEmpty() ? document.title() : document.path();
    const QFileInfo info(source);
    return QFileInfo(info.dir(), info.completeBaseName() + QStringLiteral(".gb")).filePath();
}

struct SequenceExportFile {
    QString path;
    SequenceFileFormat format = SequenceFileFormat::GenBank;
};

/// An extension the user typed names the format, whatever filter is chosen; a name with
/// another extension gets the filter's, so that the file is always what its name says.
SequenceExportFile exportFileFor(const ExportTarget& target) {
    // The name is encoded for the file system before the lookup, the same way writeRecord encodes
    // it to open the file.
    const std::string typed = QFile::encodeName(target.path).toStdString();
    if (const std::optional<SequenceFileFormat> named = sequenceFormatForPath(typed))
        return {target.path, *named};
    // A filter index out of range is pulled into 1..3, so 0 acts as GenBank and 7 acts as EMBL.
    const int index = std::clamp(target.filterIndex, 1, int(kFilterFormats.size()));
    const QString suffix = filterSuffix(exportSequenceFilters().value(index - 1));
    // For example, "map.txt" with the FASTA filter (index 2) becomes "map.txt" plus a dot and the
    // FASTA filter's suffix, and is written as Fasta.
    return {target.path + QLatin1Char('.') + suffix, kFilterFormats[std::size_t(index - 1)]};
}

Result writeRecord(const PlasmidDocument& document, const SequenceExportFile& file) {
    SequenceData record;
    // A record that cannot be built returns its own Result, so the message shows that reason and
    // no file is touched.
    if (Result made = plasmidRecord(document.plasmid(), record); !made)
        return made;
    SequenceWriteOptions options;
    options.circular = record.circular;
    options.date = locusDate(std::time(nullptr));
    return writeSequenceFile(QFile::encodeName(file.path).toStdString(), record, file.format,
                             options);
}

} // namespace

QStringList exportSequenceFilters() {
    return {QStringLiteral("GenBank (*.gb *.gbk *.genbank)"),
            QStringLiteral("FASTA (*.fa *.fasta)"), QStringLiteral("EMBL (*.embl)")};
}

void runExportSequenceCommand(const PlasmidDocument& document, QWidget* parent) {
    // The check comes before the dialog, so the user is not asked for a file when there is nothing
    // to write.
    if (document.plasmid().sequence == nullptr) {
        showError(parent, QStringLiteral("This plasmid has no sequence to export."));
        return;
    }
    const std::optional<ExportTarget> target =
        askExportTarget(parent, caption(), exportSequenceFilters(), suggestedName(document));
    if (!target)
        return;
    const SequenceExportFile file = exportFileFor(*target);
    // target->path is the name as typed and file.path may carry an added suffix; a false answer
    // cancels without writing.
    if (!mayReplaceCorrectedName(parent, caption(), target->path, file.path))
        return;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const Result written = writeRecord(document, file);
    // The cursor is restored before any message box, so the warning appears with the normal
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!written)
        showError(parent, QStringLiteral("%1 could not be written.\n\n%2")
                              .arg(QFileInfo(file.path).fileName(),
                                   QString::fromLocal8Bit(written.description().c_str())));
}

} // namespace orbicle
