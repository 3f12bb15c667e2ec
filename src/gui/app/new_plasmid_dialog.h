#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

class QLineEdit;
class QRadioButton;

namespace orbicle {

/// "Create New Plasmid": a title, a length of 20 to 60000 base pairs, circular or linear.
class NewPlasmidDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kMinBasePairs = 20;
    static constexpr int kMaxBasePairs = 60000;
    static constexpr int kMaxTitle = 80;

    struct Result {
        QString title;
        std::int32_t basePairs = 0;
        bool linear = false;
    };

    explicit NewPlasmidDialog(QWidget* parent = nullptr);

    /// Shows the dialog; the answers when confirmed.
    static std::optional<Result> ask(QWidget* parent);
    /// Replaces the dialog for tests: returns what the dialog would.
    using Asker = std::optional<Result> (*)(QWidget* parent);
    static void setAsker(Asker asker);

    Result answers() const;
    /// Checks the base pairs; shows the range message and keeps the dialog open when wrong.
    void accept() override;

    QLineEdit* titleEdit() const { return title_; }
    QLineEdit* basePairsEdit() const { return basePairs_; }
    QRadioButton* linearButton() const { return linear_; }

  private:
    QLineEdit* title_;
    QLineEdit* basePairs_;
    QRadioButton* circular_;
    QRadioButton* linear_;
};

} // namespace orbicle
