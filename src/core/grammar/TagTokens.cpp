/*
 * Gathers the visited tokens in order; picture paths still point into `line`.
 */
#include "core/grammar/TagTokens.h"

namespace drova {

std::vector<TagToken> tagTokens(std::string_view line) {
    std::vector<TagToken> tokens;
    forEachTagToken(line, [&](const TagToken& t) { tokens.push_back(t); });
    return tokens;
}

} // namespace drova
