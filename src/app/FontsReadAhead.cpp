/*
 * Runs fontconfig's start on a thread of its own, which wait or the destructor joins.
 */
#include "app/FontsReadAhead.h"

#include <fontconfig/fontconfig.h>

namespace drova {

FontsReadAhead::FontsReadAhead() : reader_([] { FcInit(); }) {}

FontsReadAhead::~FontsReadAhead() {
    wait();
}

void FontsReadAhead::wait() {
    if (reader_.joinable())
        reader_.join();
}

} // namespace drova
