/*
 * Turns the text of a sound definition into a SoundScore and throws at the first fault.
 * ParseSoundScore runs a ScoreParser, which splits the text into lines and words and picks a
 * handler by the first word of each line. Instruments gain a layer with each osc line, while a
 * track's note words only collect until the block closes; then repeats are expanded and the steps
 * become timed notes. Fail reports whatever line_ holds, so code that runs after the reading has
 * moved on must first point line_ at the line it judges. Checks that need the whole score come
 * last: some track exists, loop tracks match in length, and the result is small enough to render.
 */
#include "platform/SoundParser.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <string_view>

#include "platform/DecimalText.h"
#include "platform/SoundMath.h"
#include "platform/SoundSynth.h"
#include "platform/SoundVoice.h"
#include "platform/TextSplit.h"

namespace orb {

namespace {

// A repeat group may not blow a small file up into something that takes seconds to render.
constexpr size_t kMaxStepsPerTrack = 20000;
// Unmarked steps stay below full velocity so that an accent has room to stand out; ParseStep picks
// among these three.
constexpr float kPlainVelocity = 0.8f;
constexpr float kAccentVelocity = 1.0f;
constexpr float kGhostVelocity = 0.5f;

// A step and the line it was written on, kept together because steps are parsed only once their
// track is complete, when line_ has moved on.
struct Word {
  std::string text;
  int line = 0;
};

// Carriage returns count as blanks, so files with Windows line ends read the same. "C4 C#4 # hold"
// gives C4 and C#4. No word in the result is empty, which lets callers use front() freely.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    // Reached when only blanks were left; without it, trailing blanks would add an empty word.
    if (end == i) break;
    // '#' opens a comment only at the start of a word, so C#4 stays a note.
    if (line[i] == '#') break;
    words.emplace_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

// The number must fill the whole text, so "3x" is refused rather than read as 3.
std::optional<double> ToDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const char* end = decimal::Parse(text.data(), text.data() + text.size(), value);
  // NaN has to be stopped here: it compares false with both bounds in Number and would pass as
  // being in range.
  if (!end || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// "0.5", "-3" or a fraction such as "3/4".
std::optional<double> ToNumber(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return ToDecimal(text);
  const auto top = ToDecimal(text.substr(0, slash));
  const auto bottom = ToDecimal(text.substr(slash + 1));
  // A zero divisor is refused here; a quotient that overflows becomes infinite and falls to the
  // range check in Number.
  if (!top || !bottom || *bottom == 0) return std::nullopt;
  return *top / *bottom;
}

// Semitone of a letter within its octave, C = 0.
std::optional<int> LetterSemitone(char letter) {
  // Only capitals name notes, which leaves the small b free to mean a flat.
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return std::nullopt;
  }
}

// "C4", "F#3", "Bb2" → semitones from A4; the pitch-less hit "x" sounds as A4.
std::optional<int> NoteSemitonesFromA4(std::string_view text) {
  // Tested before the length check, which would refuse a single character. Both spellings share a
  // pitch; ParseStep makes the capital louder.
  if (text == "x" || text == "X") return 0;
  if (text.size() < 2) return std::nullopt;
  const auto letter = LetterSemitone(text[0]);
  if (!letter) return std::nullopt;
  int semitone = *letter;
  size_t at = 1;
  if (text[at] == '#') ++semitone, ++at;
  else if (text[at] == 'b') --semitone, ++at;
  // For "C#" the index is already at the end of the text, so the length comparison must come first
  // to keep text[at] from reading past it. It also demands exactly one octave digit, as the last
  // character.
  if (at + 1 != text.size() || text[at] < '0' || text[at] > '8') return std::nullopt;
  const int octave = text[at] - '0';
  // A is semitone 9 of its octave, so A4 gives 0, C4 gives -9 and Bb2 gives -24 + 10 - 9 = -23.
  // Cb4 gives -10, the same as B3.
  return (octave - 4) * 12 + semitone - 9;
}

// Limits on what one definition may ask the renderer for; times are independent of the sample rate.
constexpr double kMaxClipSeconds = 600;
// Summed over the notes and layers of all tracks together, with repeated notes counted each time.
constexpr double kMaxVoiceSeconds = 2400;
// Longer than a sample at every supported rate, so a loop always folds onto at least one sample.
constexpr double kShortestLoopSeconds = 0.001;
// SoundVoice measures itself in samples, so the length check needs a rate; with a fixed one, a
// definition passes or fails alike whatever rate it is rendered at.
constexpr int kReferenceRate = 44100;

// Good for one Parse only: the fields keep their state between lines, and the finished score is
// moved out at the end.
class ScoreParser {
 public:
  explicit ScoreParser(const std::string& source) : source_(source) {}

