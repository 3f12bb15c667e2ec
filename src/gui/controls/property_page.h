#pragma once

#include <QString>
#include <QWidget>

namespace orbicle {

/// One page of a tabbed property sheet. The sheet asks every page to validate before it asks
/// any page to apply, so a refused value leaves the model untouched.
class PropertyPage : public QWidget {
    Q_OBJECT
  public:
    explicit PropertyPage(QString title, QWidget* parent = nullptr);

    const QString& title() const { return title_; }
    /// Checks the fields; shows the reason and returns false when one is refused.
    virtual bool validate();
    /// Writes the fields to what the page edits.
    virtual void apply() = 0;

  private:
    QString title_;
};

} // namespace orbicle
