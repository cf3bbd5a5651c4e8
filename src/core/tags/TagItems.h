#pragma once

// The tag vocabulary, one row per item of the Tags menu, in menu order: the
// menu it belongs to, the item's name and its popup twin's (which are also the
// names of their handlers, with "Click"), the caption, the tag (for the
// picture, the tag's beginning) and its kind. The table of tagMenus(), the
// menus, the popup menu and the handlers are all built from these rows.
#define DROVA_TAG_ITEMS(X)                                                                         \
    X(MNU_T, N11, POP_Size_1, "&1", "#1", tkPaired)                                                \
    X(MNU_T, N21, POP_Size_2, "&2", "#2", tkPaired)                                                \
    X(MNU_T, N31, POP_Size_3, "&3", "#3", tkPaired)                                                \
    X(MNU_Format, MNU_Format_Underline, POP_Form_Under, "&Underline", "#U", tkPaired)              \
    X(MNU_Format, MNU_Format_Strike, POP_Form_Strike, "&Strikethrough", "#S", tkPaired)            \
    X(MNU_Format, MNU_Format_Invert, POP_Form_Invert, "&Invert", "#I", tkPaired)                   \
    X(MNU_Format, MNU_Format_Exponent, POP_Form_Expo, "&Exponent", "#E", tkPaired)                 \
    X(MNU_Format, MNU_Format_VectMode, POP_Form_Vect, "&Vector Mode", "#V", tkPaired)              \
    X(MNU_Align, MNU_Align_Left, POP_Align_Left, "&Left", "&L", tkLineStart)                       \
    X(MNU_Align, MNU_Align_Right, POP_Align_Right, "&Right", "&R", tkLineStart)                    \
    X(MNU_Align, MNU_Align_Center, POP_Align_Center, "&Center", "&C", tkLineStart)                 \
    X(MNU_Marg, MNU_Marg_0, POP_Marg_0, "&0 pixel", "&\\", tkLineStart)                            \
    X(MNU_Marg, MNU_Marg_10, POP_Marg_10, "&10 pixels", "&,", tkLineStart)                         \
    X(MNU_Marg, MNU_Marg_20, POP_Marg_20, "&20 pixels", "&;", tkLineStart)                         \
    X(MNU_Marg, MNU_Marg_30, POP_Marg_30, "&30 pixels", "&.", tkLineStart)                         \
    X(MNU_MISC, MNU_Misc_Picture, POP_Misc_Pict, "&Picture", "&P", tkSingle)                       \
    X(MNU_MISC, WordWrap1, POP_Misc_WW, "&Word Wrap", "#W", tkSingle)                              \
    X(MNU_MISC, MNU_Misc_LineSep1, POP_Misc_Sep1, "Line Separator -", "&-", tkLineStart)           \
    X(MNU_MISC, MNU_Misc_LineSep2, POP_Misc_Sep2, "Line Separator =", "&=", tkLineStart)
