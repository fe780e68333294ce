/*
 * Renders single notes sample by sample: each instrument sizes the caller's buffer, overwrites
 * what it held, fills it from oscillators, noise or a string loop, and ends with fadeEdges.
 * Oscillator phases count cycles, so one step is hz / kSampleRate. Moving filter cutoffs are
 * refreshed once per block of 16 or 64 samples. Voices that take an Rng advance the caller's
 * generator, so the number and order of their draws change the random values later notes get.
 */
#include "Instruments.h"

#include <algorithm>

namespace synth {

namespace {

// Short raised-cosine ramps at both ends so that no note starts or stops with a step.
void fadeEdges(Mono& x, std::size_t in, std::size_t out) {
    // Clamping both lengths to n keeps n - 1 - i from wrapping below zero on very short notes. A
    // length of 0 skips its loop, so the division never meets a zero.
    const std::size_t n = x.size();
    in = std::min(in, n);
    out = std::min(out, n);
    for (std::size_t i = 0; i < in; ++i)
        x[i] *= 0.5f - 0.5f * std::cos(kPiF * static_cast<float>(i) / static_cast<float>(in));
    for (std::size_t i = 0; i < out; ++i)
        x[n - 1 - i] *=
            0.5f - 0.5f * std::cos(kPiF * static_cast<float>(i) / static_cast<float>(out));
}

}  // namespace

// The line is a circular buffer holding about one period. Each step outputs the oldest sample,
// then averages, delays and damps it and writes it back to be heard one period later.
void pluck(Mono& out, float hz, float brightness, float t60, Rng& rng) {
    // Loop delay = line + 0.5 (two-point average) + d (first-order allpass), tuned to the period.
    const float total = kSr / hz - 0.5f;
    auto n = static_cast<std::size_t>(std::floor(total));
    float d = total - static_cast<float>(n);
    // Borrowing a sample keeps d in [0.2, 1.2), because a d near 0 puts c near 1, where the
    // allpass rings. At 44.1 kHz and 261.63 Hz, total is about 168.06, so n becomes 167, d 1.06
    // and c about -0.03.
    if (d < 0.2f) {
        --n;
        d += 1.0f;
    }
    const float c = (1.0f - d) / (1.0f + d);

    // Excitation: the string drawn aside near one end (a triangle), a little noise, low-passed.
    Mono line(n);
    const float beta = 0.27f;
    OnePoleLp lp;
    lp.setHz(std::min(0.4f * kSr, hz * (2.0f + 14.0f * brightness)));
    for (int pass = 0; pass < 2; ++pass) {  // the first pass only settles the low-pass
        for (std::size_t k = 0; k < n; ++k) {
            const float x = static_cast<float>(k) / static_cast<float>(n);
            const float tri = x < beta ? x / beta : (1.0f - x) / (1.0f - beta);
            line[k] = lp.process(tri + 0.35f * rng.bipolar());
        }
    }
    // The averaging does not damp a constant offset, only rho does, so DC left in the line would
    // outlast the upper partials.
    double mean = 0.0;
    for (float v : line)
        mean += v;
    mean /= static_cast<double>(n);
    // The tiny starting peak keeps the division below from dividing by zero if the line is flat.
    float peak = 1e-6f;
    for (float& v : line) {
        v -= static_cast<float>(mean);
        peak = std::max(peak, std::fabs(v));
    }
    for (float& v : line)
        v /= peak;

    // Gain for one trip round the loop: hz * t60 trips multiply to 10^-3, which is -60 dB. At 100
    // Hz and 3 s that is 300 trips at about 0.977 each.
    const float rho = std::pow(10.0f, -3.0f / (hz * t60));
    out.assign(seconds(std::min(t60, 6.0f)), 0.0f);
    std::size_t p = 0;
    float prev = 0.0f, apx = 0.0f, apy = 0.0f;
    for (float& o : out) {
        const float x = line[p];
        const float avg = 0.5f * (x + prev);
        prev = x;
        const float y = c * avg + apx - c * apy;
        apx = avg;
        apy = y;
        line[p] = y * rho;
        o = x;
        if (++p == n)
            p = 0;
    }
    fadeEdges(out, seconds(0.002), seconds(0.05));
}

void padVoice(Mono& out, float hz, float gate, float attack, float release, float cutoff,
              Rng& rng) {
    Envelope env(attack, 100.0f, 1.0f, gate, release);
    out.assign(env.length(), 0.0f);
    Saw saw;
    saw.setHz(hz);
    // Random phases for the saw and the LFO keep voices that start together from moving in step.
    saw.phase = rng.uniform();
    Svf f;
    double lfo = rng.uniform();
    const double lfoInc = 64.0 * rng.range(0.08f, 0.2f) / kSampleRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if ((i & 63) == 0) {
            f.set(cutoff * (1.0f + 0.3f * sine(lfo)), 0.6f);
            lfo += lfoInc;
        }
        out[i] = f.lowpass(saw.next()) * env.next();
    }
    fadeEdges(out, 0, seconds(0.02));
}

