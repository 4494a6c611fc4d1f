#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Checks that the bytes of a sound file begin as a sound the mixer decodes: an Ogg Vorbis
// stream (its first page whole, a Vorbis identification packet, a second page after it), an
// MPEG audio stream (an optional ID3v2 tag, then a valid frame header, the frame whole and
// the next header valid), or a RIFF WAVE file. Without an audio device nothing decodes the
// sounds, so this is what finds a damaged file there. Returns the fault in plain words, or
// nothing for a sound that looks sound.
[[nodiscard]] std::optional<std::string> soundFileFault(std::string_view bytes);

} // namespace engine
