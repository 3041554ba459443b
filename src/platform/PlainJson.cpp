/*
 * Reads JSON by recursive descent in a single pass over the text, building the library's ordered
 * values directly. Value looks at the next byte and hands over to Object, Array, String, Word or
 * Number; the first two call Value again for their contents. All share the reading place `at_`,
 * which moves only forward. A false from any of them goes straight up to the caller, leaving a
 * partly built document behind.
 */
#include "platform/PlainJson.h"

#include <cstdint>
#include <limits>
#include <string>

namespace orb {

namespace {

using Json = nlohmann::ordered_json;

// Bounds the recursion of Value through Object and Array, so deeply nested text is refused before
// it can exhaust the stack.
constexpr int kMaxDepth = 256;
// A table's record has 15 members at most: room for them up front spares the copies each growth makes (a member's
// key is const, so the vector copies its elements rather than moving them).
constexpr std::size_t kUsualMembers = 16;

// Holds pointers into the caller's text, which must outlive the reader. One instance reads one
// document.
class PlainReader {
 public:
  explicit PlainReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  bool Document(Json& out) {
    SkipSpace();
    if (!Value(out, 0)) return false;
    SkipSpace();
    // Anything but white space after the top value refuses the text.
    return at_ == end_;
  }

 private:
  void SkipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  bool Take(char c) {
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }

  // Checks the remaining length first, so a text cut off in mid-word isn't read past its end.
  bool Word(std::string_view word) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  bool Value(Json& out, int depth) {
    if (at_ == end_ || depth > kMaxDepth) return false;
    switch (*at_) {
      case '{': return Object(out, depth + 1);
      case '[': return Array(out, depth + 1);
      case '"': {
        std::string text;
        if (!String(text)) return false;
        out = std::move(text);
        return true;
      }
      // The value is set before the word is checked, which is harmless because `out` has no
      // meaning after a failure.
      case 't': out = true; return Word("true");
      case 'f': out = false; return Word("false");
      case 'n': out = nullptr; return Word("null");
      default: return Number(out);
    }
  }

  bool Object(Json& out, int depth) {
    ++at_;
    out = Json::object();
    Json::object_t& members = out.get_ref<Json::object_t&>();
    members.reserve(kUsualMembers);
    SkipSpace();
    if (Take('}')) return true;
    std::string key;
    // After a comma the loop demands another key, so a trailing comma as in {"a":1,} is refused.
    do {
      SkipSpace();
      key.clear();
      if (!String(key)) return false;
      SkipSpace();
      if (!Take(':')) return false;
      SkipSpace();
      // As the library's reader does: a repeated member keeps its first place and takes the last value.
      if (!Value(members[key], depth)) return false;
      SkipSpace();
    } while (Take(','));
    return Take('}');
  }

  bool Array(Json& out, int depth) {
    ++at_;
    out = Json::array();
    Json::array_t& items = out.get_ref<Json::array_t&>();
    SkipSpace();
    if (Take(']')) return true;
    do {
      SkipSpace();
      // The element is created in place and filled through its reference. Nested calls add only to
      // their own containers, so the reference stays valid meanwhile.
      items.emplace_back();
      if (!Value(items.back(), depth)) return false;
      SkipSpace();
    } while (Take(','));
    return Take(']');
  }

  // A byte in [low, high] at the reading place, taken.
  bool Continuation(unsigned char low = 0x80, unsigned char high = 0xBF) {
    if (at_ == end_) return false;
    const auto c = static_cast<unsigned char>(*at_);
    if (c < low || c > high) return false;
    ++at_;
    return true;
  }

  // One well-formed UTF-8 sequence of two to four bytes (no overlong form, no surrogate, nothing past U+10FFFF).
  bool Utf8Sequence() {
    const auto lead = static_cast<unsigned char>(*at_++);
    // Leads start at C2 because C0 and C1 could only begin overlong forms. The narrowed second
    // bytes below do the same for E0 and F0, keep surrogates out after ED, and stop at U+10FFFF
    // after F4.
    if (lead >= 0xC2 && lead <= 0xDF) return Continuation();
    if (lead == 0xE0) return Continuation(0xA0) && Continuation();
    if (lead == 0xED) return Continuation(0x80, 0x9F) && Continuation();
    if (lead >= 0xE1 && lead <= 0xEF) return Continuation() && Continuation();
    if (lead == 0xF0) return Continuation(0x90) && Continuation() && Continuation();
    if (lead >= 0xF1 && lead <= 0xF3) return Continuation() && Continuation() && Continuation();
    if (lead == 0xF4) return Continuation(0x80, 0x8F) && Continuation() && Continuation();
    return false;
  }

  bool String(std::string& out) {
    if (!Take('"')) return false;
    for (;;) {
      // Plain ASCII is gathered as a run and appended at once; only quotes, backslashes, control
      // bytes and non-ASCII bytes leave the inner loop.
      const char* run = at_;
      while (at_ != end_ && static_cast<unsigned char>(*at_) >= 0x20 && static_cast<unsigned char>(*at_) < 0x80 &&
             *at_ != '"' && *at_ != '\\')
        ++at_;
      out.append(run, at_);
      if (at_ == end_) return false;
      const auto c = static_cast<unsigned char>(*at_);
      if (c == '"') {
        ++at_;
        return true;
      }
      // JSON doesn't allow raw control characters within a string.
      if (c < 0x20) return false;
      if (c >= 0x80) {
        const char* sequence = at_;
        if (!Utf8Sequence()) return false;
        out.append(sequence, at_);
        continue;
      }
      // Steps over the backslash, and refuses a text that ends right after it.
      if (++at_ == end_) return false;
      switch (*at_++) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: return false;
      }
    }
  }

  // An integer as the library keeps it: unsigned when it has no sign, signed when it has one.
  bool Number(Json& out) {
    const bool negative = Take('-');
    if (at_ == end_ || *at_ < '0' || *at_ > '9') return false;
    const char* first = at_;
    std::uint64_t magnitude = 0;
    while (at_ != end_ && *at_ >= '0' && *at_ <= '9') {
      const auto digit = static_cast<std::uint64_t>(*at_ - '0');
      // Tests before multiplying, so the sum can't wrap. At 1844674407370955161 a further digit 5
      // still fits, giving exactly 2^64 - 1, while a 6 is refused.
      if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
      magnitude = magnitude * 10 + digit;
      ++at_;
    }
    // A lone 0 is fine, but JSON forbids leading zeros as in 01.
    if (*first == '0' && at_ - first > 1) return false;
    if (at_ != end_ && (*at_ == '.' || *at_ == 'e' || *at_ == 'E')) return false;
    if (!negative) {
      out = magnitude;
      return true;
    }
    // This is 2^63, the magnitude of the lowest signed value and one more than the highest.
    constexpr auto kLowest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    if (magnitude > kLowest) return false;
    // The lowest value is named directly, because 2^63 doesn't fit in int64_t and so couldn't be
    // cast and then negated.
    out = magnitude == kLowest ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
    return true;
  }

  const char* at_;
  const char* end_;
};

}  // namespace

bool ReadPlainJson(std::string_view text, Json& document) { return PlainReader(text).Document(document); }

}  // namespace orb
