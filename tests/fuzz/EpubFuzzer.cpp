// libFuzzer target: whatever the bytes of an e-book, it is read or refused
// with a BookError, never a crash, a hang or memory past the bounds.
#include "core/book/EpubBook.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = "/tmp/drova-epub-fuzz-" + std::to_string(::getpid()) + ".epub";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        drova::EpubLimits limits;
        limits.largestMember = 1u << 20;
        limits.largestTotal = 4u << 20;
        (void)drova::readEpubBook(file, limits);
    } catch (const drova::BookError&) {
    }
    std::remove(file.c_str());
    return 0;
}
