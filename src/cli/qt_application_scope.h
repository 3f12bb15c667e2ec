#pragma once

#include <memory>

class QGuiApplication;

namespace orbicle::cli {

/// Fonts, painting and printing need a Qt application object. The program has one; a caller
/// such as a test may not, and then this makes an offscreen one for the scope's lifetime.
/// No widgets are needed: the command-line tool draws through the render library only.
class QtApplicationScope {
  public:
    QtApplicationScope();
    ~QtApplicationScope();
    QtApplicationScope(const QtApplicationScope&) = delete;
    QtApplicationScope& operator=(const QtApplicationScope&) = delete;

  private:
    int argc_ = 1;
    char name_[12] = "orbicle-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

} // namespace orbicle::cli
