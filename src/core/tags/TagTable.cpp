#include "core/tags/TagTable.h"

namespace drova {

const std::vector<TagMenu>& tagMenus() {
    static const std::vector<TagMenu> menus = {
        {"MNU_T",
         "POP_Size",
         "Font &Size",
         {
             {"N11", "POP_Size_1", "&1", "#1", tkPaired},
             {"N21", "POP_Size_2", "&2", "#2", tkPaired},
             {"N31", "POP_Size_3", "&3", "#3", tkPaired},
         }},
        {"MNU_Format",
         "POP_Format",
         "&Format",
         {
             {"MNU_Format_Underline", "POP_Form_Under", "&Underline", "#U", tkPaired},
             {"MNU_Format_Strike", "POP_Form_Strike", "&Strikethrough", "#S", tkPaired},
             {"MNU_Format_Invert", "POP_Form_Invert", "&Invert", "#I", tkPaired},
             {"MNU_Format_Exponent", "POP_Form_Expo", "&Exponent", "#E", tkPaired},
             {"MNU_Format_VectMode", "POP_Form_Vect", "&Vector Mode", "#V", tkPaired},
         }},
        {"MNU_Align",
         "POP_Align",
         "&Alignment",
         {
             {"MNU_Align_Left", "POP_Align_Left", "&Left", "&L", tkLineStart},
             {"MNU_Align_Right", "POP_Align_Right", "&Right", "&R", tkLineStart},
             {"MNU_Align_Center", "POP_Align_Center", "&Center", "&C", tkLineStart},
         }},
        {"MNU_Marg",
         "POP_Margin",
         "&Margin",
         {
             {"MNU_Marg_0", "POP_Marg_0", "&0 pixel", "&\\", tkLineStart},
             {"MNU_Marg_10", "POP_Marg_10", "&10 pixels", "&,", tkLineStart},
             {"MNU_Marg_20", "POP_Marg_20", "&20 pixels", "&;", tkLineStart},
             {"MNU_Marg_30", "POP_Marg_30", "&30 pixels", "&.", tkLineStart},
         }},
        {"MNU_MISC",
         "POP_Misc",
         "MIS&C",
         {
             {"MNU_Misc_Picture", "POP_Misc_Pict", "&Picture", "&P", tkSingle},
             {"WordWrap1", "POP_Misc_WW", "&Word Wrap", "#W", tkSingle},
             {"MNU_Misc_LineSep1", "POP_Misc_Sep1", "Line Separator -", "&-", tkLineStart},
             {"MNU_Misc_LineSep2", "POP_Misc_Sep2", "Line Separator =", "&=", tkLineStart},
         }},
    };
    return menus;
}

} // namespace drova
