#pragma once

#include <cstdint>

namespace drova {

// The calculator's screen as the preview shows it: dark pixels on a light,
// slightly green liquid-crystal colour (0xRRGGBB).
constexpr std::uint32_t kScreenLight = 0xC6CFB6;
constexpr std::uint32_t kScreenDark = 0x1C2119;

} // namespace drova
