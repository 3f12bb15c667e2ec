#include "cli/qt_application_scope.h"

#include <QApplication>

namespace orbicle::cli {

QtApplicationScope::QtApplicationScope() {
    if (QCoreApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QApplication>(argc_, argv_);
}

QtApplicationScope::~QtApplicationScope() = default;

bool QtApplicationScope::widgetsUsable() const {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace orbicle::cli
