#pragma once

class QWidget;

namespace orbicle {

class PlasmidDocument;
class PlasmidManager;
class DocumentManager;

namespace restriction {

/// "&Restriction Enzymes..." runs on a plasmid that has sequence data.
bool commandEnabled(const PlasmidManager& plasmid);
/// Brings the site matches up to date, lets the user choose enzymes by how often they cut
/// and labels the chosen enzymes' sites on the map.
void labelRestrictionSites(PlasmidDocument& document, QWidget* parent);

/// "Edit En&zymes...": edits the enzyme list; when it was changed, writes the enzyme file and
/// makes every open plasmid search its sequence again, since matches name enzymes by index.
/// Returns whether the list was changed.
bool editEnzymes(QWidget* parent, DocumentManager& manager);

} // namespace restriction
} // namespace orbicle
