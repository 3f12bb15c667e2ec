#pragma once

#include <QStringList>

class QWidget;

namespace orbicle {

class PlasmidDocument;

/// The save dialog's filters, in the order GenBank, FASTA, EMBL.
QStringList exportSequenceFilters();

/// File > Export Sequence...: asks for a file and writes the document's plasmid as a sequence
/// record (its bases as edited, its features with the names the map shows, the user's own arcs
/// and markers, the title as definition) in GenBank, FASTA or EMBL. A sequence extension typed
/// in the name decides the format; any other name gets the chosen filter's extension added.
/// Failures are shown with their reason; the file is replaced completely or not at all.
void runExportSequenceCommand(const PlasmidDocument& document, QWidget* parent);

} // namespace orbicle
