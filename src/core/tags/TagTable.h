#pragma once

#include "core/grammar/TagRules.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drova {

struct TagMenuItem {
    const char* name;      // main menu item
    const char* popupName; // its twin in the editor's popup menu
    const char* caption;
    const char* tag; // for the picture item, the tag's beginning
    TagKind kind;
};

struct TagMenu {
    const char* name;
    const char* popupName;
    const char* caption;
    std::vector<TagMenuItem> items;
};

// The Tags menu, in order: every display tag the program inserts.
const std::vector<TagMenu>& tagMenus();
// The item of that name; throws std::out_of_range for an unknown name.
const TagMenuItem& tagItem(std::string_view name);

// The item whose command asks for a picture before inserting its tag.
inline constexpr const char* kPictureItem = "tagPicture";

} // namespace drova
