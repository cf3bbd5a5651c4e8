// The Tags menu and its twin in the editor's popup menu.
#include "gui/mainwindow/TForm1.h"

#include "core/tags/TagInserter.h"
#include "gui/mainwindow/RunCommand.h"
#include "gui/tags/TPutPicture.h"

#include <QAction>
#include <QMessageBox>

#include <map>
#include <stdexcept>
#include <string>

namespace drova {

namespace {

const TagMenuItem& tagItem(const std::string& name) {
    for (const TagMenu& menu : tagMenus())
        for (const TagMenuItem& item : menu.items)
            if (name == item.name)
                return item;
    throw std::logic_error("no tag item " + name);
}

using Handler = void (TForm1::*)();
struct HandlerPair {
    Handler main;
    Handler popup;
};

const std::map<std::string, HandlerPair>& tagHandlers() {
    static const std::map<std::string, HandlerPair> handlers = {
        {"N11", {&TForm1::N11Click, &TForm1::POP_Size_1Click}},
        {"N21", {&TForm1::N21Click, &TForm1::POP_Size_2Click}},
        {"N31", {&TForm1::N31Click, &TForm1::POP_Size_3Click}},
        {"MNU_Format_Underline",
         {&TForm1::MNU_Format_UnderlineClick, &TForm1::POP_Form_UnderClick}},
        {"MNU_Format_Strike", {&TForm1::MNU_Format_StrikeClick, &TForm1::POP_Form_StrikeClick}},
        {"MNU_Format_Invert", {&TForm1::MNU_Format_InvertClick, &TForm1::POP_Form_InvertClick}},
        {"MNU_Format_Exponent", {&TForm1::MNU_Format_ExponentClick, &TForm1::POP_Form_ExpoClick}},
        {"MNU_Format_VectMode", {&TForm1::MNU_Format_VectModeClick, &TForm1::POP_Form_VectClick}},
        {"MNU_Align_Left", {&TForm1::MNU_Align_LeftClick, &TForm1::POP_Align_LeftClick}},
        {"MNU_Align_Right", {&TForm1::MNU_Align_RightClick, &TForm1::POP_Align_RightClick}},
        {"MNU_Align_Center", {&TForm1::MNU_Align_CenterClick, &TForm1::POP_Align_CenterClick}},
        {"MNU_Marg_0", {&TForm1::MNU_Marg_0Click, &TForm1::POP_Marg_0Click}},
        {"MNU_Marg_10", {&TForm1::MNU_Marg_10Click, &TForm1::POP_Marg_10Click}},
        {"MNU_Marg_20", {&TForm1::MNU_Marg_20Click, &TForm1::POP_Marg_20Click}},
        {"MNU_Marg_30", {&TForm1::MNU_Marg_30Click, &TForm1::POP_Marg_30Click}},
        {"MNU_Misc_Picture", {&TForm1::MNU_Misc_PictureClick, &TForm1::POP_Misc_PictClick}},
        {"WordWrap1", {&TForm1::WordWrap1Click, &TForm1::POP_Misc_WWClick}},
        {"MNU_Misc_LineSep1", {&TForm1::MNU_Misc_LineSep1Click, &TForm1::POP_Misc_Sep1Click}},
        {"MNU_Misc_LineSep2", {&TForm1::MNU_Misc_LineSep2Click, &TForm1::POP_Misc_Sep2Click}},
    };
    return handlers;
}

} // namespace

void TForm1::connectTagItem(QAction* main, QAction* popup) {
    const HandlerPair& h = tagHandlers().at(main->objectName().toStdString());
    connect(main, &QAction::triggered, this, [this, h] { runCommand([&] { (this->*h.main)(); }); });
    connect(popup, &QAction::triggered, this,
            [this, h] { runCommand([&] { (this->*h.popup)(); }); });
}

void TForm1::InsertTag(const std::string& tag, TagKind kind) {
    const TagOutcome outcome = drova::InsertTag(surface_, state_, tag, kind);
    if (outcome == TagOutcome::NotAtLineStart)
        QMessageBox::information(
            this, "Tag Error",
            "Margin and alignment can only be used at the beginning of a new line");
    UpdateCursorPos();
}

void TForm1::insertTagOf(const char* itemName) {
    const TagMenuItem& item = tagItem(itemName);
    InsertTag(item.tag, item.kind);
}

void TForm1::N11Click() {
    insertTagOf("N11");
}
void TForm1::N21Click() {
    insertTagOf("N21");
}
void TForm1::N31Click() {
    insertTagOf("N31");
}
void TForm1::MNU_Format_UnderlineClick() {
    insertTagOf("MNU_Format_Underline");
}
void TForm1::MNU_Format_StrikeClick() {
    insertTagOf("MNU_Format_Strike");
}
void TForm1::MNU_Format_InvertClick() {
    insertTagOf("MNU_Format_Invert");
}
void TForm1::MNU_Format_ExponentClick() {
    insertTagOf("MNU_Format_Exponent");
}
void TForm1::MNU_Format_VectModeClick() {
    insertTagOf("MNU_Format_VectMode");
}
void TForm1::MNU_Align_LeftClick() {
    insertTagOf("MNU_Align_Left");
}
void TForm1::MNU_Align_RightClick() {
    insertTagOf("MNU_Align_Right");
}
void TForm1::MNU_Align_CenterClick() {
    insertTagOf("MNU_Align_Center");
}
void TForm1::MNU_Marg_0Click() {
    insertTagOf("MNU_Marg_0");
}
void TForm1::MNU_Marg_10Click() {
    insertTagOf("MNU_Marg_10");
}
void TForm1::MNU_Marg_20Click() {
    insertTagOf("MNU_Marg_20");
}
void TForm1::MNU_Marg_30Click() {
    insertTagOf("MNU_Marg_30");
}
void TForm1::WordWrap1Click() {
    insertTagOf("WordWrap1");
}
void TForm1::MNU_Misc_LineSep1Click() {
    insertTagOf("MNU_Misc_LineSep1");
}
void TForm1::MNU_Misc_LineSep2Click() {
    insertTagOf("MNU_Misc_LineSep2");
}

void TForm1::MNU_Misc_PictureClick() {
    PutPicture->exec(); // its answer does not matter: the path says it all
    if (!state_.PicturePath.empty())
        InsertTag(std::string(tagItem("MNU_Misc_Picture").tag) + state_.PicturePath, tkSingle);
}

} // namespace drova
