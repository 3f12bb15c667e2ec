#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace orbicle {

class DocumentManager;
class PlasmidFrame;

/// The application: finds its folder, builds the frame and the document manager, opens the
/// files named on the command line and loads the global options.
class PlasmidApp : public QObject {
    Q_OBJECT
  public:
    /// `appDirectory` is where ORBICLE.CFG is looked for; `configDirectory` is the user's
    /// configuration folder, whose copy wins when it exists.
    PlasmidApp(QString appDirectory, QString configDirectory);
    ~PlasmidApp() override;

    /// Shows the frame, opens the files of the command line, then reads the global options.
    void start(const QStringList& arguments);

    DocumentManager& manager() { return *manager_; }
    PlasmidFrame& frame() { return *frame_; }
    const QString& appDirectory() const { return appDirectory_; }

    /// The folder of a program file, always ending with a separator.
    static QString directoryOf(const QString& programPath);
    /// File names of a command line. An argument that names an existing file or folder is one
    /// path, spaces, commas and semicolons included; any other is a list split at blanks,
    /// commas and semicolons when every piece names an existing file, else one path that
    /// Open reports.
    static QStringList splitCommandLine(const QStringList& arguments);
    /// Reads ORBICLE.CFG (the configuration folder's first); the defaults stay when neither
    /// can be read. Returns whether a file was read.
    static bool loadGlobalOptions(const QString& appDirectory, const QString& configDirectory);

    static constexpr const char* kOptionsFile = "ORBICLE.CFG";

  private:
    QString appDirectory_;
    QString configDirectory_;
    std::unique_ptr<DocumentManager> manager_;
    std::unique_ptr<PlasmidFrame> frame_;
};

} // namespace orbicle
