/*
 * Keeps the folders in which the enzyme file is sought, and loads or saves the program's single
 * enzyme list through them. folders() fills itself on first use with the running program's folder
 * and the writable configuration location, unless setEnzymeFileFolders has already set both, so
 * that setter must run before the first load to decide which file is read. Loading and saving show
 * a wait cursor while they run.
 */
#include "gui/analysis/enzyme_list_holder.h"

#include "core/analysis/enzyme_file_location.h"
#include "core/analysis/enzyme_list.h"
#include "gui/app/program_file.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStandardPaths>

namespace orbicle {

namespace {

struct EnzymeFolders {
    QString program;
    QString config;
    bool set = false;
};

EnzymeFolders& folders() {
    static EnzymeFolders instance;
    if (!instance.set) {
        instance.program = QCoreApplication::applicationDirPath();
        instance.config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        instance.set = true;
    }
    return instance;
}

// The wait cursor is set and restored only when a QApplication exists, so runs with a plain
// QCoreApplication, or with no application object at all, make no cursor calls.
class BusyCursor {
  public:
    BusyCursor() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

// Marking the folders set stops folders() from replacing them with the defaults later.
void setEnzymeFileFolders(const QString& programDirectory, const QString& configDirectory) {
    folders() = {programDirectory, configDirectory, true};
}

QString enzymeFileToRead() {
    const EnzymeFolders& where = folders();
    return QString::fromStdString(
        enzymeFilePath(where.program.toStdString(), where.config.toStdString()));
}

EnzymeList& loadedEnzymeList() {
    EnzymeList& list = EnzymeList::instance();
    // The file is read only while the list reports itself unloaded; later calls return the same
    // list without reading from disk.
    if (!list.loaded()) {
        BusyCursor busy;
        list.ensureLoaded(enzymeFileToRead().toStdString());
    }
    return list;
}

Result saveEnzymeList() {
    BusyCursor busy;
    const EnzymeFolders& where = folders();
    return saveProgramFile(
        QString::fromLatin1(kEnzymeFileName), where.program, where.config,
        [](const std::string& path) { return EnzymeList::instance().save(path); });
}

} // namespace orbicle
