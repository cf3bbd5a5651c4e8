/*
 * Turns spaced hex into byte strings and back, so that tests can write and show binary data
 * legibly.
 */
#pragma once

#include <sstream>
#include <string>

namespace drova::test {

// "00 0E 20" -> the three bytes.
inline std::string hex(const std::string& spaced) {
    std::istringstream in(spaced);
    std::string out, byte;
    while (in >> byte)
        out.push_back(static_cast<char>(std::stoi(byte, nullptr, 16)));
    return out;
}

inline std::string toHex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // As unsigned char, 0xDF gives the digits 13 and 15; a signed char could give a negative
    // index.
    for (const unsigned char b : bytes) {
        if (!out.empty())
            out.push_back(' ');
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

} // namespace drova::test
