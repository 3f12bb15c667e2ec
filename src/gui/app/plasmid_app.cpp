/*
 * Creates the document manager and then the frame, which takes the manager by reference, and
 * records the default printer's page area and the options folders. start() shows the frame, opens
 * the command-line files and only then reads the global options, and the destructor releases the
 * frame before the manager. Static helpers find a program's folder, split arguments into paths and
 * look for the options file.
 */
#include "gui/app/plasmid_app.h"

#include "core/model/global_options.h"
#include "core/model/global_options_file.h"
#include "gui/app/document_manager.h"
#include "gui/app/global_properties_command.h"
#include "gui/app/page_area.h"
#include "gui/app/plasmid_frame.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace orbicle {

PlasmidApp::PlasmidApp(QString appDirectory, QString configDirectory)
    : appDirectory_(std::move(appDirectory)), configDirectory_(std::move(configDirectory)),
      manager_(std::make_unique<DocumentManager>()),
      frame_(std::make_unique<PlasmidFrame>(*manager_)) {
    setCurrentPageArea(pageAreaOfDefaultPrinter());
    setGlobalOptionsFolders(appDirectory_, configDirectory_);
}

PlasmidApp::~PlasmidApp() {
    // Views go before the documents they show.
    frame_.reset();
    manager_.reset();
}

QString PlasmidApp::directoryOf(const QString& programPath) {
    QString directory = QFileInfo(programPath).absolutePath();
    // absolutePath has no trailing slash except at the root, so "/opt/orbicle/orbicle" gives
    // "/opt/orbicle/".
    if (!directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    return directory;
}

QStringList PlasmidApp::splitCommandLine(const QStringList& arguments) {
    static const QRegularExpression separators(QStringLiteral("[ ,;]"));
    QStringList paths;
    for (const QString& argument : arguments) {
        if (QFileInfo::exists(argument)) {
            paths << argument;
            continue;
        }
        // For example, "a.pla,b.pla" becomes two paths when both files exist; if either is
        // missing, the whole argument stays one path.
        const QStringList pieces = argument.split(separators, Qt::SkipEmptyParts);
        const bool allExist = std::all_of(pieces.begin(), pieces.end(), [](const QString& piece) {
            return QFileInfo::exists(piece);
        });
        // An argument made only of separators splits into nothing, so all_of is true and no path
        // is added.
        if (allExist)
            paths << pieces;
        else
            paths << argument; // Open says why it cannot be opened
    }
    return paths;
}

bool PlasmidApp::loadGlobalOptions(const QString& appDirectory, const QString& configDirectory) {
    const QString name = QString::fromLatin1(kOptionsFile);
    QStringList candidates;
    if (!configDirectory.isEmpty())
        candidates << QDir(configDirectory).filePath(name);
    candidates << QDir(appDirectory).filePath(name);
    for (const QString& path : candidates) {
        if (!QFileInfo(path).isFile())
            continue;
        // A file that exists but cannot be read falls through to the next candidate.
        if (readGlobalOptionsFile(path.toStdString(), GlobalOptions::current()))
            return true;
    }
    return false;
}

void PlasmidApp::start(const QStringList& arguments) {
    frame_->show();
    frame_->openFiles(splitCommandLine(arguments));
    loadGlobalOptions(appDirectory_, configDirectory_);
}

} // namespace orbicle
