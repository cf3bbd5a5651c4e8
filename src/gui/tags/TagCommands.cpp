/*
 * Carries out the Tags items: a plain tag goes straight to the inserter, the picture item runs a
 * modal dialog first. The dialog and this code share one string, the workspace's last picture
 * path: the dialog is given a reference to it, and what it holds once the dialog has closed
 * decides whether a picture tag is inserted. The dialog gets its image, the screen's size and the
 * writing of the picture file through three callbacks handed over when it is built.
 */
#include "gui/tags/TagCommands.h"

#include "core/tags/TagInserter.h"
#include "gui/shared/KeepPlace.h"
#include "gui/tags/PictureTagDialog.h"

#include "core/calculator/CalcModel.h"
#include "core/charset/CalcCharset.h"
#include "core/files/Paths.h"
#include "core/files/ReplaceFile.h"
#include "core/screen/CalcPicture.h"
#include "core/screen/ScreenLayout.h"
#include "core/varfile/PictureVariableImage.h"
#include "gui/shared/Document.h"
#include "gui/shared/FileDialogs.h"
#include "gui/shared/NativePath.h"
#include "gui/shared/StoredValues.h"

#include <QMessageBox>

#include <cstring>

namespace drova {

namespace {

// An option that names no known model counts as the TI-92. It is read anew at each call, so the
// size given to the dialog and the file written both follow the option as it stands at that
// moment.
CalcModel screenModel() {
    return modelFromOptionName(StoredValues::screenModel()).value_or(CalcModel::TI92);
}

} // namespace

PictureTagDialog* TagCommands::putPicture() {
    if (!pictureDialog_) {
        // Two of these callbacks keep this object's address, and the dialog is kept after the
        // call, so this object must live as long as the dialog can still call them.
        PictureFromImage fromImage;
        fromImage.chooseImage = [this] { return chooseImage(); };
        fromImage.screen = [] {
            const ScreenSize screen = screenSizeOf(screenModel());
            return QSize(screen.width, screen.height);
        };
        fromImage.write = [this](const std::string& folder, const std::string& name,
                                 const ScreenBitmap& picture) {
            return writePicture(folder, name, picture);
        };
        pictureDialog_ =
            new PictureTagDialog(ws_.paths.lastPicture, std::move(fromImage), &ws_.window);
        keepPlaceBetweenShowings(pictureDialog_);
    }
    // Outside the block above because the dialog is built once, while the document's folder can
    // change between two showings.
    pictureDialog_->allowImages(!ws_.document.folder().empty());
    return pictureDialog_;
}

QString TagCommands::chooseImage() {
    return ws_.fileDialogs.askOpen(
        "", tr("From an Image"),
        "Images (*.png *.jpg *.jpeg *.gif *.bmp)|*.png;*.jpg;*.jpeg;*.gif;*.bmp|All Files (*)|*",
        FileDialogs::Folder::Texts);
}

// The picture file of the screen pane's model beside the text. A picture of
// that name there already is replaced only once the user says so; another
// model's picture file of that name could be found before it, so another
// name is asked for. An image of that name (the one it was made of, say)
// stays as it is: the picture file is found first.
bool TagCommands::writePicture(const std::string& folder, const std::string& name,
                               const ScreenBitmap& picture) {
    const CalcModel model = screenModel();
    const std::filesystem::path beside = ws_.document.folder();
    // The name comes in calculator bytes. The file name needs it as UTF-8, while the variable
    // inside the file is given the bytes unchanged.
    const std::string stem = encodeUtf8(decodeCalc(name));
    const std::string extension(pictureExtensionOf(model));
    std::filesystem::path target = beside / pathOf(stem + extension);
    // The loop ends before anything is written. A match of this model only redirects the target,
    // and a later match of another model still returns false with the files untouched.
    for (const std::filesystem::path& other : picturesNamed(beside, stem)) {
        if (!isPictureFile(other))
            continue;
        // Only the extension found is lowered, so the comparison relies on pictureExtensionOf
        // giving lower case.
        if (QString::fromStdString(nameOf(other.extension())).toLower() ==
            QString::fromStdString(extension)) { // this model's, in any case: replaced in place
            if (QMessageBox::question(&ws_.window, tr("Path of Picture"),
                                      tr("%1 is beside the text already. Replace it?")
                                          .arg(shownPath(nameOf(other.filename()))),
                                      QMessageBox::Yes | QMessageBox::No,
                                      QMessageBox::No) != QMessageBox::Yes)
                return false;
            // The file found keeps its own spelling. Where case counts in file names, writing to
            // the name built above would leave two files, such as x.89I and x.89i.
            target = other;
            continue;
        }
        QMessageBox::critical(&ws_.window, tr("Path of Picture"),
                              tr("%1 is beside the text under that name already, and the "
                                 "calculator's picture would be mistaken for it. Choose "
                                 "another name.")
                                  .arg(shownPath(nameOf(other.filename()))));
        return false;
    }
    const auto bytes = pictureVariableImage(name, picture, model, folder);
    if (const auto error = replaceFile(
            target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        QMessageBox::critical(&ws_.window, tr("File Error"),
                              tr("Error when saving the file\n%1").arg(shownPath(*error)));
        return false;
    }
    // Comes after the write, so that whatever the document looks up again finds the new file.
    ws_.document.notePicturesChanged();
    return true;
}

void TagCommands::insert(const char* itemName) {
    // The picture item cannot go the plain way below: its tag is complete only with a path after
    // it.
    if (std::strcmp(itemName, kPictureItem) == 0)
        return picture();
    const TagMenuItem& item = tagItem(itemName);
    insertTag(item.tag, item.kind);
}

void TagCommands::insertTag(const std::string& tag, TagKind kind) {
    // Qualified because the plain name would find this member function and hide the inserter's
    // free one.
    const TagOutcome outcome = drova::insertTag(ws_.surface, ws_.caret, tag, kind);
    if (outcome == TagOutcome::NotAtLineStart)
        QMessageBox::information(
            &ws_.window, tr("Tag Error"),
            tr("Margin and alignment can only be used at the beginning of a new line"));
    ws_.view.updateCursorPos();
}

void TagCommands::picture() {
    putPicture()->exec(); // its answer does not matter: the path says it all
    // An empty path means that there is nothing to insert. Otherwise the path follows the tag's
    // own text directly, and the two go in as one single tag.
    if (!ws_.paths.lastPicture.empty())
        insertTag(std::string(tagItem(kPictureItem).tag) + ws_.paths.lastPicture, tkSingle);
}

} // namespace drova
