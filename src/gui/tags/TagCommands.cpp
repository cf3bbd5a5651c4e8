#include "gui/tags/TagCommands.h"

#include "core/tags/TagInserter.h"
#include "gui/mainwindow/KeepPlace.h"
#include "gui/tags/PictureTagDialog.h"

#include <QMessageBox>

#include <cstring>

namespace drova {

PictureTagDialog* TagCommands::putPicture() {
    if (!PutPicture) {
        PutPicture = new PictureTagDialog(ws_.state.PicturePath, &ws_.window);
        keepPlaceBetweenShowings(PutPicture);
    }
    return PutPicture;
}

void TagCommands::Insert(const char* itemName) {
    if (std::strcmp(itemName, kPictureItem) == 0)
        return Picture();
    const TagMenuItem& item = tagItem(itemName);
    InsertTag(item.tag, item.kind);
}

void TagCommands::InsertTag(const std::string& tag, TagKind kind) {
    const TagOutcome outcome = drova::InsertTag(ws_.surface, ws_.state, tag, kind);
    if (outcome == TagOutcome::NotAtLineStart)
        QMessageBox::information(
            &ws_.window, "Tag Error",
            "Margin and alignment can only be used at the beginning of a new line");
    ws_.view.UpdateCursorPos();
}

void TagCommands::Picture() {
    putPicture()->exec(); // its answer does not matter: the path says it all
    if (!ws_.state.PicturePath.empty())
        InsertTag(std::string(tagItem(kPictureItem).tag) + ws_.state.PicturePath, tkSingle);
}

} // namespace drova
