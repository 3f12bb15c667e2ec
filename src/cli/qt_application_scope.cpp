/*
 * Creates a QGuiApplication only when no Qt application exists yet, defaulting the Qt platform to
 * offscreen unless the environment already names one.
 */
#include "cli/qt_application_scope.h"

#include <QGuiApplication>

namespace orbicle::cli {

QtApplicationScope::QtApplicationScope() {
    if (QCoreApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

// Defaulted here, where QGuiApplication is a complete type, because the header only
// forward-declares it for the unique_ptr.
QtApplicationScope::~QtApplicationScope() = default;

} // namespace orbicle::cli
