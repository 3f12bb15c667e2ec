#pragma once

#include <QString>
#include <string>

class QWidget;

namespace orbicle {

class PlasmidDocument;
class PlasmidManager;

/// The Insert menu's sequence commands on a plasmid document. Each is modal and runs to its
/// end; a refusal or a file that cannot be read shows its message and leaves the plasmid as
/// it was. A change marks the document modified and tells its views.
namespace insertion {

/// File choices of the commands, for the file dialog.
inline constexpr const char* kPlasmidFileFilter = "Orbicle Files (*.PLS *.pls)";
inline constexpr const char* kSequenceFileFilter = "All Files (*)";
inline constexpr const char* kGenBankFileFilter =
    "GenBank File (*.GB *.gb *.GB? *.gb?);;Text Files (*.TXT *.txt);;All Files (*)";

/// Longest sequence the sequence-file command takes.
inline constexpr int kMaxSequenceFileLength = 60000;

/// Whether one of the commands 114 .. 118 can run on the plasmid.
bool commandEnabled(const PlasmidManager& plasmid, int id);

/// 114: inserts the sequence and the markers and arcs of a plasmid file.
void insertPlasmidFile(PlasmidDocument& document, QWidget* parent);
/// 117: inserts an entry of a sequence file in any readable format. The file is asked for
/// unless one is given.
void insertSequenceFile(PlasmidDocument& document, QWidget* parent, const QString& file = {});
/// 118: inserts a GenBank record with its features. The file is asked for unless one is given.
void insertGenBankFile(PlasmidDocument& document, QWidget* parent, const QString& file = {});
/// 115: inserts unknown bases; on an empty plasmid, makes it a plasmid of a chosen length.
void insertBlankSegment(PlasmidDocument& document, QWidget* parent);
/// 116: deletes a region of bases counted from 1; the dialog offers the selected arc's bases,
/// when there is one, and is empty otherwise. Deleting every base asks first.
void deleteRegion(PlasmidDocument& document, QWidget* parent);

/// The message for a file that cannot be imported.
QString importErrorText(const QString& path, const std::string& reason);

} // namespace insertion
} // namespace orbicle
