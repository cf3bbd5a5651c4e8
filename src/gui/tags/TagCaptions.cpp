/*
 * Looks up the captions of the Tags menus in the application's installed translations. The array
 * of captions is not read at run time: QT_TRANSLATE_NOOP leaves each string as it is and only
 * marks it for extraction under the context drova::TagMenus. The lookup passes that same context,
 * so the two must stay spelled alike, or the captions come back untranslated.
 */
#include "gui/tags/TagCaptions.h"

#include <QCoreApplication>

namespace drova {

namespace {

// The core's captions, named here for lupdate, which reads no core file; a
// window test holds the two lists together.
[[maybe_unused]] constexpr const char* kCaptions[] = {
    QT_TRANSLATE_NOOP("drova::TagMenus", "Font &Size"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&Format"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&Alignment"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&Margin"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "MIS&C"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&1"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&2"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&3"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&Underline"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&Strikethrough"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&Invert"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&Exponent"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&Vector Mode"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&Left"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&Right"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&Center"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&0 pixel"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&10 pixels"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&20 pixels"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&30 pixels"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&Picture"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "&Word Wrap"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "Line Separator -"),
    QT_TRANSLATE_NOOP("drova::TagMenus", "Line Separator ="),
};

} // namespace

// A caption that has no translation comes back as it was passed in. The whole text is the key, the
// & included: "&Left" is found, "Left" is not.
QString tagCaption(const char* caption) {
    return QCoreApplication::translate("drova::TagMenus", caption);
}

} // namespace drova
