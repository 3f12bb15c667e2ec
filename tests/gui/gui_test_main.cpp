// The GUI tests need a QApplication; they run on the offscreen platform.
#include "gui/app/plasmid_document.h"
#include "gui/map/map_painting.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    orbicle::PlasmidDocument::setDefaultMeasurer(&orbicle::screenMeasurer());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
