/*
 * Keeps the list of open plasmid documents and turns user requests into documents with views.
 * Opening a path first checks whether it is already open, then whether the file starts like a
 * plasmid stream or holds a sequence to import into a new untitled plasmid. Every document comes
 * from addDocument, which gives it the shared map style and deletes it once its last view goes;
 * failed opens and refused imports are deleted at once instead. File names and questions go
 * through UserPrompts.
 */
#include "gui/app/document_manager.h"

#include "core/import/feature_record_reader.h"
#include "core/import/format_detector.h"
#include "core/import/sequence_format.h"
#include "core/model/plasmid_manager.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/user_prompts.h"
#include "gui/import/sequence_insertion_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUndoStack>
#include <algorithm>
#include <filesystem>
#include <optional>

namespace orbicle {

namespace {

// canonicalFilePath resolves links and relative parts but is empty for a missing file, so the
// absolute path stands in and paths not yet written can still be compared.
QString canonical(const QString& path) {
    const QFileInfo info(path);
    const QString resolved = info.canonicalFilePath();
    return resolved.isEmpty() ? info.absoluteFilePath() : resolved;
}

/// Plasmid files begin with the stream header's ':'; another regular file may be a sequence
/// file. What is not a regular file (a folder, a device, a pipe) is left to the plasmid reader
/// to refuse, unread here.
bool startsLikePlasmidFile(const QString& path) {
    // The error_code overload reports failure instead of throwing; a path that cannot be examined
    // counts as not regular and goes to the plasmid reader.
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path.toStdString()), error))
        return true;
    QFile file(path);
    char first = 0;
    // An unopenable or empty file also counts as plasmid-like, leaving the message to the plasmid
    // reader; only a readable first byte other than ':' leads on to format detection.
    return !file.open(QIODevice::ReadOnly) || !file.getChar(&first) || first == ':';
}

/// The readable sequence format of a file, or none.
std::optional<std::int16_t> readableSequenceFormat(const QString& path) {
    const FormatDetection detection = detectSequenceFormat(path.toStdString());
    // A failed detection and a format the importer cannot read both give none, so such a file
    // falls through to the plasmid reader.
    if (!detection.outcome || !isReadableSequenceFormat(detection.format))
        return std::nullopt;
    return detection.format;
}

} // namespace

DocumentManager::DocumentManager(QObject* parent)
    : QObject(parent), templates_(makeDocumentTemplates()) {}

DocumentManager::~DocumentManager() {
    // Cuts every connection from the documents to this manager, so the handlers that use this
    // cannot run while the manager is being destroyed.
    for (PlasmidDocument* document : documents_)
        disconnect(document, nullptr, this, nullptr);
}

QString DocumentManager::fileDialogFilter() {
    return QStringLiteral("Plasmid Files (*.PLS *.pls)");
}

QString DocumentManager::openDialogFilter() {
    return fileDialogFilter() +
           QStringLiteral(";;Sequence Files (*.gb *.GB *.gbk *.GBK *.genbank *.fasta *.FASTA *.fa "
                          "*.FA *.fna *.embl *.EMBL *.dna *.DNA *.seq *.SEQ *.txt *.TXT);;All "
                          "Files (*)");
}

PlasmidDocument* DocumentManager::addDocument() {
    auto* document = new PlasmidDocument(this);
    document->setMapStyle(mapStyle_);
    documents_.push_back(document);
    // When one document picks a style, setMapStyle hands it to every open document, the emitter
    // included.
    connect(document, &PlasmidDocument::mapStyleChosen, this,
            [this](MapStyle style) { setMapStyle(style); });
    connect(document, &PlasmidDocument::lastViewDetached, this, [this, document] {
        // The document emits this itself, so it is deleted later from the event loop rather than
        // at once; closing it and dropping it from the list first keeps findDocument from
        // returning it meanwhile.
        document->close();
        forget(document);
        document->deleteLater();
    });
    return document;
}

void DocumentManager::setMapStyle(MapStyle style) {
    mapStyle_ = style;
    for (PlasmidDocument* document : documents_)
        document->setMapStyle(style);
}

void DocumentManager::forget(PlasmidDocument* document) {
    documents_.erase(std::remove(documents_.begin(), documents_.end(), document), documents_.end());
}

PlasmidDocument* DocumentManager::newDocument() {
    PlasmidDocument* document = addDocument();
    document->open();
    createView(*document, 0);
    return document;
}

PlasmidDocument* DocumentManager::findDocument(const QString& path) const {
    const QString wanted = canonical(path);
    // Untitled documents have no path and never match, so a file is never matched to a new or
    // imported plasmid.
    for (PlasmidDocument* document : documents_)
        if (!document->path().isEmpty() && canonical(document->path()) == wanted)
            return document;
    return nullptr;
}

PlasmidDocument* DocumentManager::openDocument(const QString& path, QWidget* parent) {
    if (PlasmidDocument* existing = findDocument(path)) {
        emit alreadyOpen(existing);
        return nullptr;
    }
    // Only a file that does not start like a plasmid and has a readable sequence format is offered
    // for import; any other file goes to the plasmid reader.
    if (!startsLikePlasmidFile(path))
        if (const auto format = readableSequenceFormat(path))
            return offerImport(path, *format, parent);
    PlasmidDocument* document = addDocument();
    if (!document->open(QFileInfo(path).absoluteFilePath())) {
        // No view exists yet, so lastViewDetached will never come; the document is removed and
        // deleted here directly.
        forget(document);
        delete document;
        return nullptr;
    }
    createView(*document, 0);
    return document;
}

