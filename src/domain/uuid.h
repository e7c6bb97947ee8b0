#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quelto {

// A 128-bit identifier. Its text form is upper-case hexadecimal with hyphens
// ("8-4-4-4-12"); parsing accepts either case.
class Uuid {
 public:
  using Bytes = std::array<std::uint8_t, 16>;

  // The nil identifier (all zero).
  constexpr Uuid() = default;
  explicit constexpr Uuid(const Bytes& bytes) : bytes_(bytes) {}

  // A new random (version 4) identifier.
  static Uuid generate();
  // Reads "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" in any case; none otherwise.
  static std::optional<Uuid> parse(std::string_view text);

  std::string toString() const;
  // Writes the same 36 characters at `out`, for writers of many identifiers.
  void putText(char* out) const;
  const Bytes& bytes() const { return bytes_; }
  bool isNil() const;

  // Compared as a block of 16 bytes, which the compiler does in two loads
  // (look-up tables compare identifiers on every probe).
  friend bool operator==(const Uuid& a, const Uuid& b) {
    return std::memcmp(a.bytes_.data(), b.bytes_.data(), sizeof(Bytes)) == 0;
  }
  friend auto operator<=>(const Uuid&, const Uuid&) = default;

 private:
  Bytes bytes_{};
};

}  // namespace quelto

template <>
struct std::hash<quelto::Uuid> {
  std::size_t operator()(const quelto::Uuid& id) const noexcept;
};
