// The three sounds the game ships: two seamless music loops and the button click.
#pragma once

#include "Dsp.h"

namespace synth {

// Calm menu theme in A minor, 3/4 at 63 BPM, 16 bars (about 45.7 s): pad, harp arpeggio, flute.
Stereo mainMenuTheme();

// Tenser game theme in D minor with phrygian colour, 4/4 at 100 BPM, 16 bars (38.4 s): drone,
// pulsing bass, muffled drums, dark pad and a plucked motif.
Stereo gameTheme();

// Soft wooden UI click, 50 ms.
Stereo buttonClick();

}  // namespace synth
