/*
 * Converts between UTF-8 bytes and code points. Decoding checks one whole sequence at a time;
 * where the bytes form none, it emits U+FFFD and resumes at the very next byte, so damaged text
 * neither stops the loop nor swallows a valid character after it. Encoding swaps surrogates and
 * values past U+10FFFF for the same U+FFFD, so what it appends is well formed.
 */
#include "platform/Text.h"

namespace orb {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one well-formed sequence at text[pos] (the ranges of Unicode table 3-7, which rule out overlong forms,
// surrogates and code points past U+10FFFF); returns its length, or 0 when the bytes there are not one.
size_t DecodeSequence(std::string_view text, size_t pos, char32_t& out) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    out = lead;
    return 1;
  }
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 A0 80 is U+0800, the first code point that needs three bytes; ED A0 would begin the
    // surrogates at U+D800.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Tested before any later byte is read: a sequence cut off by the end of the text counts as
  // malformed.
  if (pos + length > text.size()) return 0;
  const auto second = static_cast<unsigned char>(text[pos + 1]);
  if (second < low || second > high) return 0;
  // The shift keeps the lead's payload bits: for length 3 the mask is 0x0F, so E2 82 AC starts
  // from 2 and ends as 0x20AC.
  char32_t codepoint = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(byte)) return 0;
    codepoint = (codepoint << 6) | (byte & 0x3F);
  }
  out = codepoint;
  return length;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    char32_t codepoint = 0;
    const size_t length = DecodeSequence(text, pos, codepoint);
    if (length == 0) {
      out.push_back(kReplacement);
      ++pos;
    } else {
      out.push_back(codepoint);
      pos += length;
    }
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t codepoint) {
  if ((codepoint >= 0xD800 && codepoint <= 0xDFFF) || codepoint > 0x10FFFF) codepoint = kReplacement;
  const auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (codepoint < 0x80) {
    put(codepoint);
  } else if (codepoint < 0x800) {
    put(0xC0 | (codepoint >> 6));
    put(0x80 | (codepoint & 0x3F));
  } else if (codepoint < 0x10000) {
    put(0xE0 | (codepoint >> 12));
    put(0x80 | ((codepoint >> 6) & 0x3F));
    put(0x80 | (codepoint & 0x3F));
  } else {
    put(0xF0 | (codepoint >> 18));
    put(0x80 | ((codepoint >> 12) & 0x3F));
    put(0x80 | ((codepoint >> 6) & 0x3F));
    put(0x80 | (codepoint & 0x3F));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t codepoint : text) AppendUtf8(out, codepoint);
  return out;
}

}  // namespace orb
