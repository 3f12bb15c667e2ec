#include "gui/app/global_properties_command.h"

#include "core/model/global_options.h"
#include "core/model/global_options_file.h"
#include "gui/app/document_manager.h"
#include "gui/app/plasmid_app.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/user_prompts.h"
#include "gui/map/global_properties_sheet.h"

#include <QDir>
#include <QFileInfo>

namespace orbicle {

namespace {

struct OptionsFolders {
    QString appDirectory;
    QString configDirectory;
};

OptionsFolders& folders() {
    static OptionsFolders instance;
    return instance;
}

bool writeTo(const QString& path) {
    std::string error;
    return WriteGlobalOptionsFile(path.toStdString(), GlobalOptions::current(), error);
}

} // namespace

void setGlobalOptionsFolders(const QString& appDirectory, const QString& configDirectory) {
    folders() = {appDirectory, configDirectory};
}

QString saveGlobalOptions() {
    const QString name = QString::fromLatin1(TPlasmidApp::kOptionsFile);
    const OptionsFolders& where = folders();
    const QString configPath =
        where.configDirectory.isEmpty() ? QString() : QDir(where.configDirectory).filePath(name);
    if (!configPath.isEmpty() && QFileInfo(configPath).isFile())
        return writeTo(configPath) ? configPath : QString();
    if (!where.appDirectory.isEmpty()) {
        const QString besideProgram = QDir(where.appDirectory).filePath(name);
        if (writeTo(besideProgram))
            return besideProgram;
    }
    if (!configPath.isEmpty() && QDir().mkpath(where.configDirectory) && writeTo(configPath))
        return configPath;
    return QString();
}

bool runGlobalPropertiesCommand(QWidget* parent, TMyDocManager& manager) {
    if (!runGlobalPropertiesSheet(GlobalOptions::current(), parent))
        return false;
    if (saveGlobalOptions().isEmpty())
        UserPrompts::current().message(parent, QStringLiteral("Unable to save the global options."),
                                       QStringLiteral("File Error"), UserPrompts::Icon::Warning);
    // The options are the program's, not the plasmids': the maps redraw without being changed.
    for (PlasmidDocument* document : manager.documents())
        document->notifyPlasmidChanged(false);
    return true;
}

} // namespace orbicle
