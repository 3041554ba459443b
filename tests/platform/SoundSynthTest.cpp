/*
 * Feeds short score texts to the synthesiser and checks the PCM that comes back: its length,
 * pitch, peak and exact samples, or the error raised for a malformed score. Most tests go through
 * Synth, which fixes the rate and source name, and append a track to the plain instrument in
 * kSine. The last tests load the game's own sound folder and compare each clip with the length
 * worked out from its score text alone.
 */
#include "platform/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "BuildInfo.h"
#include "platform/AssetReader.h"

namespace orb {
namespace {

constexpr int kRate = 44100;

// BadDefinitionsNameTheirLine expects "test.snd" at the front of each error message, so the name
// must change in both places.
PcmClip Synth(const std::string& text) { return SynthesiseSound(text, "test.snd", kRate); }

int Peak(const PcmClip& clip) {
  int peak = 0;
  // Widened to int first, so -32768 has the magnitude 32768, which int16_t could not hold.
  for (int16_t s : clip.samples) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

// Upward zero crossings per second over the middle of the clip, away from attack and release.
double MeasuredHz(const PcmClip& clip) {
  // Four steps at 0.5 s make a 2 s note, so this window is about 1 s long and a miscount of one
  // crossing shifts the result by about 1 Hz.
  const size_t from = clip.samples.size() / 4;
  const size_t to = clip.samples.size() * 3 / 4;
  int crossings = 0;
  // Zero counts as non-negative, so silence has no crossings. Starting at from + 1 keeps the
  // earlier sample of the pair inside the window.
  for (size_t i = from + 1; i < to; ++i) crossings += clip.samples[i - 1] < 0 && clip.samples[i] >= 0;
  return crossings * double(kRate) / double(to - from);
}

// Ends in a newline so that a track line, or another osc line, can be appended directly. Tracks
// must name the instrument "tone".
const char* kSine = "instrument tone\nosc sine env=0.01,0.01,1,0.01\n";

struct BadDefinition {
  const char* text;
  // Counted from 1, with blank and comment lines included.
  int line;
  const char* fragment;
};

TEST(SoundSynthTest, BadDefinitionsNameTheirLine) {
  const BadDefinition cases[] = {
      {"instrument a\nosc sinus\ntrack a\n| C4", 2, "unknown wave 'sinus'"},
      {"instrument a\nosc sine gian=2\ntrack a\n| C4", 2, "unknown osc setting 'gian'"},
      {"instrument a\nosc sine gain=9\ntrack a\n| C4", 2, "gain must be between"},
      {"instrument a\nosc sine env=0.1,0.2,0.3\ntrack a\n| C4", 2, "env takes"},
      {"instrument a\nosc sine bend=-12\ntrack a\n| C4", 2, "semitones@seconds"},
      {"instrument a\nosc sine lowpass=900>300\ntrack a\n| C4", 2, "from>to@seconds"},
      {"osc sine", 1, "belongs under an instrument"},
      {"instrument a\n\n\ntrack a\n| C4", 1, "instrument 'a' has no osc lines"},
      {"instrument a\nosc sine\ninstrument a\nosc sine", 3, "defined twice"},
      {"instrument a\nosc sine\ntrack b\n| C4", 3, "unknown instrument 'b'"},
      {"instrument a\nosc sine\ntrack a\n\n| C4 E4\n| H4", 6, "'H4' is not a note"},
      {"instrument a\nosc sine\ntrack a\n| C9", 4, "'C9' is not a note"},
      {"instrument a\nosc sine\ntrack a\n| - C4", 4, "no note is sounding"},
      {"instrument a\nosc sine\ntrack a\n| [C4 E4\n| G4", 4, "never closed"},
      {"instrument a\nosc sine\ntrack a\n| C4 ]x2", 4, "without a '['"},
      {"instrument a\nosc sine\ntrack a\n| [C4]", 4, "]xN"},
      {"instrument a\nosc sine\ntrack a\n| [C4]x0", 4, "repeat count must be between"},
      {"instrument a\nosc sine\ntrack a\n| C4*abc", 4, "length: 'abc' is not a number"},
      {"instrument a\nosc sine\ntrack a\n| .!", 4, "takes no accent"},
      {"instrument a\nosc sine\ntrack a step=0\n| C4", 3, "step must be between"},
      {"instrument a\nosc sine\ntrack a\n\ntrack a\n| C4", 3, "needs | note lines"},
      {"| C4", 1, "belongs under a track"},
      {"instrument a\nosc sine\ntrack a\n| C4\ntempo 90", 5, "before the first track"},
      {"tempo fast", 1, "'fast' is not a number"},
      {"tempo 1000", 1, "tempo must be between"},
      {"loop please", 1, "write it as: loop"},
      {"volume 3", 1, "unknown line 'volume'"},
      {"# only a comment\ninstrument a\nosc sine", 3, "no track line"},
      {"loop\ninstrument a\nosc sine\ntrack a\n| C4 E4\ntrack a\n| C4", 6, "lasts as long as the first"},
      {"instrument a\nosc sine\ntrack a\n| [[[[C4]x64]x64]x64]x64", 4, "too long"},
      {"tempo 400\nloop\ninstrument a\nosc sine\ntrack a step=0.0001\n| C4*0.01", 5, "a loop lasts at least"},
      {"tempo 20\ninstrument a\nosc sine\ntrack a step=256\n| C4*256", 4, "a sound lasts at most 600 seconds"},
      {"instrument a\nosc sine\ntrack a\n| C4\ntrack a step=0.1s\n| [C4*100]x64", 5, "at most 600"},
      {"instrument a\nosc sine\nosc sine\nosc sine\ntrack a step=1s\n| [C4+E4+G4+B4*99]x6", 5, "holds at most"},
  };
  for (const BadDefinition& bad : cases) {
    SCOPED_TRACE(bad.text);
    try {
      // A definition that is wrongly accepted is recorded without ending the loop, so the
      // remaining cases still run.
      Synth(bad.text);
      ADD_FAILURE() << "accepted";
    } catch (const SoundDefinitionError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.rfind("test.snd:" + std::to_string(bad.line) + ": ", 0), 0u) << message;
      EXPECT_NE(message.find(bad.fragment), std::string::npos) << message;
    }
  }
}

// Two runs in one process catch state carried over between calls; the pinned hash catches a result
// that differs between builds.
TEST(SoundSynthTest, SameDefinitionGivesSameSamples) {
  const std::string noisy =
      "instrument drum\nosc noise env=0.001,0.2 lowpass=5000>300@0.2\nosc square freq=90 bend=-12@0.1 env=0.001,0.2\n"
      "track drum step=1/4 echo=1/4,0.3\n| x X x? x\n";
  const PcmClip first = Synth(noisy);
  EXPECT_EQ(first.samples, Synth(noisy).samples);
  // Pinned so a platform whose arithmetic differs shows up here rather than as a changed sound.
  uint32_t hash = 2166136261u;
  // FNV-1a, fed 16 bits at a time. The cast keeps a negative sample from filling the upper half
  // with sign bits: -1 enters as 0xFFFF. An intended change to the synthesis also changes the
  // hash, and the pinned value has to follow.
  for (int16_t s : first.samples) hash = (hash ^ static_cast<uint16_t>(s)) * 16777619u;
  EXPECT_EQ(hash, 2492819534u) << "samples " << first.samples.size();
}

TEST(SoundSynthTest, NotesSoundAtTheirPitch) {
  const struct {
    const char* notes;
    double hz;
  } cases[] = {
      {"A4*4", 440.0}, {"C4*4", 261.63}, {"F#3*4", 185.00}, {"Bb2*4", 116.54}, {"C6*4", 1046.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notes);
    // One percent is well under a semitone, which is about six percent, so a neighbouring note
    // fails.
    EXPECT_NEAR(MeasuredHz(Synth(std::string(kSine) + "track tone\n| " + c.notes)), c.hz, c.hz * 0.01);
  }
  // Twelve semitones down halves 440 Hz to 220 Hz.
  EXPECT_NEAR(MeasuredHz(Synth(std::string(kSine) + "track tone transpose=-12\n| A4*4")), 220.0, 2.2);
  // The extra osc line joins the instrument in kSine. At full gain its octave would add crossings,
  // so staying at 440 shows that gain=0 silences it.
  EXPECT_NEAR(MeasuredHz(Synth(std::string(kSine) + "osc sine ratio=2 gain=0\ntrack tone\n| A4*4")), 440.0, 4.4);
  // A fixed freq overrides the note: C7 still sounds at 100 Hz.
  EXPECT_NEAR(MeasuredHz(Synth("instrument d\nosc sine freq=100 env=0.01,0.01,1,0.01\ntrack d\n| C7*4")), 100, 1);
}

TEST(SoundSynthTest, LoopLastsExactlyItsStepsAtTheTempo) {
  const struct {
    const char* head;
    const char* notes;
    // Steps times step length, with no release added. In the second case [C4 .]x3 gives six steps
    // and C4*2 two more; eight half beats at tempo 90 last 2.667 s, or 117600 samples.
    size_t samples;
  } cases[] = {
      {"tempo 120\nloop\n", "track tone\n| C4 E4 G4 -", size_t(2.0 * kRate)},
      {"tempo 90\nloop\n", "track tone step=1/2\n| [C4 .]x3 C4*2", size_t(8 * 0.5 * 60.0 / 90 * kRate + 0.5)},
      {"loop\n", "track tone step=0.25s\n| C4 C4 .*2", size_t(kRate)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notes);
    EXPECT_EQ(Synth(std::string(c.head) + kSine + c.notes).samples.size(), c.samples);
  }
}

TEST(SoundSynthTest, EffectEndsWhenItsLastSoundDies) {
  // One second of tempo-120 steps plus a 0.3 s release.
  const PcmClip clip = Synth("instrument a\nosc triangle env=0.01,0.05,0.8,0.3\ntrack a\n| C4 -");
  // Without a loop line the clip runs on past its last step to hold the release.
  EXPECT_NEAR(clip.Seconds(), 1.3, 0.02);
}

// Whole sample vectors are compared, so timing, pitch and level must all match. Inner groups
// unroll first: [[C4]x2 D4]x2 becomes C4 C4 D4 twice. In C4+E4*2 the length covers the whole
// chord.
TEST(SoundSynthTest, ShorthandsSoundLikeWhatTheyStandFor) {
  const struct {
    const char* shorthand;
    const char* longhand;
  } cases[] = {
      {"[C4 E4]x2 G4", "C4 E4 C4 E4 G4"},
      {"[[C4]x2 D4]x2", "C4 C4 D4 C4 C4 D4"},
      {"C4 - - .", "C4*3 ."},
      {"| C4 | E4 |", "C4 E4"},
      {"C4+E4*2", "C4+E4 -"},
      {"[C4 [E4]x2]x2", "C4 E4 E4 C4 E4 E4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shorthand);
    EXPECT_EQ(Synth(std::string(kSine) + "track tone\n| " + c.shorthand).samples,
              Synth(std::string(kSine) + "track tone\n| " + c.longhand).samples);
  }
}

TEST(SoundSynthTest, LoopTailWrapsOntoTheStart) {
  // The only note starts in the last step and releases for a second past the end of the loop.
  const PcmClip clip = Synth("loop\ninstrument a\nosc sine env=0.01,0.01,1,1\ntrack a\n| .*3 A4");
  // The release must not lengthen the loop: four steps stay at 2 s. An assertion, because the loop
  // below indexes into the samples.
  ASSERT_EQ(clip.samples.size(), size_t(2 * kRate));
  int startPeak = 0;
  // The first three steps are rests, so sound in this first tenth of a second can only be the
  // wrapped release.
  for (size_t i = 0; i < size_t(kRate / 10); ++i) startPeak = std::max(startPeak, std::abs(int(clip.samples[i])));
  EXPECT_GT(startPeak, 3000);
}

TEST(SoundSynthTest, PeakFollowsThePeakLine) {
  // Without a peak line the loudest sample sits 1 dB below full scale, about 29204; at -6 dB it is
  // about 16422.
  EXPECT_NEAR(Peak(Synth(std::string(kSine) + "track tone\n| C4")), 32767 * std::pow(10, -1 / 20.0), 2);
  EXPECT_NEAR(Peak(Synth(std::string("peak -6\n") + kSine + "track tone\n| C4")), 32767 * std::pow(10, -6 / 20.0), 2);
  // A clip of rests has a peak of zero, so there is no level to scale up from and every sample
  // must stay zero.
  const PcmClip rests = Synth(std::string(kSine) + "track tone\n| .*4");
  EXPECT_TRUE(std::all_of(rests.samples.begin(), rests.samples.end(), [](int16_t s) { return s == 0; }));
}

TEST(SoundSynthTest, GameSoundsAllSynthesise) {
  const auto clips = LoadSoundFolder(std::string(build::kAssetDir) + "/sounds");
  const char* names[] = {"BGM0",       "BGM1",        "BGM2",          "SE_BulletHit", "SE_BulletS",
                         "SE_Button",  "SE_EnemyDie", "SE_GameOver",   "SE_HPUp",      "SE_LevelUp",
                         "SE_PlayerHurt", "SE_Victory", "SE_Wrong"};
  // Checks that the expected names exist; the loop below then covers every clip in the folder,
  // listed here or not.
  for (const char* name : names) EXPECT_TRUE(clips.count(name)) << name;
  const AssetReader assets(build::kAssetDir);
  for (const auto& [name, clip] : clips) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(clip);
    // The length checks below divide by kRate, so they hold only if the folder was loaded at this
    // rate.
    EXPECT_EQ(clip->sampleRate, kRate);
    // The silent face keeps time with lengths read from the score alone: a loop's exactly, an effect's with the
    // near-silent tail (echoes dying away) that synthesis trims.
    const double scored = SoundLengthSeconds(assets.Read("sounds/" + name + ".snd"), name, kRate);
    // The BGM prefix is what marks a clip as a loop in this test.
    if (name.rfind("BGM", 0) == 0)
      EXPECT_DOUBLE_EQ(scored, static_cast<double>(clip->samples.size()) / kRate);
    else
      EXPECT_NEAR(scored, clip->Seconds(), 0.5) << "trimmed " << scored - clip->Seconds() << " s";
    // Trimming can only shorten a clip, so the scored length is never the smaller one; 1e-6
    // absorbs rounding.
    EXPECT_GE(scored + 1e-6, clip->Seconds());
    const int peak = Peak(*clip);
    EXPECT_GT(peak, 32767 / 10);  // not silent
    EXPECT_LT(peak, 32767);       // never at full scale
    if (name.rfind("BGM", 0) == 0) {
      EXPECT_GE(clip->Seconds(), 16.0f);
      EXPECT_LE(clip->Seconds(), 30.0f);
      // A clean loop: the jump from the last sample back to the first is no bigger than a step inside the clip.
      int largestStep = 0;
      for (size_t i = 1; i < clip->samples.size(); ++i) {
        // Both samples promote to int, so a jump of up to 65535 does not overflow.
        largestStep = std::max(largestStep, std::abs(clip->samples[i] - clip->samples[i - 1]));
      }
      EXPECT_LE(std::abs(clip->samples.front() - clip->samples.back()), largestStep);
    } else {
      EXPECT_LT(clip->Seconds(), 4.0f);
    }
  }
}

TEST(SoundSynthTest, MissingFolderIsAnError) {
  // A folder that cannot be read raises the same exception type as a malformed score, so one
  // handler covers both.
  EXPECT_THROW(LoadSoundFolder("/nonexistent/sounds"), SoundDefinitionError);
}

}  // namespace
}  // namespace orb
