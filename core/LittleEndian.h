// Little-endian integers from bytes, as the description, the store and bitmap files hold them.
// The caller has made sure that the bytes are there.
#pragma once

#include <cstdint>

template <typename Byte>
std::uint16_t ReadUInt16LE(const Byte* at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(at[0]) |
                                    static_cast<std::uint8_t>(at[1]) << 8);
}

template <typename Byte>
std::uint32_t ReadUInt32LE(const Byte* at) {
  return std::uint32_t{ReadUInt16LE(at)} | std::uint32_t{ReadUInt16LE(at + 2)} << 16;
}
