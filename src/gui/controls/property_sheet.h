#pragma once

#include <QDialog>
#include <functional>
#include <vector>

class QTabWidget;
class QDialogButtonBox;

namespace orbicle {

class TPropertyPage;

/// A tabbed dialog of property pages with OK, Cancel and optionally Help. OK validates every
/// page (a refused page is brought to the front and the sheet stays open), then applies them
/// all in order. Cancel applies nothing.
class TPropertySheet : public QDialog {
    Q_OBJECT
  public:
    /// `helpContext` above 0 adds a Help button opening that help topic.
    explicit TPropertySheet(const QString& title, QWidget* parent = nullptr, int helpContext = 0);

    void addPage(TPropertyPage* page);
    const std::vector<TPropertyPage*>& pages() const { return pages_; }
    TPropertyPage* page(int index) const { return pages_.at(std::size_t(index)); }
    QTabWidget* tabs() const { return tabs_; }

    /// Runs the sheet modally; true when confirmed. Tests replace how sheets are run.
    bool run();
    using Runner = std::function<bool(TPropertySheet&)>;
    /// Installs a runner for every sheet (null restores exec()); returns the previous one.
    static Runner setRunner(Runner runner);

  public slots:
    void accept() override;

  private:
    QTabWidget* tabs_;
    QDialogButtonBox* buttons_;
    std::vector<TPropertyPage*> pages_;
};

} // namespace orbicle
