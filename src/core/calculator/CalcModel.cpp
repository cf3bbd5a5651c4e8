/*
 * Keeps what differs between the calculator models in one table and answers questions about it in
 * both directions. The functions that take a model find its row through factsOf; those that take
 * text lower its case and search the rows for it.
 */
#include "core/calculator/CalcModel.h"

#include <algorithm>
#include <cctype>

namespace drova {

namespace {

struct ModelFacts {
    CalcModel model;
    const char* signature;
    const char* extension;
    const char* groupExtension;
    const char* pictureExtension;
    const char* displayName;
    const char* optionName;
};

// The TI-92 Plus and the Voyage 200 share a signature; only the extension tells them apart.
constexpr ModelFacts kModels[] = {
    {CalcModel::TI92, "**TI92**", ".92t", ".92g", ".92i", "TI-92", "92"},
    {CalcModel::TI89, "**TI89**", ".89t", ".89g", ".89i", "TI-89", "89"},
    {CalcModel::TI92P, "**TI92P*", ".9xt", ".9xg", ".9xi", "TI-92 Plus", "92p"},
    {CalcModel::V200, "**TI92P*", ".v2t", ".v2g", ".v2i", "Voyage 200", "v200"},
};

// Each CalcModel value needs a row in kModels, since the result of the search is dereferenced
// without a test for the end.
const ModelFacts& factsOf(CalcModel model) {
    return *std::find_if(std::begin(kModels), std::end(kModels),
                         [model](const ModelFacts& f) { return f.model == model; });
}

std::string lowered(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

// This list is separate from kModels, so a new model has to be added to both.
const std::vector<CalcModel>& allCalcModels() {
    static const std::vector<CalcModel> models = {CalcModel::TI92, CalcModel::TI89,
                                                  CalcModel::TI92P, CalcModel::V200};
    return models;
}

std::string signatureOf(CalcModel model) {
    return factsOf(model).signature;
}

std::string textExtensionOf(CalcModel model) {
    return factsOf(model).extension;
}

std::string groupExtensionOf(CalcModel model) {
    return factsOf(model).groupExtension;
}

std::string pictureExtensionOf(CalcModel model) {
    return factsOf(model).pictureExtension;
}

std::string displayNameOf(CalcModel model) {
    return factsOf(model).displayName;
}

std::string optionNameOf(CalcModel model) {
    return factsOf(model).optionName;
}

std::optional<CalcModel> modelFromOptionName(std::string_view name) {
    // Only the input is lowered, so the option names in the table must be lower case: "92P"
    // becomes "92p" and finds TI92P.
    const std::string wanted = lowered(name);
    for (const ModelFacts& f : kModels)
        if (wanted == f.optionName)
            return f.model;
    return std::nullopt;
}

// Picture extensions are not searched: ".V2G" gives V200, but ".92i" gives nullopt.
std::optional<CalcModel> modelFromExtension(std::string_view extension) {
    const std::string wanted = lowered(extension);
    for (const ModelFacts& f : kModels)
        if (wanted == f.extension || wanted == f.groupExtension)
            return f.model;
    return std::nullopt;
}

bool isGroupExtension(std::string_view extension) {
    const std::string wanted = lowered(extension);
    return std::any_of(std::begin(kModels), std::end(kModels),
                       [&](const ModelFacts& f) { return wanted == f.groupExtension; });
}

} // namespace drova
