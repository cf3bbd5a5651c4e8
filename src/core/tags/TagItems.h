#pragma once

// The tag vocabulary, one row per item of the Tags menu, in menu order: the
// menu it belongs to, the item's name and its popup twin's (which are also the
// names of their handlers, with "Click"), the caption, the tag (for the
// picture, the tag's beginning) and its kind. The table of tagMenus(), the
// menus, the popup menu and the handlers are all built from these rows.
#define DROVA_TAG_ITEMS(X)                                                                         \
    X(fontSizeMenu, N11, POP_Size_1, "&1", "#1", tkPaired)                                         \
    X(fontSizeMenu, N21, POP_Size_2, "&2", "#2", tkPaired)                                         \
    X(fontSizeMenu, N31, POP_Size_3, "&3", "#3", tkPaired)                                         \
    X(formatMenu, formatUnderline, POP_Form_Under, "&Underline", "#U", tkPaired)                   \
    X(formatMenu, formatStrike, POP_Form_Strike, "&Strikethrough", "#S", tkPaired)                 \
    X(formatMenu, formatInvert, POP_Form_Invert, "&Invert", "#I", tkPaired)                        \
    X(formatMenu, formatExponent, POP_Form_Expo, "&Exponent", "#E", tkPaired)                      \
    X(formatMenu, formatVector, POP_Form_Vect, "&Vector Mode", "#V", tkPaired)                     \
    X(alignMenu, alignLeft, POP_Align_Left, "&Left", "&L", tkLineStart)                            \
    X(alignMenu, alignRight, POP_Align_Right, "&Right", "&R", tkLineStart)                         \
    X(alignMenu, alignCenter, POP_Align_Center, "&Center", "&C", tkLineStart)                      \
    X(marginMenu, margin0, POP_Marg_0, "&0 pixel", "&\\", tkLineStart)                             \
    X(marginMenu, margin10, POP_Marg_10, "&10 pixels", "&,", tkLineStart)                          \
    X(marginMenu, margin20, POP_Marg_20, "&20 pixels", "&;", tkLineStart)                          \
    X(marginMenu, margin30, POP_Marg_30, "&30 pixels", "&.", tkLineStart)                          \
    X(miscMenu, tagPicture, POP_Misc_Pict, "&Picture", "&P", tkSingle)                             \
    X(miscMenu, WordWrap1, POP_Misc_WW, "&Word Wrap", "#W", tkSingle)                              \
    X(miscMenu, tagSingleLine, POP_Misc_Sep1, "Line Separator -", "&-", tkLineStart)               \
    X(miscMenu, tagDoubleLine, POP_Misc_Sep2, "Line Separator =", "&=", tkLineStart)
