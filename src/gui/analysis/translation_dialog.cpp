/*
 * Shows a run of bases translated in all six reading frames as fixed-width text in a read-only
 * dialog with a Close button. framesText writes a header with the first and last base numbers,
 * then the bases after three spaces, then one line per frame +1, +2, +3, -1, -2, -3. Each frame
 * label is three characters wide, so every amino acid sits in the column of a base.
 */
#include "gui/analysis/translation_dialog.h"

#include "core/sequence/genetic_code.h"
#include "core/sequence/translation.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace orbicle {

namespace {

/// The amino acids of a frame under the bases: each under the middle base of its codon, the
/// other strand's codons counted from the selection's right end.
QString frameLine(std::string_view bases, int frame, const GeneticCode& code) {
    const std::string protein = translateFrame(bases, frame, code);
    QString line(qsizetype(bases.size()), QLatin1Char(' '));
    // Codons start this many bases in from their end: frame 2 or -2 skips one base, and frame 3 or
    // -3 skips two.
    const int offset = frame > 0 ? frame - 1 : -frame - 1;
    for (std::size_t i = 0; i < protein.size(); ++i) {
        const std::size_t middle = std::size_t(offset) + 3 * i + 1;
        // Reverse frames mirror the column: with 10 bases, frame -1's first amino acid has middle
        // 1 and lands in column 8.
        const std::size_t column = frame > 0 ? middle : bases.size() - 1 - middle;
        line[qsizetype(column)] = QLatin1Char(protein[i]);
    }
    return line;
}

} // namespace

TranslationDialog::TranslationDialog(std::string_view bases, long firstBase, QWidget* parent)
    : QDialog(parent), view_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Translate Selection"));
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view_->setPlainText(framesText(bases, firstBase));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addWidget(buttons);
    resize(640, 240);
}

QString TranslationDialog::framesText(std::string_view bases, long firstBase) {
    const GeneticCode& code = *GeneticCode::byNumber(1);
    // The last base is inclusive: 12 bases from base 5 end at base 16.
    const long lastBase = firstBase + long(bases.size()) - 1;
    QString text =
        QStringLiteral("Bases %1 to %2, standard genetic code\n\n").arg(firstBase).arg(lastBase);
    text += QStringLiteral("   ") + QString::fromLatin1(bases.data(), qsizetype(bases.size())) +
            QLatin1Char('\n');
    for (int frame : {1, 2, 3, -1, -2, -3})
        text += (frame > 0 ? QStringLiteral("+%1 ") : QStringLiteral("%1 ")).arg(frame) +
                frameLine(bases, frame, code) + QLatin1Char('\n');
    return text;
}

QString TranslationDialog::text() const {
    return view_->toPlainText();
}

} // namespace orbicle
