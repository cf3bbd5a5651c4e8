/*
 * Hands the editor a table holding one import function, which turns exceptions from the import
 * into fields of its result.
 */
#include "core/book/BookModuleEntry.h"

namespace {

drova::BookImportResult importBook(const std::filesystem::path& file,
                                   const drova::BookImportOptions& options) {
    try {
        return {drova::importBook(file, options), {}};
    } catch (const drova::BookCancelled&) {
        // A cancelled import sets the flag and leaves the error text empty.
        return {std::nullopt, {}, true};
    } catch (const std::exception& e) {
        return {std::nullopt, e.what()};
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) const drova::BookEntryPoints*
drova_book_entry_points() {
    static const drova::BookEntryPoints points{drova::kBookEntryPointsVersion, &importBook};
    return &points;
}
