// Keeps the ALSA library's own complaints (no sound card, missing plug-ins) off the terminal.
#pragma once

namespace orb {

// Gives ALSA an error handler that drops its text, if the library is present; call it before SDL opens audio.
// The game reports a missing device in one line of its own. Safe to call more than once and from any thread.
void SilenceAlsaMessages();

}  // namespace orb
