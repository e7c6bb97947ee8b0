/*
 * Creates, reads, writes and hashes 16-byte identifiers. parse and putText use the same byte
 * order, so text written by toString, which wraps putText, reads back as the same identifier.
 */
#include "domain/uuid.h"

#include <random>

namespace quelto {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Uuid Uuid::generate() {
  // Seeded once per thread; as no engine is shared, generate needs no lock.
  thread_local std::mt19937_64 engine{[] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }()};
  Bytes bytes;
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    std::uint64_t word = engine();
    for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
  }
  // Keeps the low four bits: 0xA7 becomes 0x47.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return Uuid(bytes);
}

std::optional<Uuid> Uuid::parse(std::string_view text) {
  // This length keeps `i + 1` in range: the groups between hyphens have even lengths, so digits
  // pair up, and the 32 digits fill exactly 16 bytes.
  if (text.size() != 36) return std::nullopt;
  Bytes bytes{};
  std::size_t byte = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (text[i] != '-') return std::nullopt;
      ++i;
      continue;
    }
    const int high = hexValue(text[i]);
    const int low = hexValue(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
    i += 2;
  }
  return Uuid(bytes);
}

std::string Uuid::toString() const {
  std::string text(36, '\0');
  putText(text.data());
  return text;
}

// Writes no terminating zero; `out` needs room for 36 characters.
void Uuid::putText(char* out) const {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < bytes_.size(); ++i) {
    // Counted in bytes, not characters: byte 4 follows eight digits, so its hyphen lands at text
    // position 8.
    if (i == 4 || i == 6 || i == 8 || i == 10) *out++ = '-';
    *out++ = kDigits[bytes_[i] >> 4];
    *out++ = kDigits[bytes_[i] & 0x0F];
  }
}

bool Uuid::isNil() const {
  for (auto b : bytes_) {
    if (b != 0) return false;
  }
  return true;
}

}  // namespace quelto

std::size_t std::hash<quelto::Uuid>::operator()(const quelto::Uuid& id) const noexcept {
  std::uint64_t h = 1469598103934665603ull;
  // Multiplying after each byte makes its position count; unsigned overflow simply wraps.
  for (auto b : id.bytes()) h = (h ^ b) * 1099511628211ull;
  return static_cast<std::size_t>(h);
}
