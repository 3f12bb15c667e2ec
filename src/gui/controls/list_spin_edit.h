#pragma once

#include <QSpinBox>
#include <QStringList>

namespace orbicle {

/// A spin edit that cycles through a fixed list of texts; its value is the index.
class ListSpinEdit : public QSpinBox {
    Q_OBJECT
  public:
    explicit ListSpinEdit(QStringList items, QWidget* parent = nullptr);

    int index() const { return value(); }
    void setIndex(int index) { setValue(index); }
    const QStringList& items() const { return items_; }

  protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;

  private:
    QStringList items_;
};

} // namespace orbicle
