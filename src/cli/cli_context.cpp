/*
 * Chooses how labels are sized, anew on every call: Qt font metrics while a Qt application object
 * exists, otherwise the fixed measurer.
 */
#include "cli/cli_context.h"

#include "core/model/fixed_text_measurer.h"
#include "render/qt_text_measurer.h"

#include <QGuiApplication>

namespace orbicle::cli {

const TextMeasurer& labelMeasurer() {
    static const QtTextMeasurer qtMeasurer;
    if (QGuiApplication::instance() != nullptr)
        return qtMeasurer;
    return FixedTextMeasurer::instance();
}

} // namespace orbicle::cli