void flute(Mono& out, float hz, float gate, Rng& rng) {
    Envelope env(0.14f, 2.5f, 0.75f, gate, 0.4f);
    out.assign(env.length(), 0.0f);
    OnePoleLp breath;
    breath.setHz(1800.0f);
    double phase = 0.0, vib = rng.uniform();
    const double vibInc = rng.range(4.6f, 5.2f) / kSampleRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSr;
        // Vibrato is absent for the first 0.25 s, then grows to its full 0.4% of the pitch at 0.75
        // s.
        const float depth = 0.004f * std::clamp((t - 0.25f) / 0.5f, 0.0f, 1.0f);
        phase += hz * (1.0f + depth * sine(vib)) / kSampleRate;
        vib += vibInc;
        const float tone = sine(phase) + 0.22f * sine(2.0 * phase) + 0.06f * sine(3.0 * phase);
        out[i] = (tone + 0.25f * breath.process(rng.bipolar())) * env.next();
    }
    fadeEdges(out, 0, seconds(0.02));
}

void softBass(Mono& out, float hz, float gate, float attack, float release) {
    Envelope env(attack, 8.0f, 0.6f, gate, release);
    out.assign(env.length(), 0.0f);
    double phase = 0.0;
    const double inc = hz / kSampleRate;
    for (float& o : out) {
        o = (sine(phase) + 0.18f * sine(2.0 * phase)) * env.next();
        phase += inc;
    }
    fadeEdges(out, 0, seconds(0.02));
}

void pulseBass(Mono& out, float hz, float gate, float accent) {
    Envelope env(0.004f, 1.2f, 0.0f, gate, 0.09f);
    out.assign(env.length(), 0.0f);
    Saw saw;
    saw.setHz(hz);
    double phase = 0.0;
    const double inc = hz / kSampleRate;
    Svf f;
    float fenv = 1.0f;
    const float fcoef = std::exp(-16.0f / (0.08f * kSr));  // per block of 16 samples
    for (std::size_t i = 0; i < out.size(); ++i) {
        if ((i & 15) == 0) {
            // The cutoff falls from its accented peak towards 120 + 2 * hz. At 70 Hz with accent 1
            // it starts at 1860 Hz and sinks towards 260 Hz.
            f.set(120.0f + hz * 2.0f + 1600.0f * accent * fenv, 1.3f);
            fenv *= fcoef;
        }
        const float raw = 0.6f * saw.next() + 0.7f * sine(phase);
        phase += inc;
        out[i] = f.lowpass(raw) * env.next();
    }
    fadeEdges(out, 0, seconds(0.01));
}

void drum(Mono& out, float startHz, float endHz, float decay, float noise, float tone, Rng& rng) {
    // Six decay times bring amp down to e^-6, about 0.0025, so the closing fade has little left to
    // hide.
    out.assign(seconds(decay * 6.0f), 0.0f);
    const float ampCoef = std::exp(-1.0f / (decay * kSr));
    const float pitchCoef = std::exp(-1.0f / (0.045f * kSr));
    const float noiseCoef = std::exp(-1.0f / (0.012f * kSr));
    float amp = 1.0f, pitch = 1.0f, nenv = 1.0f;
    OnePoleLp nlp, out1, out2;
    nlp.setHz(700.0f);
    out1.setHz(tone);
    out2.setHz(tone);
    double phase = 0.0;
    for (float& o : out) {
        const float hz = endHz + (startHz - endHz) * pitch;
        phase += hz / kSampleRate;
        const float v = sine(phase) * amp + noise * 3.0f * nlp.process(rng.bipolar()) * nenv;
        o = out2.process(out1.process(v));
        amp *= ampCoef;
        pitch *= pitchCoef;
        nenv *= noiseCoef;
    }
    fadeEdges(out, seconds(0.0015), seconds(0.03));
}

void shaker(Mono& out, float length, Rng& rng) {
    out.assign(seconds(length), 0.0f);
    Svf f;
    f.set(5500.0f, 0.9f);
    const std::size_t attack = seconds(0.006);
    // The envelope is still at e^-3, about 0.05, when the buffer ends, so the fade below is what
    // brings it to silence.
    const float coef = std::exp(-3.0f / (length * kSr));
    float env = 1.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float a = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f;
        out[i] = f.bandpass(rng.bipolar()) * env * a;
        env *= coef;
    }
    fadeEdges(out, 0, seconds(0.01));
}

}  // namespace synth
