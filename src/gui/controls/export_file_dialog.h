#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace orbicle {

/// A file name chosen in a save dialog and the filter chosen with it.
struct ExportTarget {
    QString path;
    int filterIndex = 0; ///< 1-based, as the filter list counts
};

/// The extension a filter names ("GenBank (*.gb *.gbk)" gives "gb"), for a file name typed
/// without one.
QString filterSuffix(const QString& filter);

/// Asks for a file to write, offering `filters` (the first chosen) and `suggestedName`; a
/// name typed without an extension takes the chosen filter's. None when the user cancels.
std::optional<ExportTarget> askExportTarget(QWidget* parent, const QString& caption,
                                            const QStringList& filters,
                                            const QString& suggestedName = QString());

/// The file dialog asked about the name it returned; a name corrected after it (an extension
/// added) is asked about here. True when the file may be written.
bool mayReplaceCorrectedName(QWidget* parent, const QString& caption, const QString& chosen,
                             const QString& corrected);

} // namespace orbicle
