#include "cli/cli_command.h"
#include "core/model/temporary_file_guard.h"

#include <QGuiApplication>
#include <iostream>

namespace {

// Qt's own warnings (missing runtime folders, font fallbacks) are not for the user of a
// command-line tool, whose stderr carries one line per failed file.
void quietMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "orbicle-cli: " << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    // Labels are measured with real fonts; no display is needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessageHandler);
    orbicle::installWriteSignalHandling();
    const std::vector<std::string> args(argv + 1, argv + argc);
    orbicle::cli::CliStreams io{std::cout, std::cerr};
    if (orbicle::cli::runsWithoutQt(args))
        return orbicle::cli::runCli(args, io);
    // Painting and printing need no widgets: a plain GUI application does.
    QGuiApplication app(argc, argv);
    return orbicle::cli::runCli(args, io);
}
