/*
 * Holds the program's single table of commands and the tool bar layout, both built once on first
 * use and kept for the program's lifetime. Menus, shortcuts, status-bar hints and tool bar buttons
 * are looked up here by the ids of command_ids.h. findCommand and commandHint search the table
 * linearly, and toolBarLayout lists ids whose table entries carry icons. Both vectors are
 * function-local statics that are never changed after construction, so pointers and references
 * into them stay valid until the program exits.
 */
#include "gui/app/command_table.h"

#include "gui/app/command_ids.h"

#include <algorithm>

namespace orbicle {

// Returns a reference to a function-local static, so the table is built on the first call only;
// C++11 runs that initialization once even when first calls come from several threads.
const std::vector<CommandInfo>& commandTable() {
    // Entries follow the menus' order, not numeric id order. The part of a menu text after the tab
    // repeats the shortcut column for display, so changing a key means editing both strings; Undo,
    // for example, shows and binds "Ctrl+Z". An empty shortcut means no key and an empty icon
    // means no tool bar picture; icon strings are Qt resource paths beginning with ":/".
    static const std::vector<CommandInfo> table = {
        {kCmFileNew, "&New", "", "Create a new plasmid", ":/icons/new.svg"},
        {kCmFileOpen, "&Open...", "", "Open an existing plasmid file", ":/icons/open.svg"},
        {kCmFileSave, "&Save", "", "Save the active plasmid", ":/icons/save.svg"},
        {kCmFileSaveAs, "Save &As...", "", "Save the active plasmid under a new name",
         ":/icons/save_as.svg"},
        {kCmFileRevert, "&Revert To Saved", "", "Discard the changes and reload the saved file",
         ""},
        {kCmFileClose, "&Close", "", "Close the active plasmid", ""},
        {kCmGlobalProperties, "Proper&ties...", "", "Edit Orbicle Global Porperties", ""},
        {kCmEditEnzymes, "Edit En&zymes...", "", "Edit the list of Restriction Enzymes", ""},
        {kCmFilePrint, "&Print...", "", "Print the active view", ":/icons/print.svg"},
        {kCmFilePrinterSetup, "Printer Set&up...", "", "Choose a printer and its settings", ""},
        {kCmExportGraphic, "&Export Graphic File...", "", "Export this Plasmid as a Graphic File",
         ""},
        {kCmExportSequence, "Export Se&quence...", "",
         "Write the sequence and its features as GenBank, FASTA or EMBL", ""},
        {kCmExit, "E&xit", "", "Quit Orbicle", ""},
        {kCmEditUndo, "&Undo\tCtrl+Z", "Ctrl+Z", "Undo the last change", ""},
        {kCmEditRedo, "&Redo\tCtrl+Shift+Z", "Ctrl+Shift+Z", "Redo the last change undone", ""},
        {kCmEditCopy, "&Copy", "", "Copy to the clipboard", ":/icons/copy.svg"},
        {kCmEditPaste, "&Paste", "", "Insert the clipboard contents", ""},
        {kCmEditItem, "&Edit Item\tReturn", "Return", "Edit the currently selected item.", ""},
        {kCmDeleteItem, "&Delete Item\tDel", "Del", "Delete the currently selected items", ""},
        {kCmCloseSequence, "C&lose Sequence", "", "Convert a linear sequence into a circular one",
         ":/icons/close_sequence.svg"},
        {kCmOpenSequence, "&Open Sequence...", "", "Convert a circular sequence into a linear one",
         ":/icons/open_sequence.svg"},
        {kCmPlasmidOptions, "&Plasmid Options...", "", "Set drawing options for this plasmid", ""},
        {kCmAddText, "&Text...", "", "Add a text to the map", ":/icons/text.svg"},
        {kCmAddMarker, "&Marker...", "", "Add a marker to the map", ":/icons/marker.svg"},
        {kCmAddArc, "&Arc...", "", "Add an arc to the map", ":/icons/arc.svg"},
        {kCmInsertPlasmidFile, "&Orbicle File...", "", "Insert a sequence from a Orbicle data file",
         ":/icons/insert_plasmid.svg"},
        {kCmInsertSequenceFile, "&Sequence file...", "",
         "Insert a sequence from an external sequence file", ":/icons/insert_sequence.svg"},
        {kCmInsertGenBank, "&GenBank file...", "", "Insert a sequence from a GenBank file",
         ":/icons/insert_genbank.svg"},
        {kCmBlankSegment, "&Blank Segment...", "",
         "Insert a string of unknown basepairs into the sequence", ":/icons/blank_segment.svg"},
        {kCmDeleteRegion, "Delete &Region...", "", "Delete a region from the current sequence",
         ":/icons/delete_region.svg"},
        {kCmFind, "&Find...\tF2", "F2", "Find a string in the sequence", ""},
        {kCmFindAgain, "Find &Again\tF3", "F3", "Find the next occurrence of the string", ""},
        {kCmFindMotif, "Find &Motif...\tCtrl+F", "Ctrl+F",
         "Find a motif of IUPAC codes on both strands, with mismatches", ""},
        {kCmFindNextMotif, "Find &Next Motif\tCtrl+G", "Ctrl+G",
         "Go to the next hit of the motif, from the beginning after the last", ""},
        {kCmTranslateSelection, "&Translate Selection", "",
         "Show the six reading frames of the selected bases", ""},
        {kCmRestrictionEnzymes, "&Restriction Enzymes...", "",
         "Automatically locate and label restriction enzyme recognition sequences",
         ":/icons/enzymes.svg"},
        {kCmFeatures, "&Features...", "", "Select and Label Features Automatically",
         ":/icons/features.svg"},
        {kCmViewSequenceEditor, "Sequence &Editor", "", "Open the sequence editor", ""},
        {kCmViewOutline, "&Outline", "", "Open an outline window", ""},
        {kCmViewSequence, "&Sequence", "", "Open a sequence window", ""},
        {kCmViewDigest, "Di&gest", "", "Open a restriction digest window", ""},
        {kCmViewDrawing, "&Drawing", "", "Open a drawing window", ""},
        {kCmDeferUpdates, "Defer &Updates", "",
         "Toggle updating of other views while using sequence editor", ""},
        {kCmZoom, "&Zoom...", "", "Change the display zoom of the map", ""},
        {kCmClassicLayout, "&Classic Layout", "",
         "Draw, print and export maps with the classic layout", ""},
        {kCmPcr, "&PCR...", "", "Amplify a template with two primers", ""},
        {kCmRestrictionCloning, "&Restriction Cloning...", "",
         "Ligate an insert into a vector, both cut with restriction enzymes", ""},
        {kCmAssembly, "&Assembly...", "",
         "Join fragments by Gibson overlaps or by Golden Gate overhangs", ""},
        {kCmMeltingTemperature, "&Melting Temperature...", "",
         "Work out a primer's melting temperature, GC content and structures", ""},
        {kCmShowOrfs, "Open &Reading Frames", "",
         "Show the open reading frames inside the map circle", ""},
        {kCmShowGcContent, "&GC Content", "", "Plot the GC content inside the map circle", ""},
        {kCmGcWindow, "GC &Window...", "", "Choose how many bases each point of the GC plot covers",
         ""},
        {kCmCascade, "&Cascade", "", "Arrange the windows so that they overlap", ""},
        {kCmTileVertical, "&Tile Vertical", "", "Arrange the windows side by side", ""},
        {kCmTileHorizontal, "Tile &Horizontal", "", "Arrange the windows one above the other", ""},
        {kCmArrangeIcons, "Arrange &Icons", "", "Arrange the minimized windows", ""},
        {kCmCloseAll, "C&lose All", "", "Close all windows", ""},
        {kCmNextWindow, "&Next Window\tCtrl+F6", "Ctrl+F6", "Activate the next window", ""},
        {kCmPreviousWindow, "&Previous Window\tCtrl+Shift+F6", "Ctrl+Shift+F6",
         "Activate the previous window", ""},
        {kCmHelpIndex, "&Index\tF1", "F1", "Show the help index", ""},
        {kCmHelpUsing, "&Using help", "", "How to use the help window", ""},
        {kCmAbout, "&About...", "", "Show the program name and version", ":/icons/about.svg"},
    };
    // Every entry has a nonzero id, so 0 can mark a separator in toolBarLayout without naming a
    // command.
    return table;
}

const CommandInfo* findCommand(int id) {
    const auto& table = commandTable();
    // A linear search over about sixty entries that stops at the first entry whose id matches, so
    // if two entries ever shared an id the later one would never be found.
    const auto it =
        std::find_if(table.begin(), table.end(), [id](const CommandInfo& c) { return c.id == id; });
    // The pointer aims into the static vector and stays valid for the rest of the program; asking
    // for 0, the tool bar separator, yields null.
    return it == table.end() ? nullptr : &*it;
}

// For kCmFind this gives "Find a string in the sequence"; for an unknown id it gives a null
// QString, which is also empty.
QString commandHint(int id) {
    const CommandInfo* info = findCommand(id);
    // The hints are plain ASCII, so reading them as Latin-1 keeps every character as written.
    return info ? QString::fromLatin1(info->hint) : QString();
}

// Built once, like the command table, and read left to right.
const std::vector<int>& toolBarLayout() {
    // The 25 entries hold 19 commands and 6 separators (the zeros); those 19 commands are exactly
    // the table entries with a non-empty icon, so adding a command here goes together with giving
    // its table entry an icon path.
    static const std::vector<int> layout = {kCmFileNew,
                                            kCmFileOpen,
                                            kCmFileSave,
                                            kCmFileSaveAs,
                                            0,
                                            kCmFilePrint,
                                            0,
                                            kCmEditCopy,
                                            kCmCloseSequence,
                                            kCmOpenSequence,
                                            0,
                                            kCmInsertPlasmidFile,
                                            kCmBlankSegment,
                                            kCmInsertSequenceFile,
                                            kCmInsertGenBank,
                                            kCmDeleteRegion,
                                            0,
                                            kCmAddText,
                                            kCmAddMarker,
                                            kCmAddArc,
                                            0,
                                            kCmRestrictionEnzymes,
                                            kCmFeatures,
                                            0,
                                            kCmAbout};
    // Nothing here checks these ids against the table; an id with no entry gives null from
    // findCommand.
    return layout;
}

} // namespace orbicle
