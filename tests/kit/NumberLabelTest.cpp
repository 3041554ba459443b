// A label refreshed from numbers makes its text only when they change, and never shows a stale one.
#include <string>

#include "kit/NumberLabel.h"
#include "platform/Label.h"
#include "support/TestEngine.h"

namespace orb::test {
namespace {

using NumberLabelTest = EngineTest;

TEST_F(NumberLabelTest, TextIsMadeWhenANumberChangesOrTheLabelWasWrittenElsewhere) {
  SceneObject& o = world().Create("text");
  Label& label = o.Add<Label>();
  NumberLabel shown;
  int made = 0;
  const auto show = [&](double value) {
    shown.Show(o.Ref(), {value}, [&] {
      ++made;
      return std::to_string(made);
    });
  };
  show(5);
  show(5);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(label.text, "1");
  show(0.0);
  show(-0.0);  // written apart from 0
  EXPECT_EQ(made, 3);
  label.text = "elsewhere";
  show(-0.0);
  EXPECT_EQ(label.text, "4");
  shown.Show(ObjectRef(), {1}, [] { return std::string("none"); });  // a label that is gone is skipped
  EXPECT_EQ(made, 4);
}

}  // namespace
}  // namespace orb::test
