// The desktop program.
#include "gui/app/document_manager.h"
#include "gui/app/plasmid_app.h"
#include "gui/app/plasmid_document.h"
#include "gui/import/outline_enzymes.h"
#include "gui/map/map_painting.h"
#include "gui/map/map_style_setting.h"

#include "core/model/temporary_file_guard.h"

#include <QApplication>
#include <QStandardPaths>

// Signal handling for writes is installed right after the application object exists, before any
// window or document is made.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    orbicle::installWriteSignalHandling();
    QApplication::setApplicationName(QStringLiteral("orbicle"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orbicle"));
    QApplication::setApplicationVersion(QStringLiteral("2.7"));

    // The screen measurer becomes the documents' default before the shell exists, so documents the
    // shell creates later start with it.
    orbicle::PlasmidDocument::setDefaultMeasurer(&orbicle::screenMeasurer());
    const QString appDirectory =
        orbicle::PlasmidApp::directoryOf(QApplication::applicationFilePath());
    // Outline enzymes are installed before start, so they are in place when start opens the files
    // named on the command line.
    orbicle::installOutlineEnzymes();
    orbicle::PlasmidApp shell(appDirectory,
                              QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    shell.manager().setMapStyle(orbicle::loadMapStyleSetting());
    // mid(1) drops the program path and leaves only the arguments the user gave.
    shell.start(QApplication::arguments().mid(1));
    return QApplication::exec();
}
