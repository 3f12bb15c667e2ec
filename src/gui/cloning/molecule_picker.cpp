/*
 * Builds a combo box offering molecules from the open plasmids and from files the user browses to.
 * molecules_ and documents_ run parallel to the combo's rows: a document entry stores its
 * document, and a file entry stores null. choose selects a row by document, and molecule() returns
 * a copy of the selected row's molecule, or nothing when no row is valid.
 */
#include "gui/cloning/molecule_picker.h"

#include "core/cloning/molecule_file.h"
#include "gui/app/document_manager.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/user_prompts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>

namespace orbicle {

namespace {

QString sizeText(const Molecule& molecule) {
    // For example " (2686 bp, circular)".
    return QStringLiteral(" (%1 bp, %2)")
        .arg(molecule.length())
        .arg(molecule.circular ? QStringLiteral("circular") : QStringLiteral("linear"));
}

} // namespace

MoleculePicker::MoleculePicker(const std::vector<PlasmidDocument*>& documents, QWidget* parent)
    : QWidget(parent), combo_(new QComboBox(this)),
      browse_(new QPushButton(QStringLiteral("&Browse..."), this)) {
    combo_->setObjectName(QStringLiteral("molecule"));
    combo_->setMinimumContentsLength(28);
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (PlasmidDocument* document : documents) {
        // A saved plasmid is named by its file without the extension.
        const QString name = document->path().isEmpty()
                                 ? document->title()
                                 : QFileInfo(document->path()).completeBaseName();
        // Documents with no molecule are skipped before anything is pushed, so the three lists
        // stay the same length.
        if (auto molecule = moleculeOfPlasmid(document->plasmid(), name.toStdString())) {
            documents_.push_back(document);
            // Listed under the window title, while the molecule itself is named by the file's base
            // name.
            offer(std::move(*molecule), document->title());
        }
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(combo_, 1);
    layout->addWidget(browse_);
    connect(browse_, &QPushButton::clicked, this, &MoleculePicker::browse);
    connect(combo_, &QComboBox::currentIndexChanged, this, &MoleculePicker::changed);
}

void MoleculePicker::offer(Molecule molecule, const QString& text) {
    // Stored before the row is added, so a currentIndexChanged fired by the first addItem already
    // finds the molecule.
    const QString entry = text + sizeText(molecule);
    molecules_.push_back(std::move(molecule));
    combo_->addItem(entry);
}

std::optional<Molecule> readMoleculeFileOrSay(QWidget* parent, const QString& path) {
    MoleculeRead read = readMoleculeFile(path.toStdString());
    if (!read.molecule)
        UserPrompts::current().message(
            parent,
            QStringLiteral("Unable to read %1\n\n%2").arg(path, QString::fromStdString(read.error)),
            QStringLiteral("File Error"), UserPrompts::Icon::Warning);
    // On failure the user has been told why, and the empty optional is returned.
    return std::move(read.molecule);
}

bool MoleculePicker::addFile(const QString& path) {
    std::optional<Molecule> molecule = readMoleculeFileOrSay(this, path);
    if (!molecule)
        return false;
    // Null marks a file entry, so choose can never select it.
    documents_.push_back(nullptr);
    offer(std::move(*molecule), QFileInfo(path).fileName());
    combo_->setCurrentIndex(combo_->count() - 1);
    return true;
}

void MoleculePicker::choose(const PlasmidDocument* document) {
    for (std::size_t i = 0; i < documents_.size(); ++i)
        if (documents_[i] == document && document != nullptr)
            combo_->setCurrentIndex(int(i));
}

std::optional<Molecule> MoleculePicker::molecule() const {
    const int index = combo_->currentIndex();
    // The index is -1 when the combo is empty.
    if (index < 0 || std::size_t(index) >= molecules_.size())
        return std::nullopt;
    // Returns a copy, so callers cannot change the stored entry.
    return molecules_[std::size_t(index)];
}

void MoleculePicker::browse() {
    const QString path = UserPrompts::current().openFileName(
        this, QStringLiteral("Choose a Plasmid or Sequence File"),
        DocumentManager::openDialogFilter());
    if (!path.isEmpty())
        addFile(path);
}

} // namespace orbicle
