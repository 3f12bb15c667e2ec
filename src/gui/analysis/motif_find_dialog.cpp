/*
 * Asks for a motif and a number of allowed mismatches and hands both back through pattern() and
 * mismatches() once the dialog has closed; it does no searching itself.
 */
#include "gui/analysis/motif_find_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace orbicle {

// The validator admits only IUPAC nucleotide letters, in either case and including U, and also
// accepts empty text; pattern() upper-cases the text, so "acgn" reads back as "ACGN".
MotifFindDialog::MotifFindDialog(QWidget* parent)
    : QDialog(parent), pattern_(new QLineEdit(this)), mismatches_(new QSpinBox(this)) {
    setWindowTitle(QStringLiteral("Find Motif"));
    pattern_->setObjectName(QStringLiteral("pattern"));
    pattern_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[ACGTURYSWKMBDHVNacgturyswkmbdhvn]*")), pattern_));
    mismatches_->setObjectName(QStringLiteral("mismatches"));
    // The spin box keeps the mismatch count between 0 and 20.
    mismatches_->setRange(0, 20);

    auto* patternLabel = new QLabel(QStringLiteral("&Motif (IUPAC codes)"), this);
    patternLabel->setBuddy(pattern_);
    auto* mismatchLabel = new QLabel(QStringLiteral("Mis&matches allowed"), this);
    mismatchLabel->setBuddy(mismatches_);
    auto* form = new QFormLayout;
    form->addRow(patternLabel, pattern_);
    form->addRow(mismatchLabel, mismatches_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QString MotifFindDialog::pattern() const {
    return pattern_->text().toUpper();
}

int MotifFindDialog::mismatches() const {
    return mismatches_->value();
}

} // namespace orbicle
