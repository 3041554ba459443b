// Fuzz target: any bytes as a sound definition. The reader may refuse it (SoundDefinitionError); what it accepts
// must synthesise without a crash, a division by zero or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/SoundSynth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    // The lowest supported rate keeps each accepted sound quick to make; the limits are the same at every rate.
    orb::SynthesiseSound(text, "fuzz.snd", 8000);
  } catch (const orb::SoundDefinitionError&) {
  }
  return 0;
}
