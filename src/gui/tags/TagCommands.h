#pragma once

#include <QCoreApplication>

#include "core/screen/ScreenBitmap.h"
#include "core/tags/TagTable.h"
#include "gui/shared/Workspace.h"

#include <string>

namespace drova {

class PictureTagDialog;

// The Tags menu and its twin in the editor's popup menu. Owns the picture dialog.
class TagCommands {
    Q_DECLARE_TR_FUNCTIONS(drova::TagCommands)

public:
    explicit TagCommands(Workspace& ws) : ws_(ws) {}

    // Runs a Tags item: inserts its tag, or for the picture asks for the path first.
    void insert(const char* itemName);
    void insertTag(const std::string& tag, TagKind kind);
    void picture();

    // Built at its first use and kept: dialogs built at start-up slow it down.
    PictureTagDialog* putPicture();

private:
    QString chooseImage();
    bool writePicture(const std::string& folder, const std::string& name,
                      const ScreenBitmap& picture);

    Workspace& ws_;
    PictureTagDialog* pictureDialog_ = nullptr;
};

} // namespace drova
