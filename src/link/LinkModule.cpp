/*
 * Gathers the link functions' addresses into one constant table behind a single exported symbol
 * with an unmangled name.
 */
#include "link/LinkEntryPoints.h"

extern "C" __attribute__((visibility("default"))) const drova::LinkEntryPoints*
drova_link_entry_points() {
    // Filled by position, so the entries must stay in the order of the struct's fields, version
    // first.
    static const drova::LinkEntryPoints points{drova::kLinkEntryPointsVersion,
                                               &drova::findCables,
                                               &drova::sendText,
                                               &drova::listCalculator,
                                               &drova::receiveFromCalculator,
                                               &drova::receiveScreen,
                                               &drova::variableTypeName,
                                               &drova::variableFileExtension};
    return &points;
}
