/*
 * Runs the sequence-editing commands: inserting another plasmid file, a sequence file or a GenBank
 * record, inserting a blank stretch, and deleting a region. Each command picks a file where one is
 * needed and reads it under a wait cursor. It then asks for positions through SequenceInsertDialog
 * or SequenceDeleteDialog in bases counted from 1, converts them to the plasmid's 0-based bases,
 * and applies the change as one named document step through editSequence or replaceContents.
 * Messages about bad input or unreadable files go through UserPrompts, with the wait cursor put
 * away first.
 */
#include "gui/import/sequence_insertion_commands.h"

#include "core/import/feature_record_reader.h"
#include "core/import/genbank_reader.h"
#include "core/import/sequence_loader.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_file.h"
#include "core/model/plasmid_manager.h"
#include "gui/app/command_ids.h"
#include "gui/app/new_plasmid_dialog.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/sequence_edit_command.h"
#include "gui/app/user_prompts.h"
#include "gui/import/select_sequence_dialog.h"
#include "gui/import/sequence_delete_dialog.h"
#include "gui/import/sequence_insert_dialog.h"

#include <QApplication>
#include <QCursor>
#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace orbicle::insertion {

namespace {

/// The wait cursor while a file is read; it can be put away for a dialog.
class WaitCursor {
  public:
    WaitCursor() { show(); }
    ~WaitCursor() { restore(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void show() {
        if (!shown_)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        shown_ = true;
    }
    void restore() {
        if (shown_)
            QApplication::restoreOverrideCursor();
        shown_ = false;
    }

  private:
    // True while this object holds one entry on Qt's override cursor stack. It keeps repeated
    // show() calls from pushing twice, and keeps restore() or the destructor from popping a cursor
    // this object did not set.
    bool shown_ = false;
};

/// The fixed message, followed by why the file given could not be read when that is the cause.
void showInvalidParameters(QWidget* parent, const std::optional<Result>& unread = std::nullopt) {
    QString text = QStringLiteral("Invalid Paramters!");
    // Only a failed read adds its description; a parameter error shows the fixed text alone.
    if (unread)
        text += QStringLiteral("\n\n") + QString::fromStdString(unread->description());
    UserPrompts::current().message(parent, text, QStringLiteral("Invalid Parameters"),
                                   UserPrompts::Icon::Warning);
}

void showImportError(QWidget* parent, const QString& path, const std::string& reason) {
    UserPrompts::current().message(parent, importErrorText(path, reason),
                                   QStringLiteral("File Error"), UserPrompts::Icon::Critical);
}

/// What the GenBank reader put right or left out, so the user knows what was imported.
void showReadWarnings(QWidget* parent, const QString& path,
                      const std::vector<GenBankWarning>& warnings) {
    // A read with no warnings goes straight on without a message.
    if (warnings.empty())
        return;
    QString text = QStringLiteral("Parts of %1 could not be read as written:\n").arg(path);
    for (const GenBankWarning& warning : warnings)
        text += QStringLiteral("\n") + QString::fromStdString(warning.describe());
    UserPrompts::current().message(parent, text, QStringLiteral("Notice"),
                                   UserPrompts::Icon::Warning);
}

struct InsertionOutcome {
    bool changed = false;
    std::int32_t position = 0;
};

/// The insertion dialog for a plasmid: bases counted from 1, as people read them.
SequenceInsertDialog::Result askInsertion(const PlasmidManager& plasmid, std::int32_t length,
                                          QWidget* parent, bool& accepted) {
    SequenceInsertDialog dialog(1, plasmid.length, length, parent);
    // The choices are converted even when the dialog was cancelled, so callers must test accepted
    // before using them.
    accepted = dialog.exec() == QDialog::Accepted;
    // The plasmid counts its bases from 0.
    SequenceInsertDialog::Result chosen = dialog.choices();
    // For example, At 1 becomes position 0, and a region 10 to 20 becomes 9 to 19.
    chosen.from -= 1;
    chosen.to -= 1;
    return chosen;
}

/// What else an insertion does in the same step, given where the bases went.
using AlsoOnInsertion = std::function<void(PlasmidManager&, std::int32_t position)>;

/// The insertion dialog and the insert or replace it asks for: `text` of `textLength` bases,
/// or, with no text, as many unknown bases as the user chooses. One undoable step.
InsertionOutcome runInsertionStep(PlasmidDocument& document, QWidget* parent,
                                  std::optional<std::string_view> text, std::int32_t textLength,
                                  const QString& stepName, const AlsoOnInsertion& alsoDo = {}) {
    bool accepted = false;
    const SequenceInsertDialog::Result chosen =
        askInsertion(document.plasmid(), text ? textLength : 0, parent, accepted);
    if (!accepted)
        return {};
    InsertionOutcome outcome;
    outcome.position = chosen.from;
    // Wraps editSequence so that alsoDo runs inside the same step, after the change and only when
    // the change succeeded. alsoDo gets the 0-based position where the bases went.
    const auto edit = [&](BaseChange where, const std::function<bool(PlasmidManager&)>& change) {
        return document.editSequence(stepName, where, [&](PlasmidManager& edited) {
            if (!change(edited))
                return false;
            if (alsoDo)
                alsoDo(edited, chosen.from);
            return true;
        });
    };
    if (!chosen.insert) {
        // Replacing needs a forward region of at least two bases and a positive length. From 9 to
        // 19 replaces 11 bases, which is the count given to splice.
        if (chosen.from < chosen.to && chosen.length > 0)
            outcome.changed =
                edit(BaseChange::splice(chosen.from, chosen.to - chosen.from + 1),
                     [&](PlasmidManager& edited) {
                         return edited.replaceRegion(chosen.from, chosen.to, text, chosen.length);
                     });
        else
            showInvalidParameters(parent);
    } else if (chosen.length < 1) {
        // Inserting ignores To and only refuses a length below 1.
        showInvalidParameters(parent);
    } else {
        outcome.changed = edit(BaseChange::splice(chosen.from, 0), [&](PlasmidManager& edited) {
            return edited.insertText(chosen.from, text, chosen.length);
        });
    }
    return outcome;
}

/// Gives an empty plasmid the record as its sequence, or inserts the record's bases where the
/// user says, followed by its features moved to where the bases went.
void insertRecord(PlasmidDocument& document, QWidget* parent, std::unique_ptr<SequenceData> record,
                  const QString& stepName) {
    PlasmidManager& plasmid = document.plasmid();
    // An empty plasmid takes the whole record, with its features and topology, and skips the
    // insertion dialog.
    if (plasmid.length == 0) {
        document.replaceContents(stepName, [&record](PlasmidManager& emptied) {
            // linear is read before the move, so its value does not depend on whether record has
            // already been emptied when setSequence's arguments are evaluated.
            const bool linear = record->linear;
            emptied.setSequence(std::move(record), linear);
        });
        return;
    }
    // This runs as alsoDo, so the features enter in the same step as the bases, and only when the
    // insert or replace succeeded.
    const auto copyFeatures = [&record](PlasmidManager& edited, std::int32_t position) {
        if (!edited.sequence)
            return;
        // Each feature is copied, so the record keeps its own positions.
        for (Feature feature : record->features) {
            // Only the first count positions are used, capped at kMaxPositions. Each is shifted by
            // the insertion position and held at INT32_MAX on overflow, so a feature at 5 inserted
            // at position 100 lands at 105.
            const std::uint32_t used = std::min(feature.count, Feature::kMaxPositions);
            for (std::uint32_t i = 0; i < used; ++i)
                feature.positions[i] = static_cast<std::int32_t>(std::min<std::int64_t>(
                    std::int64_t(feature.positions[i]) + position, INT32_MAX));
            edited.sequence->features.push_back(std::move(feature));
        }
    };
    // The record's length becomes the dialog's fixed Length.
    runInsertionStep(document, parent, std::string_view(record->bases), record->length(), stepName,
                     copyFeatures);
}

/// The bases of the first selected object when it is an arc lying within the sequence,
/// counted from 1 as the arc names them: the region Delete Region offers.
std::optional<std::pair<std::int32_t, std::int32_t>>
selectedArcRegion(const PlasmidManager& plasmid) {
    const ObjectBase* first = plasmid.firstSelected();
    if (first == nullptr || first->kind() != ObjectKind::Arc)
        return std::nullopt;
    const auto& arc = static_cast<const ArcObject&>(*first);
    // Rejects arcs that start before base 1, arcs whose last base does not come after their first,
    // and arcs that end beyond the sequence.
    if (arc.position < 1 || arc.position >= arc.lastBase() || arc.lastBase() > plasmid.length)
        return std::nullopt;
    return std::pair{arc.position, arc.lastBase()};
}

/// Whether the user still wants the region deleted: deleting every base asks first.
bool confirmDeletion(const PlasmidManager& plasmid, std::int32_t first, std::int32_t last,
                     QWidget* parent) {
    // Only a region from base 1 or earlier to the last base or beyond counts as the whole
    // sequence. With 3000 bases, 1 to 3000 asks and 2 to 3000 does not.
    if (first > 1 || last < plasmid.length)
        return true;
    const QString text =
        QStringLiteral("Delete the whole sequence (%1 bases)?").arg(plasmid.length);
    return UserPrompts::current().askYesNo(parent, text, QStringLiteral("Delete Region")) ==
           UserPrompts::Answer::Yes;
}

QString chooseFile(QWidget* parent, const char* caption, const char* filter) {
    // Callers treat an empty path as nothing chosen.
    return UserPrompts::current().openFileName(parent, QString::fromLatin1(caption),
                                               QString::fromLatin1(filter));
}

} // namespace

QString importErrorText(const QString& path, const std::string& reason) {
    return QStringLiteral("An error occurred while attempting to import file %1\n\n%2")
        .arg(path, QString::fromStdString(reason));
}

bool commandEnabled(const PlasmidManager& plasmid, int id) {
    // The insert commands stay enabled for an empty plasmid and handle that case themselves.
    // Deleting needs at least one base, and unknown ids are disabled.
    switch (id) {
    case kCmInsertPlasmidFile:
    case kCmInsertSequenceFile:
    case kCmInsertGenBank:
    case kCmBlankSegment:
        return true;
    case kCmDeleteRegion:
        return plasmid.length != 0;
    default:
        return false;
    }
}

void insertPlasmidFile(PlasmidDocument& document, QWidget* parent) {
    const QString path = chooseFile(parent, "Insert Orbicle File", kPlasmidFileFilter);
    if (path.isEmpty())
        return;
    PlasmidManager other;
    Result read;
    {
        // The scope ends the wait cursor before any message below.
        WaitCursor wait;
        read = readPlasmidFile(path.toStdString(), other);
    }
    if (!read) {
        showInvalidParameters(parent, read);
        return;
    }
    PlasmidManager& plasmid = document.plasmid();
    // A plasmid of length 0 has no position to insert at: the model refuses it.
    if (plasmid.length == 0) {
        showInvalidParameters(parent);
        return;
    }
    bool accepted = false;
    // The other plasmid's length becomes the fixed Length.
    const SequenceInsertDialog::Result chosen =
        askInsertion(plasmid, other.length, parent, accepted);
    if (!accepted)
        return;
    const QString stepName = QStringLiteral("Insert Orbicle File");
    // The file's plasmid goes in through the plasmid's own insert and replace methods, so only the
    // region's order is checked here.
    if (chosen.insert) {
        document.editSequence(
            stepName, BaseChange::splice(chosen.from, 0),
            [&](PlasmidManager& edited) { return edited.insertPlasmid(chosen.from, other); });
    } else if (chosen.from < chosen.to) {
        document.editSequence(stepName,
                              BaseChange::splice(chosen.from, chosen.to - chosen.from + 1),
                              [&](PlasmidManager& edited) {
                                  return edited.replaceWithPlasmid(chosen.from, chosen.to, other);
                              });
    } else {
        // A reversed region would be taken as one running across the origin.
        showInvalidParameters(parent);
    }
}

void insertSequenceFile(PlasmidDocument& document, QWidget* parent, const QString& file) {
    const QString path =
        file.isEmpty() ? chooseFile(parent, "Insert Sequence File", kSequenceFileFilter) : file;
    if (path.isEmpty())
        return;
    WaitCursor wait;
    SequenceLoader loader;
    // Each failure below restores the cursor before its message. The destructor covers the returns
    // that show no message.
    if (loader.open(path.toStdString()) < 1) {
        wait.restore();
        showImportError(parent, path, loader.outcome.reasonWithPlace());
        return;
    }
    std::int16_t choice = 1;
    if (loader.entryCount > 1) {
        wait.restore();
        SelectSequenceDialog select(loader.names, parent);
        if (select.exec() != QDialog::Accepted)
            return;
        // The dialog's rows count from 0 and the loader's entries from 1, so the second row loads
        // entry 2.
        choice = static_cast<std::int16_t>(select.choice() + 1);
        wait.show();
    }
    if (!loader.load(choice)) {
        wait.restore();
        showImportError(parent, path, loader.outcome.reasonWithPlace());
        return;
    }
    // The length is checked after loading and before the bases are copied into a record.
    if (loader.length > kMaxSequenceFileLength) {
        wait.restore();
        UserPrompts::current().message(
            parent, QStringLiteral("The sequence you wish to load is too long for Orbicle"),
            QStringLiteral("Notice"), UserPrompts::Icon::Critical);
        return;
    }
    auto record = std::make_unique<SequenceData>();
    const bool made = fromLoader(*record, loader);
    wait.restore();
    // A failed copy, or a record without bases, is reported as out of memory.
    if (!made || record->bases.empty()) {
        showImportError(parent, path, "out of memory");
        return;
    }
    insertRecord(document, parent, std::move(record), QStringLiteral("Insert Sequence File"));
}

void insertGenBankFile(PlasmidDocument& document, QWidget* parent, const QString& file) {
    const QString path =
        file.isEmpty() ? chooseFile(parent, "Insert GenBank File", kGenBankFileFilter) : file;
    if (path.isEmpty())
        return;
    auto record = std::make_unique<SequenceData>();
    GenBankReadResult read;
    {
        WaitCursor wait;
        read = readFeatureRecordFile(*record, path.toStdString());
    }
    if (!read) {
        showImportError(parent, path, read.outcome.reasonWithPlace());
        return;
    }
    // A record without bases (no ORIGIN, or not GenBank at all) holds nothing to insert.
    if (record->bases.empty()) {
        showImportError(parent, path, "the record holds no bases");
        return;
    }
    // Warnings come before the insertion dialog so the user knows what is being inserted; they
    // never stop the import.
    showReadWarnings(parent, path, read.warnings);
    insertRecord(document, parent, std::move(record), QStringLiteral("Insert GenBank File"));
}

void insertBlankSegment(PlasmidDocument& document, QWidget* parent) {
    // An empty plasmid gets a new blank one from the new-plasmid dialog instead of an insertion.
    // Cancelling leaves it unchanged.
    if (document.plasmid().length == 0) {
        if (auto blank = NewPlasmidDialog::ask(parent))
            document.initBlank(blank->title.toStdString(), blank->basePairs, blank->linear);
        return;
    }
    // No text and a length of 0 make the dialog's Length editable, so the user chooses how many
    // unknown bases to insert.
    runInsertionStep(document, parent, std::nullopt, 0, QStringLiteral("Blank Segment"));
}

void deleteRegion(PlasmidDocument& document, QWidget* parent) {
    PlasmidManager& plasmid = document.plasmid();
    if (plasmid.length == 0)
        return;
    SequenceDeleteDialog dialog(1, plasmid.length, parent);
    // A selected arc presets the fields; otherwise they start empty.
    if (const auto region = selectedArcRegion(plasmid))
        dialog.setRegion(region->first, region->second);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A single base or a reversed region is refused before the whole-sequence question is asked.
    if (dialog.from() >= dialog.to()) {
        showInvalidParameters(parent);
        return;
    }
    if (!confirmDeletion(plasmid, dialog.from(), dialog.to(), parent))
        return;
    // The plasmid counts its bases from 0.
    const std::int32_t from = dialog.from() - 1;
    const std::int32_t to = dialog.to() - 1;
    // For 10 to 20 this deletes 0-based bases 9 to 19, which is 11 bases. The lambda copies both
    // ends.
    document.editSequence(
        QStringLiteral("Delete Region"), BaseChange::splice(from, to - from + 1),
        [from, to](PlasmidManager& edited) { return edited.deleteRegion(from, to); });
}

} // namespace orbicle::insertion
