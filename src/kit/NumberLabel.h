// A label refreshed every frame from a few numbers: its text is made again only when one of them changed.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "kit/LabelText.h"
#include "platform/ObjectRef.h"

namespace orb {

class NumberLabel {
 public:
  using Numbers = std::array<double, 3>;

  // Writes make() into the label unless it still shows the text made for these numbers. Numbers are compared bit
  // for bit, so -0 and 0 (written apart) count as a change; a label written by anything else is written again.
  template <class Make>
  void Show(const ObjectRef& ref, const Numbers& numbers, Make make) {
    Label* label = ref ? ref->Get<Label>() : nullptr;
    if (!label) return;
    const Bits bits = BitsOf(numbers);
    if (made_ && bits == shown_ && label->text == text_) return;
    text_ = make();
    label->text = text_;
    shown_ = bits;
    made_ = true;
  }

 private:
  using Bits = std::array<uint64_t, 3>;
  // memcpy rather than std::bit_cast, which the browser build's library does not have.
  static Bits BitsOf(const Numbers& n) {
    static_assert(sizeof(Bits) == sizeof(Numbers));
    Bits bits;
    std::memcpy(bits.data(), n.data(), sizeof bits);
    return bits;
  }
  Bits shown_{};
  std::string text_;
  bool made_ = false;
};

}  // namespace orb
