// The voices the pieces are played on. Each renders one mono note into a buffer (resized to the
// note's length, silent at both ends), to be placed on a Track.
#pragma once

#include "Dsp.h"

namespace synth {

// Plucked string (Karplus-Strong with fractional tuning): harp in the upper range, a soft
// guitar-like pluck lower down. `brightness` in [0, 1], `t60` in seconds.
void pluck(Mono& out, float hz, float brightness, float t60, Rng& rng);

// One detuned saw of a pad through a slowly moving low-pass.
void padVoice(Mono& out, float hz, float gate, float attack, float release, float cutoff, Rng& rng);

// Soft flute-like lead: a few harmonics, delayed vibrato and a breath of noise.
void flute(Mono& out, float hz, float gate, Rng& rng);

// Warm sine bass with a touch of second harmonic.
void softBass(Mono& out, float hz, float gate, float attack, float release);

// Pulsing bass: saw and sine through a resonant low-pass with a short filter envelope.
void pulseBass(Mono& out, float hz, float gate, float accent);

// Muffled low drum: a sine falling in pitch plus a soft noise thump, low-passed.
void drum(Mono& out, float startHz, float endHz, float decay, float noise, float tone, Rng& rng);

// Soft shaker: band-passed noise with a short envelope.
void shaker(Mono& out, float length, Rng& rng);

}  // namespace synth
