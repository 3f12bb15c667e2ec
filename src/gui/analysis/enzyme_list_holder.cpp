#include "gui/analysis/enzyme_list_holder.h"

#include "core/analysis/enzyme_file_location.h"
#include "core/analysis/enzyme_list.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

bool writeTo(const QString& path) {
    return EnzymeList::instance().save(QDir::toNativeSeparators(path).toStdString());
}

} // namespace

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
    if (!list.loaded()) {
        BusyCursor busy;
        list.ensureLoaded(enzymeFileToRead().toStdString());
    }
    return list;
}

QString saveEnzymeList() {
    BusyCursor busy;
    const QString name = QString::fromLatin1(kEnzymeFileName);
    const EnzymeFolders& where = folders();
    const QString configPath =
        where.config.isEmpty() ? QString() : QDir(where.config).filePath(name);
    if (!configPath.isEmpty() && QFileInfo(configPath).isFile())
        return writeTo(configPath) ? configPath : QString();
    if (!where.program.isEmpty()) {
        const QString besideProgram = QDir(where.program).filePath(name);
        if (writeTo(besideProgram))
            return besideProgram;
    }
    if (!configPath.isEmpty() && QDir().mkpath(where.config) && writeTo(configPath))
        return configPath;
    return QString();
}

} // namespace orbicle
