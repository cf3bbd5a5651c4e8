#pragma once

#include <thread>

namespace drova {

// Reads the system's font configuration on another core while the
// application object connects to the display: Qt reads it when the window
// first needs a font, and on its own that reading (some thirty
// configuration files, then the font caches) is a third of the start-up.
// Qt then finds it read. Fontconfig guards its own start, so a reading Qt
// begins meanwhile only repeats the work.
class FontsReadAhead {
public:
    FontsReadAhead();
    ~FontsReadAhead();
    FontsReadAhead(const FontsReadAhead&) = delete;
    FontsReadAhead& operator=(const FontsReadAhead&) = delete;

    // Waits until the configuration has been read.
    void wait();

private:
    std::thread reader_;
};

} // namespace drova
