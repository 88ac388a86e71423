// Keys in the DOS convention: a key code holds the scan code in its high byte and the
// character in its low byte; extended keys have character 0.
#pragma once

#include <cstdint>

using KeyCode = uint16_t;

inline constexpr uint8_t kScanUp = 0x48;
inline constexpr uint8_t kScanDown = 0x50;
inline constexpr uint8_t kScanLeft = 0x4B;
inline constexpr uint8_t kScanRight = 0x4D;
inline constexpr uint8_t kScanPgUp = 0x49;
inline constexpr uint8_t kScanPgDn = 0x51;
inline constexpr uint8_t kScanHome = 0x47;
inline constexpr uint8_t kScanEnd = 0x4F;
inline constexpr uint8_t kScanIns = 0x52;
inline constexpr uint8_t kScanDel = 0x53;
inline constexpr uint8_t kScanF1 = 0x3B;  // F1..F10 are 0x3B..0x44
inline constexpr uint8_t kScanF10 = 0x44;

inline constexpr uint8_t kCharEnter = 13;
inline constexpr uint8_t kCharBackspace = 8;
inline constexpr uint8_t kCharEsc = 27;
inline constexpr uint8_t kCharBell = 7;

constexpr KeyCode ExtendedKey(uint8_t scan) { return static_cast<KeyCode>(scan << 8); }
constexpr KeyCode CharKey(uint8_t ch) { return ch; }
constexpr uint8_t KeyChar(KeyCode k) { return static_cast<uint8_t>(k & 0xFF); }
constexpr uint8_t KeyScan(KeyCode k) { return static_cast<uint8_t>(k >> 8); }
constexpr bool IsExtended(KeyCode k) { return KeyChar(k) == 0; }
