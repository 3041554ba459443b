// Strict readers of numbers typed on the command line or in a script: the whole text is the number, or it is refused.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "platform/DecimalText.h"

namespace orb {

// Digits only; false beyond 2^64 - 1.
inline bool ParseUnsigned(std::string_view text, uint64_t& out) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// An optional minus sign and digits, within [low, high].
inline bool ParseInteger(std::string_view text, int64_t low, int64_t high, int64_t& out) {
  const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}

// The same into an int, within [low, high].
inline bool ParseInt(std::string_view text, int low, int high, int& out) {
  int64_t value = 0;
  if (!ParseInteger(text, low, high, value)) return false;
  out = static_cast<int>(value);
  return true;
}

// A decimal number ("12", "-0.5", "2.5e3"): no hexadecimal, no "inf" or "nan", and finite.
inline bool ParseDecimal(std::string_view text, double& out) {
  if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return false;
  if (text.front() == '+' && (text.size() == 1 || text[1] == '-' || text[1] == '+')) return false;
  const std::string_view unsigned_ = text.front() == '+' ? text.substr(1) : text;
  double value = 0;
  const char* end = decimal::Parse(unsigned_.data(), unsigned_.data() + unsigned_.size(), value);
  if (end != unsigned_.data() + unsigned_.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace orb
