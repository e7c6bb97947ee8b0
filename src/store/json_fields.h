#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "store/columns.h"

namespace quelto {

// Reading and writing the JSON lists and maps that records keep in their
// byte fields. Readers accept any valid JSON of the stated shape and give an
// empty value for anything else (empty bytes, damaged JSON, another shape,
// one element of the wrong type); writers use the encoder's compact form.
namespace json_fields {

// A JSON array of integers, each within the signed 64-bit range.
std::vector<std::int64_t> decodeIntegers(const Bytes& data);
Bytes encodeIntegers(const std::vector<std::int64_t>& values);

// A JSON array of texts, taken as a set.
std::set<std::string> decodeTextSet(const Bytes& data);
// None when a member cannot be encoded (a text that is not UTF-8).
std::optional<Bytes> encodeTextSet(const std::set<std::string>& values);

// A JSON object whose values are texts.
std::map<std::string, std::string> decodeTextMap(const Bytes& data);
// None when a key or value cannot be encoded (a text that is not UTF-8).
std::optional<Bytes> encodeTextMap(const std::map<std::string, std::string>& values);

}  // namespace json_fields
}  // namespace quelto
