#pragma once

namespace orbicle {

/// Command identities. The same number names the menu item, the tool bar button, the
/// status-bar hint and the help topic of a command.
enum CommandId : int {
    // Frame and framework
    kCmFileNew = 24331,
    kCmFileOpen = 24332,
    kCmFileSave = 24333,
    kCmFileSaveAs = 24334,
    kCmFileRevert = 24335,
    kCmFileClose = 24339,
    kCmFilePrint = 24337,
    kCmFilePrinterSetup = 24338,
    kCmExit = 24310,
    kCmEditUndo = 24321,
    kCmEditRedo = 24329,
    kCmEditCopy = 24323,
    kCmEditPaste = 24324,
    kCmCascade = 24361,
    kCmTileVertical = 24362,
    kCmTileHorizontal = 24363,
    kCmArrangeIcons = 24364,
    kCmCloseAll = 24365,
    kCmNextWindow = 24366,
    kCmPreviousWindow = 24367,
    kCmHelpIndex = 24342,
    kCmHelpUsing = 24346,
    kCmAbout = 901,
    // Map view: Edit
    kCmEditItem = 101,
    kCmDeleteItem = 102,
    kCmPlasmidOptions = 103,
    kCmCloseSequence = 104,
    kCmOpenSequence = 105,
    kCmExportGraphic = 106,
    kCmExportSequence = 107,
    kCmGlobalProperties = 108,
    // Insert
    kCmAddText = 111,
    kCmAddMarker = 112,
    kCmAddArc = 113,
    kCmInsertPlasmidFile = 114,
    kCmBlankSegment = 115,
    kCmDeleteRegion = 116,
    kCmInsertSequenceFile = 117,
    kCmInsertGenBank = 118,
    // Sequence editor
    kCmFind = 206,
    kCmFindAgain = 207,
    kCmFindMotif = 208,
    kCmFindNextMotif = 209,
    kCmTranslateSelection = 210,
    // Sequence
    kCmRestrictionEnzymes = 401,
    kCmFeatures = 402,
    kCmEditEnzymes = 403,
    // View
    kCmViewSequence = 501,
    kCmViewDigest = 502,
    kCmViewDrawing = 503,
    kCmViewOutline = 504,
    kCmViewSequenceEditor = 505,
    kCmDeferUpdates = 507,
    // Cloning
    kCmPcr = 601,
    kCmRestrictionCloning = 602,
    kCmAssembly = 603,
    kCmMeltingTemperature = 604,
    kCmZoom = 701,
    kCmClassicLayout = 702,
    kCmShowOrfs = 703,
    kCmShowGcContent = 704,
    kCmGcWindow = 705
};

} // namespace orbicle
