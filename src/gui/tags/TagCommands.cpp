#include "gui/tags/TagCommands.h"

#include "core/tags/TagInserter.h"
#include "gui/shared/KeepPlace.h"
#include "gui/tags/PictureTagDialog.h"

#include <QMessageBox>

#include <cstring>

namespace drova {

PictureTagDialog* TagCommands::putPicture() {
    if (!pictureDialog_) {
        pictureDialog_ = new PictureTagDialog(ws_.paths.lastPicture, &ws_.window);
        keepPlaceBetweenShowings(pictureDialog_);
    }
    return pictureDialog_;
}

void TagCommands::insert(const char* itemName) {
    if (std::strcmp(itemName, kPictureItem) == 0)
        return picture();
    const TagMenuItem& item = tagItem(itemName);
    insertTag(item.tag, item.kind);
}

void TagCommands::insertTag(const std::string& tag, TagKind kind) {
    const TagOutcome outcome = drova::insertTag(ws_.surface, ws_.caret, tag, kind);
    if (outcome == TagOutcome::NotAtLineStart)
        QMessageBox::information(
            &ws_.window, tr("Tag Error"),
            tr("Margin and alignment can only be used at the beginning of a new line"));
    ws_.view.updateCursorPos();
}

void TagCommands::picture() {
    putPicture()->exec(); // its answer does not matter: the path says it all
    if (!ws_.paths.lastPicture.empty())
        insertTag(std::string(tagItem(kPictureItem).tag) + ws_.paths.lastPicture, tkSingle);
}

} // namespace drova