PlasmidDocument* DocumentManager::offerImport(const QString& path, std::int16_t format,
                                              QWidget* parent) {
    const QString question =
        QStringLiteral("%1 is not a plasmid file: it holds a sequence in %2 format.\n\n"
                       "Import the sequence as a new plasmid?")
            .arg(QFileInfo(path).fileName(),
                 QString::fromLatin1(sequenceFormatName(format).data(),
                                     qsizetype(sequenceFormatName(format).size())));
    // Any answer but Yes returns before a document exists.
    if (UserPrompts::current().askYesNo(parent, question, QStringLiteral("Open")) !=
        UserPrompts::Answer::Yes)
        return nullptr;
    PlasmidDocument* document = addDocument();
    document->open();
    // Formats that carry feature records go through the GenBank importer; the others through the
    // plain sequence importer.
    if (carriesFeatures(format))
        insertion::insertGenBankFile(*document, parent, path);
    else
        insertion::insertSequenceFile(*document, parent, path);
    if (document->plasmid().length == 0) {
        // The import was refused or cancelled; it said why.
        forget(document);
        delete document;
        return nullptr;
    }
    // A new plasmid, not yet saved anywhere: it starts its history here and is unsaved. It
    // never takes the sequence file's name, which Save would overwrite.
    document->undoStack()->clear();
    document->setModified(true);
    const QFileInfo source(path);
    // For example /data/pUC19.gb suggests /data/pUC19.pls; completeBaseName drops only the last
    // suffix, so a.b.gb gives a.b.pls.
    document->setSuggestedPath(
        QDir(source.absolutePath()).filePath(source.completeBaseName() + QStringLiteral(".pls")));
    // The window and the window list name the record, so that several imports differ.
    const SequenceData* record = document->plasmid().sequence.get();
    // The name is the first word of the record's header line (GenBank's LOCUS name).
    const QString recordName = record != nullptr
                                   ? QString::fromStdString(record->name)
                                         .section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty)
                                   : QString();
    // A header line "pUC19   2686 bp" gives pUC19, SectionSkipEmpty passing over repeated spaces;
    // with no record or an empty name the file's base name is used.
    document->setUntitledName(recordName.isEmpty() ? source.completeBaseName() : recordName);
    createView(*document, 0);
    return document;
}

PlasmidDocument* DocumentManager::openWithDialog(QWidget* parent) {
    const QString path =
        UserPrompts::current().openFileName(parent, QStringLiteral("Open"), openDialogFilter());
    if (path.isEmpty())
        return nullptr;
    return openDocument(path, parent);
}

DocumentView* DocumentManager::createView(PlasmidDocument& document, std::size_t templateIndex) {
    // An index past the end or a template without a factory gives null and emits nothing.
    if (templateIndex >= templates_.size() || !templates_[templateIndex].createView)
        return nullptr;
    DocumentView* view = templates_[templateIndex].createView(document);
    emit viewCreated(view);
    return view;
}

bool DocumentManager::canCreateViewForCommand(int commandId) const {
    return std::any_of(templates_.begin(), templates_.end(), [commandId](const auto& t) {
        return t.viewCommand == commandId && t.createView;
    });
}

DocumentView* DocumentManager::createViewForCommand(PlasmidDocument& document, int commandId) {
    for (std::size_t i = 0; i < templates_.size(); ++i)
        if (templates_[i].viewCommand == commandId)
            return createView(document, i);
    return nullptr;
}

bool DocumentManager::save(PlasmidDocument& document, QWidget* parent) {
    if (document.path().isEmpty())
        return saveAs(document, parent);
    return document.commit();
}

bool DocumentManager::saveAs(PlasmidDocument& document, QWidget* parent) {
    const QString suggested =
        document.path().isEmpty() ? document.suggestedPath() : document.path();
    QString path = UserPrompts::current().saveFileName(parent, QStringLiteral("Save As"),
                                                       fileDialogFilter(), suggested);
    if (path.isEmpty())
        return false;
    // A name with no suffix gets the default extension: "vector" becomes "vector.PLS".
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".") + QLatin1String(DocumentTemplate::kDefaultExtension);
    // A path that another open document holds is refused with false.
    if (PlasmidDocument* other = findDocument(path); other != nullptr && other != &document)
        return false;
    return document.saveAs(path);
}

bool DocumentManager::canClose(PlasmidDocument& document, QWidget* parent) {
    if (!document.isModified())
        return true;
    const auto answer = UserPrompts::current().askYesNoCancel(
        parent,
        QStringLiteral("The document has been changed.\n\nDo you want to save the changes?"),
        document.title());
    switch (answer) {
    case UserPrompts::Answer::Yes:
        // The save's result decides, so a failed or cancelled save keeps the document open.
        return save(document, parent);
    case UserPrompts::Answer::No:
        return true;
    case UserPrompts::Answer::Cancel:
        return false;
    }
    return false;
}

bool DocumentManager::canCloseAll(QWidget* parent) {
    // The walk runs over a copy in case the questions change the list; all_of stops at the first
    // refusal, so later documents are not asked.
    const std::vector<PlasmidDocument*> open = documents_;
    return std::all_of(open.begin(), open.end(),
                       [&](PlasmidDocument* document) { return canClose(*document, parent); });
}

} // namespace orbicle
