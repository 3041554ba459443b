#include "data/TableCheckText.h"

#include <fmt/format.h>

#include <cmath>

#include "data/SkillVocabulary.h"
#include "platform/DecimalText.h"

namespace orb::tablecheck {

std::string Quoted(std::string_view text) { return fmt::format("\"{}\"", text); }

std::string PartCount(size_t n) { return n == 1 ? "1 part" : fmt::format("{} parts", n); }

std::optional<double> DecimalValue(std::string_view text) {
  if (!vocab::IsDecimalNumber(text)) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);  // the reader takes no plus sign
  double value = 0;
  if (!decimal::Parse(text.data(), text.data() + text.size(), value)) {
    const size_t exponent = text.find_first_of("eE");
    const bool tiny = exponent != std::string_view::npos && exponent + 1 < text.size() && text[exponent + 1] == '-';
    value = tiny ? 0 : (text.front() == '-' ? -HUGE_VAL : HUGE_VAL);
  }
  return value;
}

}  // namespace orb::tablecheck
