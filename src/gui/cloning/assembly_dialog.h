#pragma once

#include "gui/cloning/product_dialog.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace orbicle {

/// "Assembly": fragments from files joined by Gibson (In-Fusion) overlaps or by Golden Gate
/// with a Type IIS enzyme.
class AssemblyDialog : public ProductDialog {
    Q_OBJECT
  public:
    explicit AssemblyDialog(QWidget* parent = nullptr);

    /// Reads a fragment file and adds it at the end; a file that cannot be read says why.
    bool addFragmentFile(const QString& path);
    QListWidget* fragmentList() const { return fragmentList_; }
    /// Gibson, Golden Gate.
    QComboBox* methodBox() const { return method_; }
    QComboBox* enzymeBox() const { return enzyme_; }

  protected:
    void makeProducts() override;

  private:
    void browse();
    void removeFragment();
    void moveFragment(int by);
    void methodChanged();

    QListWidget* fragmentList_;
    std::vector<Molecule> fragments_;
    QComboBox* method_;
    QComboBox* enzyme_;
};

} // namespace orbicle
