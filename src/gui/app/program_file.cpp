/*
 * Chooses where a program file is written, trying the configuration copy, then the program folder,
 * then a new configuration copy, and returns the writer's result or why no place worked.
 */
#include "gui/app/program_file.h"

#include <QDir>
#include <QFileInfo>

namespace orbicle {

Result saveProgramFile(const QString& name, const QString& programFolder,
                       const QString& configFolder,
                       const std::function<Result(const std::string& path)>& write) {
    const QString configPath =
        configFolder.isEmpty() ? QString() : QDir(configFolder).filePath(name);
    // An existing configuration copy is what the next start reads, so it is overwritten first.
    if (!configPath.isEmpty() && QFileInfo(configPath).isFile())
        return write(configPath.toStdString());
    // Kept as the answer when there is no program folder to try.
    Result written = Result::failure(ResultStatus::OpenFailed, name.toStdString(),
                                     "there is no folder to write it to");
    if (!programFolder.isEmpty()) {
        written = write(QDir(programFolder).filePath(name).toStdString());
        if (written)
            return written;
    }
    // With no configuration folder there is no further place, so the program-folder failure or the
    // default failure is returned.
    if (configPath.isEmpty())
        return written;
    if (!QDir().mkpath(configFolder))
        return Result::failure(ResultStatus::OpenFailed, configPath.toStdString(),
                               "the folder cannot be created");
    return write(configPath.toStdString());
}

} // namespace orbicle
