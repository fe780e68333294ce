// A tiny synthesis kit: buffers, a seeded random generator, oscillators, filters, envelopes and a
// feedback-delay-network reverb. Everything is mono float at 44.1 kHz unless it says stereo.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;
constexpr float kSr = static_cast<float>(kSampleRate);
constexpr double kPi = 3.14159265358979323846;
constexpr float kPiF = static_cast<float>(kPi);

using Mono = std::vector<float>;

struct Stereo {
    Mono l, r;
    Stereo() = default;
    explicit Stereo(std::size_t n) : l(n, 0.0f), r(n, 0.0f) {}
    std::size_t size() const { return l.size(); }
};

inline std::size_t seconds(double s) {
    return static_cast<std::size_t>(std::lround(s * kSampleRate));
}

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
inline float midiHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

// Decay factor per sample that falls by 60 dB in `t60` seconds.
inline float t60Coef(float t60) {
    return std::pow(10.0f, -3.0f / (t60 * kSr));
}

// Coefficient of a one-pole smoother with the given cutoff.
inline float onePoleCoef(float hz) {
    return 1.0f - std::exp(-2.0f * kPiF * hz / kSr);
}

// Deterministic generator (xorshift64*), so every build writes the same files.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint32_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<std::uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
    }
    float uniform() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    float bipolar() { return uniform() * 2.0f - 1.0f; }                                 // [-1, 1)
    float range(float a, float b) { return a + (b - a) * uniform(); }

private:
    std::uint64_t state_;
};

// Sine of a phase given in cycles, from a table with linear interpolation.
struct SineTable {
    static constexpr int kSize = 4096;
    std::array<float, kSize + 1> v;
    SineTable();
};
extern const SineTable kSineTable;

inline float sine(double phase) {
    phase -= std::floor(phase);
    const double x = phase * SineTable::kSize;
    int i = static_cast<int>(x);
    if (i >= SineTable::kSize)
        i = SineTable::kSize - 1;  // phase just below 1 rounding up
    const float frac = static_cast<float>(x - i);
    const float* t = kSineTable.v.data() + i;
    return t[0] + frac * (t[1] - t[0]);
}

// Band-limited sawtooth (polyBLEP), output in [-1, 1].
struct Saw {
    double phase = 0.0;
    double inc = 0.0;
    void setHz(double hz) { inc = hz / kSampleRate; }
    float next() {
        const double t = phase;
        phase += inc;
        if (phase >= 1.0)
            phase -= 1.0;
        float v = static_cast<float>(2.0 * t - 1.0);
        if (t < inc) {
            const double x = t / inc;
            v -= static_cast<float>(x + x - x * x - 1.0);
        } else if (t > 1.0 - inc) {
            const double x = (t - 1.0) / inc;
            v -= static_cast<float>(x * x + x + x + 1.0);
        }
        return v;
    }
};

struct OnePoleLp {
    float a = 1.0f, z = 0.0f;
    void setHz(float hz) { a = onePoleCoef(hz); }
    float process(float x) { return z += a * (x - z); }
};

// State-variable filter in the topology-preserving form: stable under modulation.
class Svf {
public:
    void set(float hz, float q);
    float lowpass(float x) {
        tick(x);
        return v2_;
    }
    float bandpass(float x) {
        tick(x);
        return v1_;
    }
    float highpass(float x) {
        tick(x);
        return x - k_ * v1_ - v2_;
    }

private:
    void tick(float x) {
        const float v3 = x - ic2_;
        v1_ = a1_ * ic1_ + a2_ * v3;
        v2_ = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1_ - ic1_;
        ic2_ = 2.0f * v2_ - ic2_;
    }
    float k_ = 1.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f, v1_ = 0.0f, v2_ = 0.0f;
};

// Attack (raised cosine), exponential decay towards a sustain level, exponential release after
// the gate. `length()` is where the release has fallen by 60 dB.
class Envelope {
public:
    Envelope(float attack, float decayT60, float sustain, float gate, float releaseT60);
    float next();
    std::size_t length() const { return gateEnd_ + releaseLen_; }

private:
    std::size_t i_ = 0, attackLen_, gateEnd_, releaseLen_;
    float level_ = 0.0f, sustain_, decay_, release_;
};

// Schroeder allpass used as a diffuser.
class Allpass {
public:
    Allpass(std::size_t length, float gain) : buf_(length, 0.0f), g_(gain) {}
    float process(float x) {
        const float d = buf_[pos_];
        const float w = x + g_ * d;
        buf_[pos_] = w;
        if (++pos_ == buf_.size())
            pos_ = 0;
        return d - g_ * w;
    }

private:
    Mono buf_;
    std::size_t pos_ = 0;
    float g_;
};

// Stereo reverb: input diffusers, then eight delay lines fed back through a Householder matrix
// with a low-pass in each loop.
class Reverb {
public:
    // `size` scales the delay lengths (1 = about 45-75 ms), `damping` is the loop low-pass cutoff.
    Reverb(float rt60, float size, float damping, float predelay);
    // Mono in, stereo out, `n` samples.
    void process(const float* in, float* outL, float* outR, std::size_t n);

private:
    static constexpr int kLines = 8;
    Mono store_;  // all eight lines, one after the other
    std::array<std::size_t, kLines> start_{}, len_{}, pos_{};
    std::array<float, kLines> gain_{}, lp_{};
    float dampA_;
    Allpass apL1_, apL2_, apR1_, apR2_;
    Mono pre_;
    std::size_t prePos_ = 0;
};

// Constant-power pan, -1 = left, +1 = right.
struct Pan {
    float l, r;
    explicit Pan(float pan) {
        const float a = (pan + 1.0f) * 0.25f * kPiF;
        l = std::cos(a);
        r = std::sin(a);
    }
};

// A piece being rendered: a stereo dry bus and a mono reverb-send bus, both one loop long plus a
// tail that is later folded back onto the start so that the loop joins itself.
struct Track {
    Stereo dry;
    Mono send;
    std::size_t loop;
    Track(std::size_t loopLength, std::size_t tail)
        : dry(loopLength + tail), send(loopLength + tail), loop(loopLength) {}
    // Adds a mono note at `start` with its gain, pan and reverb send.
    void add(const Mono& note, std::size_t start, float gain, float pan, float sendGain);
    // Adds a stereo layer that is already exactly one loop long and periodic.
    void addLoop(const Stereo& layer, float gain, float sendGain);
};

// Folds everything past `loop` back onto the start and trims to one loop.
void foldTail(Mono& x, std::size_t loop);

// Runs a stateful per-sample process over a periodic buffer as if it had been running forever:
// the last `warm` samples are fed first to settle the state, then the whole buffer is processed.
template <class F>
void circular(Mono& x, std::size_t warm, F&& f) {
    const std::size_t n = x.size();
    if (warm > n)
        warm = n;
    for (std::size_t i = n - warm; i < n; ++i)
        f(x[i]);
    for (std::size_t i = 0; i < n; ++i)
        x[i] = f(x[i]);
}

// Mixes a track: folds the tails, adds the reverb (as a circular process), high-passes, removes
// any DC and normalises the peak to `peakDb` dBFS. Returns one seamless loop.
Stereo finishLoop(Track& track, Reverb& reverb, float wet, float peakDb);

void removeDc(Mono& x);
void normalise(Stereo& s, float peakDb);
float peakOf(const Stereo& s);

}  // namespace synth
