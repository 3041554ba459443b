// Cutting a text at every separator into the pieces between them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orb {

// Every separator gives one more piece: an empty text is one empty piece, and a trailing separator ends in an
// empty one, so a list written with an empty entry reads back with it.
inline std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
    pieces.push_back(text.substr(0, at));
  pieces.push_back(text);
  return pieces;
}

inline std::vector<std::string> SplitText(std::string_view text, char separator) {
  const std::vector<std::string_view> pieces = SplitViews(text, separator);
  return {pieces.begin(), pieces.end()};
}

}  // namespace orb
