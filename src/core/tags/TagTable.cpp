#include "core/tags/TagTable.h"

#include "core/tags/TagItems.h"

#include <cstring>

namespace drova {

const std::vector<TagMenu>& tagMenus() {
    static const std::vector<TagMenu> menus = [] {
        std::vector<TagMenu> m = {
            {"fontSizeMenu", "popupFontSizeMenu", "Font &Size", {}},
            {"formatMenu", "popupFormatMenu", "&Format", {}},
            {"alignMenu", "popupAlignMenu", "&Alignment", {}},
            {"marginMenu", "popupMarginMenu", "&Margin", {}},
            {"miscMenu", "popupMiscMenu", "MIS&C", {}},
        };
        const auto add = [&m](const char* menu, const TagMenuItem& item) {
            for (TagMenu& group : m)
                if (std::strcmp(group.name, menu) == 0)
                    group.items.push_back(item);
        };
#define DROVA_TAG_ROW(menu, item, popup, caption, tag, kind)                                       \
    add(#menu, {#item, #popup, caption, tag, kind});
        DROVA_TAG_ITEMS(DROVA_TAG_ROW)
#undef DROVA_TAG_ROW
        return m;
    }();
    return menus;
}

const TagMenuItem& tagItem(std::string_view name) {
    for (const TagMenu& menu : tagMenus())
        for (const TagMenuItem& item : menu.items)
            if (name == item.name)
                return item;
    throw std::out_of_range("no tag item " + std::string(name));
}

} // namespace drova
