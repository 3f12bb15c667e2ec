#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace orbicle {

/// "Select Sequence": the entries of a file that holds more than one, in file order; OK
/// needs a chosen row.
class SelectSequenceDialog : public QDialog {
    Q_OBJECT
  public:
    SelectSequenceDialog(const std::vector<std::string>& names, QWidget* parent = nullptr);

    /// The chosen row, from 0; meaningful after the dialog was confirmed.
    int choice() const { return choice_; }
    void accept() override;

    QListWidget* list() const { return list_; }

  private:
    QListWidget* list_;
    int nameCount_;
    int choice_ = -1;
};

} // namespace orbicle
