// The parsed form of a sound definition: instruments made of oscillator layers, and tracks of timed notes.
#pragma once

#include <string>
#include <vector>

namespace orb {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack and decay in seconds, sustain as a level 0..1, release in seconds. A sustain of 0 makes a one-shot:
// the note sounds for attack + decay whatever its written length, the way a plucked string or a drum does.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.8f;
  float release = 0.1f;
  bool IsOneShot() const { return sustain <= 0; }
};

// A cutoff that glides exponentially from `from` to `to` over `seconds`; from == 0 means no filter.
struct CutoffSweep {
  float from = 0;
  float to = 0;
  float seconds = 0;
  bool Active() const { return from > 0; }
};

// One oscillator of an instrument; its times are in seconds, whatever the tempo of the track playing it.
struct SynthLayer {
  Waveform wave = Waveform::Sine;
  float gain = 1;
  float ratio = 1;    // multiple of the note's frequency
  float cents = 0;    // detune against the note
  float fixedHz = 0;  // when above 0 the layer ignores the note's pitch (drums, impacts)
  float bendSemitones = 0;
  float bendSeconds = 0;
  float vibratoHz = 0;
  float vibratoCents = 0;
  float duty = 0.5f;  // pulse width of the square wave
  float delaySeconds = 0;
  Envelope envelope;
  CutoffSweep lowpass;
  float highpassHz = 0;
};

struct SynthInstrument {
  std::string name;
  std::vector<SynthLayer> layers;
};

struct ScoreNote {
  double startSeconds = 0;
  double lengthSeconds = 0;
  float frequency = 440;
  float velocity = 1;
};

// An echo is this many repeats, each keeping echoAmount of the one before.
inline constexpr int kEchoRepeats = 4;

struct ScoreTrack {
  int instrument = 0;  // index into SoundScore::instruments
  float gain = 1;
  double echoSeconds = 0;  // 0: no echo
  float echoAmount = 0;
  double endSeconds = 0;   // where the last written step ends, rests included
  std::vector<ScoreNote> notes;
};

struct SoundScore {
  double tempo = 120;
  bool loop = false;
  float peakDb = -1;
  std::vector<SynthInstrument> instruments;
  std::vector<ScoreTrack> tracks;
};

}  // namespace orb
