#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace orbicle::test {

/// Waits for the next modal dialog of type D to show and then acts on it through its widgets,
/// as a user would. Lives for the duration of the command under test.
template <class D> class OnModalDialog {
  public:
    explicit OnModalDialog(std::function<void(D&)> act) : act_(std::move(act)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    ~OnModalDialog() { timer_.stop(); }

    bool shown() const { return shown_; }

  private:
    void poll() {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        timer_.stop();
        shown_ = true;
        act_(*dialog);
    }

    std::function<void(D&)> act_;
    QTimer timer_;
    bool shown_ = false;
};

/// Clicks one of the dialog's standard buttons.
inline void clickButton(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    box->button(which)->click();
}

} // namespace orbicle::test
