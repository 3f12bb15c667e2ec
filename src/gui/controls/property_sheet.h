#pragma once

#include <QDialog>
#include <functional>
#include <vector>

class QTabWidget;
class QDialogButtonBox;

namespace orbicle {

class PropertyPage;

/// A tabbed dialog of property pages with OK, Cancel and optionally Help. OK validates every
/// page (a refused page is brought to the front and the sheet stays open), then applies them
/// all in order. Cancel applies nothing.
class PropertySheet : public QDialog {
    Q_OBJECT
  public:
    /// `helpContext` above 0 adds a Help button opening that help topic.
    explicit PropertySheet(const QString& title, QWidget* parent = nullptr, int helpContext = 0);

    void addPage(PropertyPage* page);
    const std::vector<PropertyPage*>& pages() const { return pages_; }
    PropertyPage* page(int index) const { return pages_.at(std::size_t(index)); }
    QTabWidget* tabs() const { return tabs_; }

    /// Runs the sheet modally; true when confirmed. Tests replace how sheets are run.
    bool run();
    using Runner = std::function<bool(PropertySheet&)>;
    /// Installs a runner for every sheet (null restores exec()); returns the previous one.
    static Runner setRunner(Runner runner);

  public slots:
    void accept() override;

  private:
    QTabWidget* tabs_;
    QDialogButtonBox* buttons_;
    std::vector<PropertyPage*> pages_;
};

} // namespace orbicle
