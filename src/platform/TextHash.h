// A 64-bit FNV-1a hash of a text: a file's content in a cache key, so an edited file is another entry.
#pragma once

#include <cstdint>
#include <string_view>

namespace orb {

inline uint64_t Fnv1a(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

}  // namespace orb
