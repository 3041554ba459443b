// A battle backdrop drawn with or without its cell grid, as the grid setting says.
#pragma once

#include <array>
#include <string>

#include "platform/Component.h"

namespace orb {

class BasicBG : public Component {
 public:
  BasicBG(std::string plain, std::string grid) : img{std::move(plain), std::move(grid)} {}
  std::array<std::string, 2> img;  // 0 without grid, 1 with grid
  void OnEnable() override { RefreshBasicBG(); }
  void RefreshBasicBG();
};

}  // namespace orb
