/*
 * Holds the object names as string constants and derives a toolbar button's name from its
 * action's. Setting and looking up a name through the same constant turns a misspelling into a
 * compile error instead of a lookup that finds nothing. Each value repeats its identifier letter
 * for letter, and this keeps the values distinct, since the compiler refuses a second constant of
 * the same identifier.
 */
#pragma once

#include <QString>

// The names of the window's actions and widgets (their objectName), in one
// place for the window and its tests: an action is named for its menu and
// entry ("fileSave"), a widget for what it is ("entryField"), both in
// lower camel case; a toolbar button is its action's name and "Button".
namespace drova::names {

// Being inline, each name is one array for the whole program although several sources include the
// header. An array decays to the const char* that buttonOf takes, but its sizeof counts the
// closing zero: 12 here for 11 letters.
inline constexpr char aboutDialog[] = "aboutDialog";
inline constexpr char asFiles[] = "asFiles";
inline constexpr char asGroup[] = "asGroup";
inline constexpr char bookDock[] = "bookDock";
inline constexpr char bookProgress[] = "bookProgress";
inline constexpr char browseButton[] = "browseButton";
inline constexpr char buttonFrame[] = "buttonFrame";
inline constexpr char cableKind[] = "cableKind";
inline constexpr char cablePort[] = "cablePort";
inline constexpr char cablesFound[] = "cablesFound";
inline constexpr char calcCharPalette[] = "calcCharPalette";
inline constexpr char calculatorDock[] = "calculatorDock";
inline constexpr char calculatorList[] = "calculatorList";
inline constexpr char calculatorOpen[] = "calculatorOpen";
inline constexpr char calculatorOutgoing[] = "calculatorOutgoing";
inline constexpr char calculatorRefresh[] = "calculatorRefresh";
inline constexpr char calculatorSave[] = "calculatorSave";
inline constexpr char calculatorScreenshot[] = "calculatorScreenshot";
inline constexpr char calculatorStatus[] = "calculatorStatus";
// Alphabetical order is not kept strictly (calculatorScreen stands after calculatorStatus), so
// search the whole list before adding a name.
inline constexpr char calculatorScreen[] = "calculatorScreen";
inline constexpr char cancelButton[] = "cancelButton";
inline constexpr char chapterList[] = "chapterList";
inline constexpr char codeName[] = "codeName";
inline constexpr char compressBox[] = "compressBox";
inline constexpr char compressorDialog[] = "compressorDialog";
inline constexpr char contextMenu[] = "contextMenu";
inline constexpr char creditsText[] = "creditsText";
inline constexpr char diskChangeBar[] = "diskChangeBar";
inline constexpr char diskKeepMine[] = "diskKeepMine";
inline constexpr char diskReload[] = "diskReload";
inline constexpr char editCharacters[] = "editCharacters";
// Changing the value of an action's name also changes what buttonOf makes of it, here
// "editCopyButton".
inline constexpr char editCopy[] = "editCopy";
inline constexpr char editCut[] = "editCut";
inline constexpr char editDelete[] = "editDelete";
// QObject::findChild compares the whole name, case included, so looking for "editFind" does not
// also find "editFindNext" or "editFindPrevious".
inline constexpr char editFind[] = "editFind";
inline constexpr char editFindNext[] = "editFindNext";
inline constexpr char editFindPrevious[] = "editFindPrevious";
inline constexpr char editGoToLine[] = "editGoToLine";
inline constexpr char editMenu[] = "editMenu";
// Shares its first four letters with the edit actions, so code that picked those by the prefix
// "edit" would take this one as well.
inline constexpr char editor[] = "editor";
inline constexpr char editPaste[] = "editPaste";
inline constexpr char editRedo[] = "editRedo";
inline constexpr char editReplace[] = "editReplace";
inline constexpr char editSelectAll[] = "editSelectAll";
// With a name of its own a separator can be found without counting positions in the menu, which
// shift when an entry is added.
inline constexpr char editSeparatorFind[] = "editSeparatorFind";
inline constexpr char editUndo[] = "editUndo";
inline constexpr char encodingPanel[] = "encodingPanel";
inline constexpr char entryField[] = "entryField";
inline constexpr char fileCable[] = "fileCable";
inline constexpr char fileCompressor[] = "fileCompressor";
inline constexpr char fileExport[] = "fileExport";
inline constexpr char fileImport[] = "fileImport";
inline constexpr char fileImportBook[] = "fileImportBook";
inline constexpr char fileMenu[] = "fileMenu";
// The prefix "file" does not by itself mark an action: fileMenu, fileNameCheck and fileNameField
// have it too.
inline constexpr char fileNameCheck[] = "fileNameCheck";
inline constexpr char fileNameField[] = "fileNameField";
inline constexpr char fileNew[] = "fileNew";
inline constexpr char fileOpen[] = "fileOpen";
inline constexpr char fileQuit[] = "fileQuit";
inline constexpr char fileRecent[] = "fileRecent";
inline constexpr char fileSave[] = "fileSave";
inline constexpr char fileSaveAs[] = "fileSaveAs";
inline constexpr char fileReceive[] = "fileReceive";
inline constexpr char fileSend[] = "fileSend";
inline constexpr char fileSeparatorCompressor[] = "fileSeparatorCompressor";
inline constexpr char fileSeparatorExport[] = "fileSeparatorExport";
inline constexpr char fileSeparatorQuit[] = "fileSeparatorQuit";
inline constexpr char findDialog[] = "findDialog";
inline constexpr char findDown[] = "findDown";
inline constexpr char findUp[] = "findUp";
inline constexpr char folderCheck[] = "folderCheck";
inline constexpr char folderField[] = "folderField";
inline constexpr char folderLabel[] = "folderLabel";
inline constexpr char grid[] = "grid";
// Not interchangeable with aboutDialog: the two are separate names, and a lookup with the wrong
// one still compiles.
inline constexpr char helpAbout[] = "helpAbout";
inline constexpr char helpBrowser[] = "helpBrowser";
inline constexpr char helpContents[] = "helpContents";
inline constexpr char helpMenu[] = "helpMenu";
inline constexpr char helpWindow[] = "helpWindow";
inline constexpr char importReport[] = "importReport";
inline constexpr char mainWindow[] = "mainWindow";
// Only the prefix sets it apart from fileNameCheck. Both compile wherever a name is expected, so a
// mix-up shows only when the program runs.
inline constexpr char nameCheck[] = "nameCheck";
inline constexpr char nameLabel[] = "nameLabel";
inline constexpr char noteLabel[] = "noteLabel";
inline constexpr char okButton[] = "okButton";
inline constexpr char okFrame[] = "okFrame";
inline constexpr char pageLabel[] = "pageLabel";
inline constexpr char partList[] = "partList";
inline constexpr char pathBox[] = "pathBox";
inline constexpr char pathFrame[] = "pathFrame";
inline constexpr char pathLabel[] = "pathLabel";
inline constexpr char pictureLabel[] = "pictureLabel";
inline constexpr char pictureTagDialog[] = "pictureTagDialog";
inline constexpr char fromImageButton[] = "fromImageButton";
inline constexpr char imagePicturePanel[] = "imagePicturePanel";
inline constexpr char originalImage[] = "originalImage";
// The digit is part of the name. Code that works out the scale has to choose between this constant
// and pictureAtScale2, as there is no common base name to add a number to.
inline constexpr char pictureAtScale1[] = "pictureAtScale1";
inline constexpr char pictureAtScale2[] = "pictureAtScale2";
inline constexpr char pictureSize[] = "pictureSize";
inline constexpr char pictureMethod[] = "pictureMethod";
inline constexpr char pictureThreshold[] = "pictureThreshold";
inline constexpr char pictureWidth[] = "pictureWidth";
inline constexpr char pictureHeight[] = "pictureHeight";
inline constexpr char pictureInvert[] = "pictureInvert";
inline constexpr char popupCharacters[] = "popupCharacters";
inline constexpr char problemList[] = "problemList";
// problemsDock, problemsPanel and viewProblems are three names for three objects, so a change to
// one leaves the others as they are.
inline constexpr char problemsDock[] = "problemsDock";
inline constexpr char problemsPanel[] = "problemsPanel";
inline constexpr char promptLabel[] = "promptLabel";
// Ends in "Button" without coming from buttonOf. It would clash only with an action named
// "replaceAll", and the list has none: editReplace gives "editReplaceButton".
inline constexpr char replaceAllButton[] = "replaceAllButton";
inline constexpr char replaceButton[] = "replaceButton";
inline constexpr char replaceOnCalculator[] = "replaceOnCalculator";
inline constexpr char replaceField[] = "replaceField";
inline constexpr char screenModel[] = "screenModel";
inline constexpr char screenView[] = "screenView";
inline constexpr char screenZoom[] = "screenZoom";
inline constexpr char searchButton[] = "searchButton";
inline constexpr char sendProgress[] = "sendProgress";
inline constexpr char spellingMenu[] = "spellingMenu";
inline constexpr char splitButton[] = "splitButton";
// showStandardError gives this name to a box that lives on its stack, so the box can be found only
// while its exec() runs.
inline constexpr char standardErrorBox[] = "standardErrorBox";
inline constexpr char statusBar[] = "statusBar";
inline constexpr char tagsMenu[] = "tagsMenu";
inline constexpr char toolBar[] = "toolBar";
inline constexpr char unofficialLabel[] = "unofficialLabel";
inline constexpr char variableNameDialog[] = "variableNameDialog";
inline constexpr char versionLabel[] = "versionLabel";
inline constexpr char viewCalculator[] = "viewCalculator";
inline constexpr char viewHighlightTags[] = "viewHighlightTags";
inline constexpr char viewMenu[] = "viewMenu";
inline constexpr char viewProblems[] = "viewProblems";
inline constexpr char viewScreen[] = "viewScreen";
inline constexpr char viewSpelling[] = "viewSpelling";
inline constexpr char viewWrapLines[] = "viewWrapLines";
inline constexpr char viewZoomIn[] = "viewZoomIn";
inline constexpr char viewZoomOut[] = "viewZoomOut";
inline constexpr char viewZoomReset[] = "viewZoomReset";

// The toolbar button that shows an action: "fileNewButton".
inline QString buttonOf(const char* action) {
    // fromLatin1 turns each byte into one character, which suits these names because they are
    // plain ASCII. The text is only put together: nothing checks that the action exists or has a
    // button, so buttonOf(toolBar) answers "toolBarButton" just the same.
    return QString::fromLatin1(action) + QLatin1String("Button");
}

} // namespace drova::names
