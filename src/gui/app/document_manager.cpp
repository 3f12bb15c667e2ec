#include "gui/app/document_manager.h"

#include "gui/app/plasmid_document.h"
#include "gui/app/user_prompts.h"

#include <QFileInfo>
#include <algorithm>

namespace orbicle {

namespace {

QString canonical(const QString& path) {
    const QFileInfo info(path);
    const QString resolved = info.canonicalFilePath();
    return resolved.isEmpty() ? info.absoluteFilePath() : resolved;
}

} // namespace

TMyDocManager::TMyDocManager(QObject* parent)
    : QObject(parent), templates_(makeDocumentTemplates()) {}

TMyDocManager::~TMyDocManager() {
    for (PlasmidDocument* document : documents_)
        disconnect(document, nullptr, this, nullptr);
}

QString TMyDocManager::fileDialogFilter() {
    return QStringLiteral("Plasmid Files (*.PLS *.pls)");
}

PlasmidDocument* TMyDocManager::addDocument() {
    auto* document = new PlasmidDocument(this);
    documents_.push_back(document);
    connect(document, &PlasmidDocument::lastViewDetached, this, [this, document] {
        document->close();
        forget(document);
        document->deleteLater();
    });
    return document;
}

void TMyDocManager::forget(PlasmidDocument* document) {
    documents_.erase(std::remove(documents_.begin(), documents_.end(), document), documents_.end());
}

PlasmidDocument* TMyDocManager::newDocument() {
    PlasmidDocument* document = addDocument();
    document->open();
    createView(*document, 0);
    return document;
}

PlasmidDocument* TMyDocManager::findDocument(const QString& path) const {
    const QString wanted = canonical(path);
    for (PlasmidDocument* document : documents_)
        if (!document->path().isEmpty() && canonical(document->path()) == wanted)
            return document;
    return nullptr;
}

PlasmidDocument* TMyDocManager::openDocument(const QString& path) {
    if (PlasmidDocument* existing = findDocument(path)) {
        emit alreadyOpen(existing);
        return nullptr;
    }
    PlasmidDocument* document = addDocument();
    if (!document->open(QFileInfo(path).absoluteFilePath())) {
        forget(document);
        delete document;
        return nullptr;
    }
    createView(*document, 0);
    return document;
}

PlasmidDocument* TMyDocManager::openWithDialog(QWidget* parent) {
    const QString path =
        UserPrompts::current().openFileName(parent, QStringLiteral("Open"), fileDialogFilter());
    if (path.isEmpty())
        return nullptr;
    return openDocument(path);
}

DocumentView* TMyDocManager::createView(PlasmidDocument& document, std::size_t templateIndex) {
    if (templateIndex >= templates_.size() || !templates_[templateIndex].createView)
        return nullptr;
    DocumentView* view = templates_[templateIndex].createView(document);
    emit viewCreated(view);
    return view;
}

bool TMyDocManager::canCreateViewForCommand(int commandId) const {
    return std::any_of(templates_.begin(), templates_.end(), [commandId](const auto& t) {
        return t.viewCommand == commandId && t.createView;
    });
}

DocumentView* TMyDocManager::createViewForCommand(PlasmidDocument& document, int commandId) {
    for (std::size_t i = 0; i < templates_.size(); ++i)
        if (templates_[i].viewCommand == commandId)
            return createView(document, i);
    return nullptr;
}

bool TMyDocManager::save(PlasmidDocument& document, QWidget* parent) {
    if (document.path().isEmpty())
        return saveAs(document, parent);
    return document.commit();
}

bool TMyDocManager::saveAs(PlasmidDocument& document, QWidget* parent) {
    QString path = UserPrompts::current().saveFileName(parent, QStringLiteral("Save As"),
                                                       fileDialogFilter(), document.path());
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".") + QLatin1String(DocumentTemplate::kDefaultExtension);
    if (PlasmidDocument* other = findDocument(path); other != nullptr && other != &document)
        return false;
    return document.saveAs(path);
}

bool TMyDocManager::canClose(PlasmidDocument& document, QWidget* parent) {
    if (!document.isModified())
        return true;
    const auto answer = UserPrompts::current().askYesNoCancel(
        parent,
        QStringLiteral("The document has been changed.\n\nDo you want to save the changes?"),
        document.title());
    switch (answer) {
    case UserPrompts::Answer::Yes:
        return save(document, parent);
    case UserPrompts::Answer::No:
        return true;
    case UserPrompts::Answer::Cancel:
        return false;
    }
    return false;
}

bool TMyDocManager::canCloseAll(QWidget* parent) {
    const std::vector<PlasmidDocument*> open = documents_;
    return std::all_of(open.begin(), open.end(),
                       [&](PlasmidDocument* document) { return canClose(*document, parent); });
}

} // namespace orbicle
