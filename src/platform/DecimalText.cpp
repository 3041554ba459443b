#include "platform/DecimalText.h"

#include <cctype>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orb::decimal {

namespace {

bool StartsWithWord(const char* p, const char* last, const char* word) {
  const size_t n = std::strlen(word);
  // Keeps the loop below from reading past last, as the input need not end in a null.
  if (static_cast<size_t>(last - p) < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(p[i])) != word[i]) return false;
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the number's text at first, or null.
const char* ScanNumber(const char* first, const char* last) {
  const char* p = first;
  if (p < last && *p == '-') ++p;
  // The longer word is tried first; otherwise "infinity" would end after "inf".
  if (StartsWithWord(p, last, "infinity")) return p + 8;
  if (StartsWithWord(p, last, "inf") || StartsWithWord(p, last, "nan")) return p + 3;
  const char* digits = p;
  while (p < last && IsDigit(*p)) ++p;
  bool any = p > digits;
  if (p < last && *p == '.') {
    const char* fraction = ++p;
    while (p < last && IsDigit(*p)) ++p;
    any = any || p > fraction;
  }
  // Digits on one side of the point are enough: ".5" and "5." are numbers, "." and "-" are not.
  if (!any) return nullptr;
  if (p < last && (*p == 'e' || *p == 'E')) {
    // The exponent counts once a digit is found in it: "1e+" reads as "1" and leaves "e+" to the
    // caller.
    const char* e = p + 1;
    if (e < last && (*e == '+' || *e == '-')) ++e;
    if (e < last && IsDigit(*e)) {
      while (e < last && IsDigit(*e)) ++e;
      p = e;
    }
  }
  return p;
}

template <class T, class Convert>
const char* ParseWith(const char* first, const char* last, T& out, Convert convert) {
  const char* end = ScanNumber(first, last);
  if (!end) return nullptr;
  // The copy gives strtod its closing null and stops it from reading more than was scanned: of
  // "0x10" it sees "0", not a hexadecimal number.
  const std::string text(first, end);
  // The library sets errno on a range error but does not clear it on success, so an old ERANGE
  // would look like a failure here.
  errno = 0;
  const T value = convert(text.c_str());
  if (errno == ERANGE) return nullptr;
  out = value;
  return end;
}

// Whether the text's magnitude is below the value's, so that the next digits up lie on the value's far side.
bool MagnitudeBelow(const char* text, float value) {
  return std::fabs(std::strtod(text, nullptr)) < std::fabs(static_cast<double>(value));
}

// Below a power of two the gap to the next float down is half the gap up, so the nearest text of a precision may
// fall outside what reads back while the one a last digit up, on the wider side, still reads back as the value:
// the standard writer takes that one. Replaces text ("-d.ddde±XX", precision digits after the point) with it and
// returns true when it reads back.
bool UpperNeighbour(char* text, int precision, float value) {
  int exponentOf = 0;
  if (std::frexp(std::fabs(value), &exponentOf) != 0.5f) return false;
  const bool negative = text[0] == '-';
  const char* p = text + (negative ? 1 : 0);
  std::string digits;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  int exponent = std::atoi(p + 1);
  size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0) {
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    ++exponent;
  } else {
    ++digits[i - 1];
  }
  char up[32];
  std::snprintf(up, sizeof up, "%s%c%s%se%c%02d", negative ? "-" : "", digits[0], precision > 0 ? "." : "",
                digits.c_str() + 1, exponent < 0 ? '-' : '+', std::abs(exponent));
  if (std::strtof(up, nullptr) != value) return false;
  std::memcpy(text, up, std::strlen(up) + 1);
  return true;
}

}  // namespace

const char* Parse(const char* first, const char* last, double& out) {
  return ParseWith(first, last, out, [](const char* text) { return std::strtod(text, nullptr); });
}

const char* Parse(const char* first, const char* last, float& out) {
  return ParseWith(first, last, out, [](const char* text) { return std::strtof(text, nullptr); });
}

std::string Shortest(float value) {
#if defined(__cpp_lib_to_chars)
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
#else
  return ShortestFromPrintf(value);
#endif
}

std::string ShortestFromPrintf(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  // The fewest significant digits that read back as the same float.
  char scientific[32];
  for (int precision = 0; precision < 9; ++precision) {
    std::snprintf(scientific, sizeof scientific, "%.*e", precision, static_cast<double>(value));
    if (std::strtof(scientific, nullptr) == value) break;
    if (MagnitudeBelow(scientific, value) && UpperNeighbour(scientific, precision, value)) break;
  }
  // scientific is "-d.ddde±XX": split into sign, digits and exponent.
  const bool negative = scientific[0] == '-';
  const char* p = scientific + (negative ? 1 : 0);
  std::string digits;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  const int exponent = std::atoi(p + 1);
  const std::string sign = negative ? "-" : "";
  std::string sci = sign + digits.substr(0, 1);
  if (digits.size() > 1) sci += "." + digits.substr(1);
  char exponentText[16];
  std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  sci += exponentText;
  std::string fixed = sign;
  const int pointAt = exponent + 1;  // digits before the decimal point
  const int count = static_cast<int>(digits.size());
  if (pointAt <= 0) {
    fixed += "0." + std::string(static_cast<size_t>(-pointAt), '0') + digits;
  } else if (pointAt >= count) {
    // A whole number in fixed form is written exactly, as the standard form does ("53296128", not "53296130").
    char whole[64];
    std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value));
    fixed = whole;
  } else {
    fixed += digits.substr(0, static_cast<size_t>(pointAt)) + "." + digits.substr(static_cast<size_t>(pointAt));
  }
  return fixed.size() <= sci.size() ? fixed : sci;
}

}  // namespace orb::decimal