  SoundScore Parse(const std::string& text) {
    size_t start = 0;
    int line = 0;
    while (start <= text.size()) {
      const size_t end = std::min(text.find('\n', start), text.size());
      line_ = ++line;
      ParseLine(SplitWords(std::string_view(text).substr(start, end - start)));
      start = end + 1;
    }
    // No later keyword closes the last block. Until this runs, the last track has no notes and no
    // end time for the checks below to read.
    CloseBlock();
    line_ = line;
    // Must precede the loop check, which compares every track with tracks[0].
    if (score_.tracks.empty()) Fail("nothing to play: the definition has no track line");
    if (score_.loop) CheckLoopTracksAlign();
    CheckRenderable();
    return std::move(score_);
  }

 private:
  // The block that following lines may add to: osc lines need Instrument, note lines need Track.
  enum class Block { None, Instrument, Track };

  // Values needed only while the notes are laid out; their effect ends up in each note's time and
  // frequency, so ScoreTrack does not carry them.
  struct TrackSettings {
    double stepSeconds = 0;
    double transpose = 0;
  };

  // Callers count on this not returning: right after a failed check they dereference the optional
  // it guarded.
  [[noreturn]] void Fail(const std::string& message) const {
    throw SoundDefinitionError(fmt::format("{}:{}: {}", source_, line_, message));
  }

  // Both bounds are inclusive, and the message quotes the text as written, so a fraction appears
  // as a fraction.
  double Number(std::string_view text, std::string_view what, double low, double high) const {
    const auto value = ToNumber(text);
    if (!value) Fail(fmt::format("{}: '{}' is not a number", what, text));
    if (*value < low || *value > high) Fail(fmt::format("{} must be between {} and {}, not {}", what, low, high, text));
    return *value;
  }

  float Float(std::string_view text, std::string_view what, double low, double high) const {
    return static_cast<float>(Number(text, what, low, high));
  }

  // A length in beats of the tempo, or in seconds with an "s" after the number.
  double Duration(std::string_view text, std::string_view what) const {
    if (!text.empty() && text.back() == 's') return Number(text.substr(0, text.size() - 1), what, 0.0001, 60);
    // The limits apply to beats, before the conversion. At tempo 120, "1/2" becomes 0.5 * 60 / 120
    // = 0.25 seconds.
    return Number(text, what, 0.0001, 256) * 60.0 / score_.tempo;
  }

  std::vector<std::string> List(const std::string& text, std::string_view what, size_t least, size_t most) const {
    auto parts = SplitText(text, ',');
    if (parts.size() < least || parts.size() > most) {
      Fail(least == most ? fmt::format("{} takes {} values separated by commas", what, least)
                         : fmt::format("{} takes {} to {} values separated by commas", what, least, most));
    }
    return parts;
  }

  void ParseLine(const std::vector<std::string>& words) {
    if (words.empty()) return;
    const std::string& keyword = words[0];
    if (keyword.front() == '|') return ParseNoteLine(words);
    if (keyword == "osc") return ParseOsc(words);
    // Note and osc lines continue the open block, so they are handled above; any other keyword
    // ends it. An osc line after a tempo line therefore has no instrument to join. Faults in the
    // finished block are reported before this line is looked at.
    CloseBlock();
    if (keyword == "tempo") return ParseTempo(words);
    if (keyword == "loop") return ParseLoop(words);
    if (keyword == "peak") return ParsePeak(words);
    if (keyword == "instrument") return ParseInstrument(words);
    if (keyword == "track") return ParseTrack(words);
    Fail(fmt::format("unknown line '{}' (expected tempo, loop, peak, instrument, osc, track or a | note line)",
                     keyword));
  }

