/*
 * Answers with the first obstacle found, looking for characters without a code before looking for
 * a NUL. The order matters: the text is encoded for the second search only once the first has
 * found nothing.
 */
#include "core/text/CalcCheck.h"

#include "core/charset/CalcCharset.h"
#include "core/text/TextFile.h"
#include "core/varfile/TextVariableImage.h"

namespace drova {

namespace {

// In calculator codes, so that x-bar counts one column, as everywhere.
std::optional<TextPlace> firstNulOf(std::string_view bytes) {
    TextPlace place;
    for (const char b : bytes) {
        if (b == '\0')
            return place;
        if (b == '\n') {
            ++place.line;
            place.column = 0;
        } else {
            ++place.column;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> whyNotForCalculator(std::u32string_view text) {
    if (const auto bad = firstUnencodable(text)) {
        std::string sentence = describe(*bad) + ".";
        sentence[0] = 'T';
        return sentence;
    }
    if (const auto nul = firstNulOf(encodeCalc(text).bytes))
        return NulCharacterError(*nul).what();
    return std::nullopt;
}

} // namespace drova
