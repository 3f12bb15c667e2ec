/*
 * Builds a modal dialog with one labelled line edit, limited to kMaxPattern characters, and OK and
 * Cancel buttons that accept or reject it. The caller runs it and reads the typed text.
 */
#include "gui/analysis/sequence_editor_search_dialog.h"

#include "gui/analysis/sequence_editor_layout.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace orbicle {

SequenceEditorSearchDialog::SequenceEditorSearchDialog(QWidget* parent)
    : QDialog(parent), edit_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Sequence Search"));
    edit_->setObjectName(QStringLiteral("812"));
    edit_->setMaxLength(kMaxPattern);
    const QString letters = QString::fromLatin1(sequence_editor::kSearchLetters.data(),
                                                qsizetype(sequence_editor::kSearchLetters.size()));
    // The pattern is a character class of kSearchLetters repeated any number of times, so an empty
    // edit is also acceptable. The validator is parented to the edit and goes with it.
    edit_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[%1]*").arg(letters)), edit_));

    auto* label = new QLabel(QStringLiteral("&Search Text"), this);
    label->setBuddy(edit_);
    auto* form = new QFormLayout;
    form->addRow(label, edit_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QString SequenceEditorSearchDialog::text() const {
    return edit_->text();
}

} // namespace orbicle