  // The count leaves out the keyword itself.
  void ExpectArguments(const std::vector<std::string>& words, size_t count, std::string_view usage) const {
    if (words.size() != count + 1) Fail(fmt::format("write it as: {}", usage));
  }

  void ParseTempo(const std::vector<std::string>& words) {
    ExpectArguments(words, 1, "tempo <beats per minute>");
    // Durations are turned into seconds as soon as they are read, so a later tempo would leave
    // earlier tracks at the old speed. Instruments may come first, since their times are in
    // seconds already.
    if (!score_.tracks.empty()) Fail("tempo must come before the first track");
    score_.tempo = Number(words[1], "tempo", 20, 400);
  }

  void ParseLoop(const std::vector<std::string>& words) {
    ExpectArguments(words, 0, "loop");
    score_.loop = true;
  }

  void ParsePeak(const std::vector<std::string>& words) {
    ExpectArguments(words, 1, "peak <dBFS>");
    score_.peakDb = Float(words[1], "peak", -30, 0);
  }

  void ParseInstrument(const std::vector<std::string>& words) {
    ExpectArguments(words, 1, "instrument <name>");
    if (FindInstrument(words[1])) Fail(fmt::format("instrument '{}' is defined twice", words[1]));
    // Added without layers; the osc lines below append to the last instrument, and CloseBlock
    // refuses it if none came.
    score_.instruments.push_back({words[1], {}});
    block_ = Block::Instrument;
    blockLine_ = line_;
  }

