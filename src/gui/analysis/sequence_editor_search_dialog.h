#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace orbicle {

/// "Sequence Search": one edit for the pattern, at most 20 characters, taking only bases,
/// ambiguity codes and N.
class SequenceEditorSearchDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kMaxPattern = 20;

    explicit SequenceEditorSearchDialog(QWidget* parent = nullptr);

    /// The text as typed.
    QString text() const;
    QLineEdit* searchEdit() const { return edit_; }

  private:
    QLineEdit* edit_;
};

} // namespace orbicle
