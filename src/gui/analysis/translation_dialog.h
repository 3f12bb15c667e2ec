#pragma once

#include <QDialog>
#include <QString>
#include <string_view>

class QPlainTextEdit;

namespace orbicle {

/// "Translate Selection": the bases of a selection with the amino acids of its six reading
/// frames, +1 to +3 on the top strand and -1 to -3 on the other, one letter under the middle
/// base of each codon.
class TranslationDialog : public QDialog {
    Q_OBJECT
  public:
    /// `firstBase` is the selection's first base counted from 1.
    TranslationDialog(std::string_view bases, long firstBase, QWidget* parent = nullptr);

    /// The text shown: a line of bases and one line per frame.
    static QString framesText(std::string_view bases, long firstBase);
    QString text() const;

  private:
    QPlainTextEdit* view_;
};

} // namespace orbicle
