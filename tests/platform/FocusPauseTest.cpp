// Losing the window's focus pauses the game on its own: game time and sound stop, and whatever had paused the
// game before (a window's time scale) is exactly as it was when the focus comes back.
#include <gtest/gtest.h>

#include "platform/headless/NullMixer.h"
#include "support/TestEngine.h"

namespace orb::test {
namespace {

class FocusPauseTest : public EngineTest {
 protected:
  void Focus(bool on) {
    t.engine.QueueEvent({on ? InputEvent::Kind::FocusGained : InputEvent::Kind::FocusLost, {}, {}});
    t.Frames(1);
  }
  NullMixer& mixer() { return static_cast<NullMixer&>(t.engine.GetMixer()); }
};

TEST_F(FocusPauseTest, TimeAndSoundStopWhileAwayAndTheTimeScaleIsKept) {
  for (float scale : {1.0f, 0.0f}) {
    t.engine.GetTime().timeScale = scale;
    t.engine.GetTime().speed = 1.5f;
    Focus(false);
    const double game = t.engine.GetTime().time, real = t.engine.GetTime().unscaledTime;
    t.Frames(30);
    EXPECT_TRUE(t.engine.IsFocusPaused());
    EXPECT_TRUE(mixer().Paused());
    EXPECT_EQ(t.engine.GetTime().time, game);
    EXPECT_EQ(t.engine.GetTime().unscaledTime, real);
    Focus(true);
    EXPECT_FALSE(mixer().Paused());
    EXPECT_FLOAT_EQ(t.engine.GetTime().timeScale, scale);
    t.Frames(60);
    EXPECT_NEAR(t.engine.GetTime().time - game, scale * 1.5 * 61 / 60, 1e-4);
  }
}

}  // namespace
}  // namespace orb::test
