#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drova {

// Why a text cannot go to the calculator as it is, as a sentence for the
// user, or nothing: a character without a calculator code, or a NUL, where
// the calculator would end the text and lose the rest. Export, Send and the
// exporter ask this one question.
std::optional<std::string> whyNotForCalculator(std::u32string_view text);

} // namespace drova
