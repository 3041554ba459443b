// UTF-8 helpers: byte length, decoding to code points and encoding back.
#pragma once

#include <string>
#include <string_view>

namespace orb {

// The length of the text in bytes of UTF-8 (the text is held as UTF-8 already).
inline int Utf8ByteLength(std::string_view text) { return static_cast<int>(text.size()); }
// Invalid bytes decode as U+FFFD, one per byte.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);

}  // namespace orb
