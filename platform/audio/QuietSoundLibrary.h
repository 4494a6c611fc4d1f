#pragma once

namespace engine {

// Stops the sound library below SDL (ALSA's libasound) from writing its own error lines to
// standard error: without a sound card it writes eight or nine of them before the device open
// fails, and the engine's one line says what a player needs to know. Does nothing where that
// library is not installed, and in a browser, whose sound is Web Audio. Call before SDL's audio
// starts; later calls do nothing.
void quietSoundLibrary();

} // namespace engine