  // Gives an index, not a pointer: the vector may move its elements when another instrument is
  // added, and ScoreTrack stores the index.
  std::optional<int> FindInstrument(const std::string& name) const {
    for (size_t i = 0; i < score_.instruments.size(); ++i) {
      if (score_.instruments[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
  }

  static std::optional<Waveform> ToWaveform(std::string_view name) {
    if (name == "sine") return Waveform::Sine;
    if (name == "square") return Waveform::Square;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "saw") return Waveform::Saw;
    if (name == "noise") return Waveform::Noise;
    return std::nullopt;
  }

  void ParseOsc(const std::vector<std::string>& words) {
    if (block_ != Block::Instrument) Fail("an osc line belongs under an instrument line");
    if (words.size() < 2) Fail("write it as: osc <sine|square|triangle|saw|noise> [setting=value ...]");
    const auto wave = ToWaveform(words[1]);
    if (!wave) Fail(fmt::format("unknown wave '{}' (sine, square, triangle, saw or noise)", words[1]));
    SynthLayer layer;
    layer.wave = *wave;
    // Settings apply from left to right over the SynthLayer defaults, so a repeated setting keeps
    // its last value.
    for (size_t i = 2; i < words.size(); ++i) ApplyLayerSetting(layer, words[i]);
    score_.instruments.back().layers.push_back(layer);
  }

  std::pair<std::string, std::string> Setting(const std::string& word) const {
    const size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0) Fail(fmt::format("'{}' is not a setting=value pair", word));
    return {word.substr(0, equals), word.substr(equals + 1)};
  }

  // The lower limits for freq and lowpass lie above 0 because 0 in those fields means the feature
  // is off.
  void ApplyLayerSetting(SynthLayer& layer, const std::string& word) const {
    const auto [key, value] = Setting(word);
    if (key == "gain") layer.gain = Float(value, "gain", 0, 4);
    else if (key == "ratio") layer.ratio = Float(value, "ratio", 0.01, 32);
    else if (key == "cents") layer.cents = Float(value, "cents", -2400, 2400);
    else if (key == "freq") layer.fixedHz = Float(value, "freq", 1, 20000);
    else if (key == "duty") layer.duty = Float(value, "duty", 0.05, 0.95);
    else if (key == "delay") layer.delaySeconds = Float(value, "delay", 0, 30);
    else if (key == "highpass") layer.highpassHz = Float(value, "highpass", 10, 20000);
    else if (key == "env") layer.envelope = ParseEnvelope(value);
    else if (key == "bend") ParseBend(layer, value);
    else if (key == "vibrato") ParseVibrato(layer, value);
    else if (key == "lowpass") layer.lowpass = ParseCutoff(value);
    else Fail(fmt::format("unknown osc setting '{}' (gain, ratio, cents, freq, duty, delay, env, bend, vibrato, "
                          "lowpass or highpass)", key));
  }

  Envelope ParseEnvelope(const std::string& value) const {
    const auto parts = List(value, "env", 2, 4);
    // List allows 2 to 4 values, so the meaningless middle count is refused here.
    if (parts.size() == 3) Fail("env takes attack,decay or attack,decay,sustain,release");
    Envelope envelope;
    envelope.attack = Float(parts[0], "attack", 0, 30);
    envelope.decay = Float(parts[1], "decay", 0, 30);
    // The short form sets sustain to 0, which makes the envelope a one-shot: "0.01,0.3" sounds for
    // 0.31 seconds whatever the note's length.
    envelope.sustain = parts.size() == 4 ? Float(parts[2], "sustain", 0, 1) : 0.0f;
    envelope.release = parts.size() == 4 ? Float(parts[3], "release", 0, 30) : 0.0f;
    return envelope;
  }

  // "semitones@seconds"
  void ParseBend(SynthLayer& layer, const std::string& value) const {
    const auto parts = SplitText(value, '@');
    if (parts.size() != 2) Fail("bend is written semitones@seconds, as in bend=-12@0.2");
    layer.bendSemitones = Float(parts[0], "bend", -96, 96);
    layer.bendSeconds = Float(parts[1], "bend time", 0.001, 30);
  }

  void ParseVibrato(SynthLayer& layer, const std::string& value) const {
    const auto parts = List(value, "vibrato", 2, 2);
    layer.vibratoHz = Float(parts[0], "vibrato rate", 0.1, 40);
    layer.vibratoCents = Float(parts[1], "vibrato depth", 0, 1200);
  }

  // "2000", or a sweep "6000>400@0.3".
  CutoffSweep ParseCutoff(const std::string& value) const {
    const auto range = SplitText(value, '>');
    if (range.size() > 2) Fail("lowpass is written hz or from>to@seconds");
    CutoffSweep sweep;
    sweep.from = Float(range[0], "lowpass", 20, 20000);
    sweep.to = sweep.from;
    if (range.size() == 2) {
      const auto target = SplitText(range[1], '@');
      if (target.size() != 2) Fail("a lowpass sweep is written from>to@seconds, as in lowpass=6000>400@0.3");
      sweep.to = Float(target[0], "lowpass", 20, 20000);
      sweep.seconds = Float(target[1], "lowpass sweep time", 0.001, 30);
    }
    return sweep;
  }

  void ParseTrack(const std::vector<std::string>& words) {
    if (words.size() < 2) Fail("write it as: track <instrument> [setting=value ...]");
    const auto instrument = FindInstrument(words[1]);
    if (!instrument) Fail(fmt::format("unknown instrument '{}'; define it above the track", words[1]));
    ScoreTrack track;
    track.instrument = *instrument;
    // Reset for each track, before its own settings are read, so nothing carries over from the
    // track above. The default step is one beat, 0.5 seconds at tempo 120.
    settings_ = TrackSettings{Duration("1", "step"), 0};
    for (size_t i = 2; i < words.size(); ++i) ApplyTrackSetting(track, words[i]);
    score_.tracks.push_back(track);
    // Kept parallel to score_.tracks; the final checks use one index for both.
    trackLines_.push_back(line_);
    // Expanding the repeats leaves these words in place, so without this the previous track's
    // steps would play again here.
    pendingSteps_.clear();
    block_ = Block::Track;
    blockLine_ = line_;
  }

  void ApplyTrackSetting(ScoreTrack& track, const std::string& word) {
    const auto [key, value] = Setting(word);
    if (key == "step") settings_.stepSeconds = Duration(value, "step");
    else if (key == "gain") track.gain = Float(value, "gain", 0, 4);
    else if (key == "transpose") settings_.transpose = Number(value, "transpose", -48, 48);
    else if (key == "echo") {
      // The echo time follows the same rules as a step: beats, or seconds with an "s". The amount
      // stays below 1, so each repeat is quieter than the one before.
      const auto parts = List(value, "echo", 2, 2);
      track.echoSeconds = Duration(parts[0], "echo time");
      track.echoAmount = Float(parts[1], "echo amount", 0, 0.9);
    } else {
      Fail(fmt::format("unknown track setting '{}' (step, gain, transpose or echo)", key));
    }
  }

  void ParseNoteLine(const std::vector<std::string>& words) {
    if (block_ != Block::Track) Fail("a | note line belongs under a track line");
    for (const std::string& word : words) {
      if (word.find_first_not_of('|') == std::string::npos) continue;  // bar lines are only for the eye
      // Only bars in front of a word are stripped: "|C4" gives C4, but "C4|" keeps its bar and is
      // later refused as a note.
      pendingSteps_.push_back({word.substr(word.find_first_not_of('|')), line_});
    }
  }

  // Ends the instrument or track being written: a track's notes are laid out only now because a repeat
  // group may span lines.
  void CloseBlock() {
    if (block_ == Block::None) return;
    const int line = line_;
    // Faults of the block as a whole should name the line that opened it. The current line is put
    // back at the end, for the handler that runs next.
    line_ = blockLine_;
    if (block_ == Block::Instrument && score_.instruments.back().layers.empty()) {
      Fail(fmt::format("instrument '{}' has no osc lines", score_.instruments.back().name));
    }
    if (block_ == Block::Track) {
      // Also catches note lines that hold nothing but bars.
      if (pendingSteps_.empty()) Fail("a track needs | note lines under it");
      LayOutNotes(score_.tracks.back(), ExpandRepeats());
    }
    line_ = line;
    block_ = Block::None;
  }

  // Replaces every "[ ... ]xN" with N copies of what it holds.
  std::vector<Word> ExpandRepeats() {
    // A stack of step lists: groups[0] is the track itself, each '[' pushes a list, and each "]xN"
    // pops one and copies it onto the list below. "A4 [B4 C5]x2" ends as A4 B4 C5 B4 C5. openLines
    // has one entry per open '[', so it is always one shorter than groups.
    std::vector<std::vector<Word>> groups(1);
    std::vector<int> openLines;
    for (const Word& word : pendingSteps_) {
      line_ = word.line;
      std::string_view rest = word.text;
      while (!rest.empty() && rest.front() == '[') {
        groups.emplace_back();
        openLines.push_back(word.line);
        rest.remove_prefix(1);
      }
      const size_t close = rest.find(']');
      // A word that starts with ']' holds no step, only closers; a lone '[' leaves nothing to add
      // either.
      if (close != 0 && !rest.empty()) groups.back().push_back({std::string(rest.substr(0, close)), word.line});
      // One word may close several groups, innermost first: "C4]x2]x3" yields the closers "]x2"
      // and "]x3".
      for (size_t at = close; at != std::string_view::npos;) {
        const size_t next = rest.find(']', at + 1);
        CloseRepeat(groups, openLines, rest.substr(at, next == std::string_view::npos ? next : next - at));
        at = next;
      }
      if (groups.front().size() > kMaxStepsPerTrack) Fail("the repeats make this track too long");
    }
    if (groups.size() > 1) {
      line_ = openLines.back();
      Fail("'[' is never closed by ']xN'");
    }
    return std::move(groups.front());
  }

  void CloseRepeat(std::vector<std::vector<Word>>& groups, std::vector<int>& openLines, std::string_view closer) {
    if (closer.size() < 3 || closer[1] != 'x') Fail("a repeat closes with ]xN, as in ]x4");
    const double written = Number(closer.substr(2), "repeat count", 1, 64);
    const int count = static_cast<int>(written);
    // Number also accepts fractions, so "8/2" counts as 4 while "2.5" is refused. The range up to
    // 64 was checked before the cast.
    if (count != written) Fail("a repeat count is a whole number");
    // groups[0] is the track and must not be popped.
    if (groups.size() < 2) Fail("']' without a '[' before it");
    std::vector<Word> body = std::move(groups.back());
    groups.pop_back();
    openLines.pop_back();
    // Nested repeats multiply, so copying stops once the list passes the limit:
    // "[[[C4]x64]x64]x64" would make 262144 steps, but stops after five copies of 4096, at 20480.
    // A list cut short this way is over the limit, and so is any list it is copied into, so it
    // ends in an error rather than a shortened track.
    for (int i = 0; i < count && groups.back().size() <= kMaxStepsPerTrack; ++i) {
      groups.back().insert(groups.back().end(), body.begin(), body.end());
    }
  }

  struct Step {
    std::string body;
    double multiple = 1;
    float velocity = kPlainVelocity;
    // Set by '?' as well as '!': it records that a mark was written, not that the step is loud.
    bool accented = false;
  };

  Step ParseStep(const std::string& text) const {
    Step step{text};
    // The mark comes off before the length, so it must be the last character: "C4*2!" is an
    // accented C4 of double length, while "C4!*2" leaves "C4!", which is no note.
    if (!step.body.empty() && (step.body.back() == '!' || step.body.back() == '?')) {
      step.velocity = step.body.back() == '!' ? kAccentVelocity : kGhostVelocity;
      step.accented = true;
      step.body.pop_back();
    }
    const size_t star = step.body.find('*');
    if (star != std::string::npos) {
      step.multiple = Number(step.body.substr(star + 1), "length", 0.01, 256);
      step.body.resize(star);
    }
    // Compared after the length is cut off, so "X*2" is loud too. A written mark wins: "X?" stays
    // a ghost hit.
    if (step.body == "X" && !step.accented) step.velocity = kAccentVelocity;
    // Checked last, because "!" and "*2" become empty only once the mark and length are removed.
    if (step.body.empty()) Fail(fmt::format("'{}' is not a note", text));
    return step;
  }

  // With a step of 0.25 seconds, "C4+E4 - . G4*2" gives C4 and E4 at 0 lasting 0.5, G4 at 0.75
  // lasting 0.5, and an end at 1.25.
  void LayOutNotes(ScoreTrack& track, const std::vector<Word>& steps) {
    double time = 0;
    // Indices rather than pointers, since adding a note may move the others.
    std::vector<size_t> sounding;  // the notes a '-' would hold
    for (const Word& word : steps) {
      line_ = word.line;
      const Step step = ParseStep(word.text);
      const double length = settings_.stepSeconds * step.multiple;
      if (step.body == "." || step.body == "-") {
        if (step.accented) Fail(fmt::format("'{}' is a rest or a hold and takes no accent", word.text));
        // A rest ends the hold, so "C4 . -" is an error. The emptied list also keeps the next line
        // from lengthening anything.
        if (step.body == ".") sounding.clear();
        else if (sounding.empty()) Fail("'-' holds a note, but no note is sounding");
        for (size_t index : sounding) track.notes[index].lengthSeconds += length;
      } else {
        sounding.clear();
        for (const std::string& pitch : SplitText(step.body, '+')) {
          const auto semitones = NoteSemitonesFromA4(pitch);
          if (!semitones) Fail(fmt::format("'{}' is not a note (write C4, F#3, Bb2, x, . or -)", pitch));
          sounding.push_back(track.notes.size());
          // Transposing adds semitones before the conversion, so it may be fractional, and it
          // shifts "x" hits as well: 12 turns 440 Hz into 880.
          const auto hz = static_cast<float>(SemitonesToHz(*semitones + settings_.transpose));
          track.notes.push_back({time, length, hz, step.velocity});
        }
      }
      time += length;
    }
    track.endSeconds = time;
  }

  void CheckLoopTracksAlign() {
    // Seconds per beat, used to give the lengths in the message in the unit the steps are usually
    // written in.
    const double beats = 60.0 / score_.tempo;
    for (size_t i = 0; i < score_.tracks.size(); ++i) {
      line_ = trackLines_[i];
      // An empty repeat such as "[ ]x2" makes a track of length 0, and the renderer takes a
      // remainder by the loop's length in samples when it folds the tail.
      if (score_.tracks[i].endSeconds < kShortestLoopSeconds)
        Fail(fmt::format("a loop lasts at least {:g} seconds, this one {:g}", kShortestLoopSeconds,
                         score_.tracks[i].endSeconds));
      // Lengths are sums of rounded steps, so equal tracks can differ in the last digits. The
      // renderer folds the whole mix at the first track's length, so a real difference would put
      // the others out of step.
      if (std::abs(score_.tracks[i].endSeconds - score_.tracks[0].endSeconds) > 1e-6) {
        Fail(fmt::format("in a loop every track lasts as long as the first: this one is {:g} beats, the track "
                         "at line {} is {:g}",
                         score_.tracks[i].endSeconds / beats, trackLines_[0], score_.tracks[0].endSeconds / beats));
      }
    }
  }

  // The renderer holds a whole clip and every distinct voice of a track in memory: a clip longer than ten minutes,
  // or voices adding up to more than forty, is a mistake that would take minutes and gigabytes to make.
  void CheckRenderable() {
    // Runs on across tracks, so the line reported is that of the track where the total passes the
    // limit.
    double voiceSeconds = 0;
    for (size_t i = 0; i < score_.tracks.size(); ++i) {
      line_ = trackLines_[i];
      const ScoreTrack& track = score_.tracks[i];
      // The last repeat comes kEchoRepeats delays after the sound: an echo of 0.25 seconds adds 1
      // second.
      const double echo = track.echoAmount > 0 ? kEchoRepeats * track.echoSeconds : 0;
      double end = track.endSeconds;
      for (const ScoreNote& note : track.notes) {
        for (const SynthLayer& layer : score_.instruments[track.instrument].layers) {
          // Built only to be measured, never rendered, hence the seed of 0, as in the renderer's
          // own length pass.
          const SoundVoice voice(layer, note, kReferenceRate, 0);
          const double seconds = static_cast<double>(voice.SampleCount()) / kReferenceRate;
          // A layer can ring on past the track's written end, through its delay, envelope or echo,
          // so the later of the two counts.
          end = std::max(end, static_cast<double>(voice.StartSample()) / kReferenceRate + seconds + echo);
          voiceSeconds += seconds;
        }
      }
      if (end > kMaxClipSeconds)
        Fail(fmt::format("this track makes the sound {:.0f} seconds long; a sound lasts at most {:g} seconds", end,
                         kMaxClipSeconds));
      if (voiceSeconds > kMaxVoiceSeconds)
        Fail(fmt::format("the notes up to this track sound {:.0f} seconds in all; a sound holds at most {:g}",
                         voiceSeconds, kMaxVoiceSeconds));
    }
  }

  // Refers to the caller's string, which must outlive the parser.
  const std::string& source_;
  SoundScore score_;
  int line_ = 0;
  Block block_ = Block::None;
  int blockLine_ = 0;
  TrackSettings settings_;
  // The open track's step words, brackets included, in written order.
  std::vector<Word> pendingSteps_;
  std::vector<int> trackLines_;
};

}  // namespace

SoundScore ParseSoundScore(const std::string& text, const std::string& source) {
  return ScoreParser(source).Parse(text);
}

}  // namespace orb
