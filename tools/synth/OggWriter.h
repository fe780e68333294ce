// Writes stereo float audio as an Ogg Vorbis file with libvorbisenc.
#pragma once

#include <filesystem>
#include <string>

#include "Dsp.h"

namespace synth {

// Encodes `audio` (44.1 kHz stereo, samples in [-1, 1]) at VBR `quality` (-0.1 to 1) into
// `path`, through a temporary file renamed into place. The stream serial number is fixed, so
// the same audio gives the same bytes. Throws std::runtime_error on any failure.
void writeOggVorbis(const std::filesystem::path& path, const Stereo& audio, float quality,
                    const std::string& title, int serial);

}  // namespace synth
