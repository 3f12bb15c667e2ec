#pragma once

#include "core/analysis/enzyme_names.h"

#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace orbicle {

struct Enzyme;
class EnzymeList;

/// "Edit Restriction Enzymes": the enzyme list as a grid, with fields to enter or change an
/// enzyme, and commands to find, delete and import enzymes. An enzyme is a name: entries that
/// share one (the two strands of an asymmetric site) are one row, whose patterns the field
/// shows and takes separated by commas. Changes go straight into the list; modified() tells
/// whether there were any, however the dialog was closed.
class EnzymeEditDialog : public QDialog {
    Q_OBJECT
  public:
    explicit EnzymeEditDialog(EnzymeList& enzymes, QWidget* parent = nullptr);

    bool modified() const { return modified_; }

    QTreeWidget* grid() const { return grid_; }
    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* patternEdit() const { return pattern_; }
    QPushButton* findButton() const { return find_; }
    QPushButton* newButton() const { return new_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* doneButton() const { return done_; }
    QPushButton* importButton() const { return import_; }

    /// The texts of an enzyme's row: "**" when an entry was made or changed in this dialog,
    /// the name and the patterns with the cut marker.
    QStringList rowTexts(std::size_t name) const;

  private:
    void refill();
    std::optional<std::size_t> selectedRow() const;
    void selectRow(std::size_t row);
    void selectName(const std::string& name);
    void showEntry(std::size_t row);
    void clearFields();
    void showError(const std::string& message);

    void onSelectionChanged();
    void onFind();
    void onNew();
    void onSave();
    void onDelete();
    void onImport();

    EnzymeList& enzymes_;
    EnzymeNames names_;
    QTreeWidget* grid_;
    QLineEdit* name_;
    QLineEdit* pattern_;
    QPushButton* find_;
    QPushButton* new_;
    QPushButton* save_;
    QPushButton* delete_;
    QPushButton* done_;
    QPushButton* import_;
    QPushButton* help_;
    bool modified_ = false;
};

} // namespace orbicle
