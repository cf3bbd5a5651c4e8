#pragma once

// The tag vocabulary, one row per item of the Tags menu, in menu order: the
// menu it belongs to, the item's stable id (the name of its action, and what
// the window's handler is keyed by) and its popup twin's, the caption, the
// tag (for the picture, the tag's beginning) and its kind. The table of
// tagMenus(), the menus and the popup menu are all built from these rows.
#define DROVA_TAG_ITEMS(X)                                                                         \
    X(fontSizeMenu, fontSize1, popupFontSize1, "&1", "#1", tkPaired)                               \
    X(fontSizeMenu, fontSize2, popupFontSize2, "&2", "#2", tkPaired)                               \
    X(fontSizeMenu, fontSize3, popupFontSize3, "&3", "#3", tkPaired)                               \
    X(formatMenu, formatUnderline, popupUnderline, "&Underline", "#U", tkPaired)                   \
    X(formatMenu, formatStrike, popupStrike, "&Strikethrough", "#S", tkPaired)                     \
    X(formatMenu, formatInvert, popupInvert, "&Invert", "#I", tkPaired)                            \
    X(formatMenu, formatExponent, popupExponent, "&Exponent", "#E", tkPaired)                      \
    X(formatMenu, formatVector, popupVector, "&Vector Mode", "#V", tkPaired)                       \
    X(alignMenu, alignLeft, popupAlignLeft, "&Left", "&L", tkLineStart)                            \
    X(alignMenu, alignRight, popupAlignRight, "&Right", "&R", tkLineStart)                         \
    X(alignMenu, alignCenter, popupAlignCenter, "&Center", "&C", tkLineStart)                      \
    X(marginMenu, margin0, popupMargin0, "&0 pixel", "&\\", tkLineStart)                           \
    X(marginMenu, margin10, popupMargin10, "&10 pixels", "&,", tkLineStart)                        \
    X(marginMenu, margin20, popupMargin20, "&20 pixels", "&;", tkLineStart)                        \
    X(marginMenu, margin30, popupMargin30, "&30 pixels", "&.", tkLineStart)                        \
    X(miscMenu, tagPicture, popupPicture, "&Picture", "&P", tkSingle)                              \
    X(miscMenu, tagWordWrap, popupWordWrap, "&Word Wrap", "#W", tkSingle)                          \
    X(miscMenu, tagSingleLine, popupSingleLine, "Line Separator -", "&-", tkLineStart)             \
    X(miscMenu, tagDoubleLine, popupDoubleLine, "Line Separator =", "&=", tkLineStart)
