// Text colours made readable on a panel: the colours the game's texts carry, moved only as far as they must.
#include <gtest/gtest.h>

#include "content/UiParts.h"
#include "platform/TextContrast.h"

namespace orb {
namespace {

TEST(TextContrastTest, EveryColourOfTheTextsReadsOnTheWindowPanel) {
  EXPECT_NEAR(ContrastRatio(Color::Hex("#000000"), Color::Hex("#FFFFFF")), 21, 0.01);
  EXPECT_LT(ContrastRatio(Color::Hex("#633710"), kPanelLightest), 2) << "the boss ability line as authored";
  // The boss forms' ability line, the skills' highlights and warnings, the quality colours, the panels' own texts.
  for (const char* hex : {"#633710", "#DE5C00", "#840004", "#076607", "#008208", "#0078CF", "#FFF3D6", "#FFD45A"}) {
    SCOPED_TRACE(hex);
    const Color authored = Color::Hex(hex);
    const Color shown = ReadableOn(authored, kPanelLightest);
    EXPECT_GE(ContrastRatio(shown, kPanelLightest), 4.5f);
    if (ContrastRatio(authored, kPanelLightest) < 4.5f) {
      EXPECT_LT(ContrastRatio(shown, kPanelLightest), 4.6f) << "moved no further than it takes";
    }
  }
  const Color light = Color::Hex("#FFF3D6");
  EXPECT_EQ(ReadableOn(light, kPanelLightest), light) << "a colour that reads already is kept";
  const Color onPaper = ReadableOn(Color::Hex("#FFD45A"), Color::Hex("#F4E8CC"));
  EXPECT_GE(ContrastRatio(onPaper, Color::Hex("#F4E8CC")), 4.5f) << "on a light panel colours darken";
}

}  // namespace
}  // namespace orb
