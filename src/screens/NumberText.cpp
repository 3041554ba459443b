#include "screens/NumberText.h"

#include <charconv>

namespace orb {

std::string NumberText(int value) { return std::to_string(value); }

std::string NumberText(float value) {
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace orb
