/*
 * Runs the global-options property sheet and saves what it leaves. The folders passed to
 * setGlobalOptionsFolders sit in one function-local static, and saveGlobalOptions reads them. It
 * hands the options file name and both folders to saveProgramFile, with a writer of
 * GlobalOptions::current(). After OK, a failed save only warns, and every open document is told to
 * redraw.
 */
#include "gui/app/global_properties_command.h"

#include "core/model/global_options.h"
#include "core/model/global_options_file.h"
#include "gui/app/document_manager.h"
#include "gui/app/plasmid_app.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/program_file.h"
#include "gui/app/user_prompts.h"
#include "gui/map/global_properties_sheet.h"

namespace orbicle {

namespace {

struct OptionsFolders {
    QString appDirectory;
    QString configDirectory;
};

// A function-local static exists before any caller sets it. Its folders stay empty until
// setGlobalOptionsFolders runs.
OptionsFolders& folders() {
    static OptionsFolders instance;
    return instance;
}

} // namespace

void setGlobalOptionsFolders(const QString& appDirectory, const QString& configDirectory) {
    folders() = {appDirectory, configDirectory};
}

Result saveGlobalOptions() {
    const OptionsFolders& where = folders();
    return saveProgramFile(QString::fromLatin1(PlasmidApp::kOptionsFile), where.appDirectory,
                           where.configDirectory, [](const std::string& path) {
                               return writeGlobalOptionsFile(path, GlobalOptions::current());
                           });
}

bool runGlobalPropertiesCommand(QWidget* parent, DocumentManager& manager) {
    if (!runGlobalPropertiesSheet(GlobalOptions::current(), parent))
        return false;
    // A cancelled sheet has already returned false. A failed write only warns, and the command
    // still returns true.
    if (const Result saved = saveGlobalOptions(); !saved)
        UserPrompts::current().message(parent,
                                       QStringLiteral("Unable to save the global options.\n\n") +
                                           QString::fromStdString(saved.description()),
                                       QStringLiteral("File Error"), UserPrompts::Icon::Warning);
    // The options are the program's, not the plasmids': the maps redraw without being changed.
    for (PlasmidDocument* document : manager.documents())
        document->notifyPlasmidChanged(false);
    return true;
}

} // namespace orbicle
