/*
 * Builds the menu table from the grammar's rules on first use, sorting each rule's item into the
 * group its place names, and finds items by name in that same table.
 */
#include "core/tags/TagTable.h"

#include <cstring>

namespace drova {

const std::vector<TagMenu>& tagMenus() {
    // Built once and kept to the program's end, so references to its menus and items stay good.
    static const std::vector<TagMenu> menus = [] {
        std::vector<TagMenu> m = {
            {"fontSizeMenu", "popupFontSizeMenu", "Font &Size", {}},
            {"formatMenu", "popupFormatMenu", "&Format", {}},
            {"alignMenu", "popupAlignMenu", "&Alignment", {}},
            {"marginMenu", "popupMarginMenu", "&Margin", {}},
            {"miscMenu", "popupMiscMenu", "MIS&C", {}},
        };
        // An item whose menu name matches no group above lands nowhere, so a new menu needs its
        // entry there first.
        const auto add = [&m](const char* menu, const TagMenuItem& item) {
            for (TagMenu& group : m)
                if (std::strcmp(group.name, menu) == 0)
                    group.items.push_back(item);
        };
        // The grammar's table, in menu order: one row a tag.
        for (const TagRule& rule : tagRules())
            add(rule.place.menu, {rule.place.item, rule.place.popupItem, rule.place.caption,
                                  rule.tag.data(), rule.kind});
        return m;
    }();
    return menus;
}

const TagMenuItem& tagItem(std::string_view name) {
    // Compares the characters of the names, not their addresses.
    for (const TagMenu& menu : tagMenus())
        for (const TagMenuItem& item : menu.items)
            if (name == item.name)
                return item;
    throw std::out_of_range("no tag item " + std::string(name));
}

} // namespace drova
