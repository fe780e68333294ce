/*
 * Renders and finishes looped audio. Notes and layers are summed into a track's dry and send
 * buses, and finishLoop then folds the tails back, adds the reverb fed by the send bus, filters
 * out rumble and sets the level. Filters, envelopes and the reverb carry state from one sample to
 * the next, so samples must be fed in order and a fresh object is needed for an unrelated signal.
 */
#include "Dsp.h"

#include <algorithm>

namespace synth {

SineTable::SineTable() : v{} {
    // The bound is inclusive: the extra last entry closes the cycle, so interpolation in the final
    // cell can read its right neighbour.
    for (int i = 0; i <= kSize; ++i)
        v[i] = static_cast<float>(std::sin(2.0 * kPi * i / kSize));
}

const SineTable kSineTable;

void Svf::set(float hz, float q) {
    // The tangent below grows without limit towards half the sample rate, so the cutoff stops at
    // 19845 Hz. Only coefficients change here, not the filter's memory, so it can be retuned while
    // sounding.
    hz = std::clamp(hz, 10.0f, 0.45f * kSr);
    const float g = std::tan(kPiF * hz / kSr);
    k_ = 1.0f / q;
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

// The gate can't end before the attack does: with a 0.1 s attack and a 0.05 s gate, both end at
// sample 4410, the decay is skipped and the release starts near full level.
Envelope::Envelope(float attack, float decayT60, float sustain, float gate, float releaseT60)
    : attackLen_(std::max<std::size_t>(1, seconds(attack))),
      gateEnd_(std::max(seconds(gate), std::max<std::size_t>(1, seconds(attack)))),
      releaseLen_(seconds(releaseT60)),
      sustain_(sustain),
      decay_(t60Coef(decayT60)),
      release_(t60Coef(releaseT60)) {}

float Envelope::next() {
    if (i_ < attackLen_) {
        const float x = static_cast<float>(i_) / static_cast<float>(attackLen_);
        level_ = 0.5f - 0.5f * std::cos(kPiF * x);
    } else if (i_ < gateEnd_) {
        // Shrinks the distance to the sustain level, starting from wherever the attack left off,
        // so there is no jump.
        level_ = sustain_ + (level_ - sustain_) * decay_;
    } else {
        level_ *= release_;
    }
    ++i_;
    return level_;
}

Reverb::Reverb(float rt60, float size, float damping, float predelay)
    : dampA_(onePoleCoef(damping)),
      apL1_(223, 0.6f),
      apL2_(557, 0.55f),
      apR1_(241, 0.6f),
      apR2_(593, 0.55f),
      pre_(std::max<std::size_t>(1, seconds(predelay)), 0.0f) {
    // Distinct primes, so at size 1 the echoes of different lines rarely coincide.
    static constexpr std::array<int, kLines> base = {2053, 2251, 2399, 2617,
                                                     2797, 3011, 3203, 3407};
    std::size_t total = 0;
    for (int j = 0; j < kLines; ++j) {
        len_[j] = static_cast<std::size_t>(std::max(16.0f, base[j] * size));
        start_[j] = total;
        total += len_[j];
        // Longer lines lose more per pass, so all fade at the same rate: 4410 samples with an rt60
        // of 1 s gives 10^-0.3, about 0.5.
        gain_[j] = std::pow(10.0f, -3.0f * static_cast<float>(len_[j]) / (rt60 * kSr));
    }
    store_.assign(total, 0.0f);
}

void Reverb::process(const float* in, float* outL, float* outR, std::size_t n) {
    // State is worked on in locals and stored back after the loop, so successive calls continue
    // one unbroken stream.
    float* line[kLines];
    std::size_t len[kLines], pos[kLines];
    float gain[kLines], lp[kLines];
    for (int j = 0; j < kLines; ++j) {
        line[j] = store_.data() + start_[j];
        len[j] = len_[j];
        pos[j] = pos_[j];
        gain[j] = gain_[j];
        lp[j] = lp_[j];
    }
    float* pre = pre_.data();
    const std::size_t preLen = pre_.size();
    std::size_t prePos = prePos_;
    const float damp = dampA_;

    for (std::size_t i = 0; i < n; ++i) {
        const float d = pre[prePos];
        pre[prePos] = in[i];
        if (++prePos == preLen)
            prePos = 0;
        const float xl = apL2_.process(apL1_.process(d));
        const float xr = apR2_.process(apR1_.process(d));

        float y[kLines];
        float sum = 0.0f;
        for (int j = 0; j < kLines; ++j) {
            lp[j] += damp * (line[j][pos[j]] - lp[j]);
            y[j] = lp[j] * gain[j];
            sum += y[j];
        }
        // Subtracting a quarter of the sum from each line mixes them without changing the energy:
        // a lone 1 becomes 0.75 and seven times -0.25, whose squares still add up to 1.
        const float h = sum * (2.0f / kLines);
        for (int j = 0; j < kLines; ++j) {
            line[j][pos[j]] = y[j] - h + ((j & 1) ? xr : xl);
            if (++pos[j] == len[j])
                pos[j] = 0;
        }
        outL[i] = 0.35f * (y[0] - y[2] + y[4] - y[6]);
        outR[i] = 0.35f * (y[1] - y[3] + y[5] - y[7]);
    }

    for (int j = 0; j < kLines; ++j) {
        pos_[j] = pos[j];
        lp_[j] = lp[j];
    }
    prePos_ = prePos;
}

void Track::add(const Mono& note, std::size_t start, float gain, float pan, float sendGain) {
    const Pan p(pan);
    const std::size_t n = dry.size();
    // A note starting past the buffer is dropped, and one running over its end is cut.
    if (start >= n)
        return;
    const std::size_t len = std::min(note.size(), n - start);
    const float dl = gain * p.l, dr = gain * p.r, sg = gain * sendGain;
    const float* v = note.data();
    float* a = dry.l.data() + start;
    float* b = dry.r.data() + start;
    float* c = send.data() + start;
    for (std::size_t i = 0; i < len; ++i) {
        a[i] += v[i] * dl;
        b[i] += v[i] * dr;
        c[i] += v[i] * sg;
    }
}

void Track::addLoop(const Stereo& layer, float gain, float sendGain) {
    const std::size_t len = std::min(layer.size(), loop);
    // The half averages both channels into the mono send.
    const float sg = 0.5f * gain * sendGain;
    for (std::size_t i = 0; i < len; ++i) {
        dry.l[i] += layer.l[i] * gain;
        dry.r[i] += layer.r[i] * gain;
        send[i] += (layer.l[i] + layer.r[i]) * sg;
    }
}

// `loop` must be above zero if there are samples. The modulo wraps tails longer than a loop: with
// a loop of 10, sample 23 lands on 3. A shorter buffer is padded with silence.
void foldTail(Mono& x, std::size_t loop) {
    for (std::size_t i = loop; i < x.size(); ++i)
        x[i % loop] += x[i];
    x.resize(loop);
}

void removeDc(Mono& x) {
    if (x.empty())
        return;
    // Summed in double, as a float total would lose precision over a long buffer.
    double sum = 0.0;
    for (float v : x)
        sum += v;
    const auto mean = static_cast<float>(sum / static_cast<double>(x.size()));
    for (float& v : x)
        v -= mean;
}

float peakOf(const Stereo& s) {
    float peak = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i)
        peak = std::max({peak, std::fabs(s.l[i]), std::fabs(s.r[i])});
    return peak;
}

void normalise(Stereo& s, float peakDb) {
    const float peak = peakOf(s);
    // Silence has no peak to scale by and is left as it is.
    if (peak <= 0.0f)
        return;
    const float g = std::pow(10.0f, peakDb / 20.0f) / peak;
    for (float& v : s.l)
        v *= g;
    for (float& v : s.r)
        v *= g;
}

Stereo finishLoop(Track& track, Reverb& reverb, float wet, float peakDb) {
    const std::size_t loop = track.loop;
    // Folding comes first because the reverb passes below need a send bus that is already
    // periodic.
    foldTail(track.dry.l, loop);
    foldTail(track.dry.r, loop);
    foldTail(track.send, loop);
    // Takes the dry bus out of the track, so a track can be finished only once.
    Stereo out = std::move(track.dry);

    // The reverb sees the periodic send bus as if it had been playing forever: the last seconds
    // of the loop settle its state, so the tail that leaves the end comes back in at the start.
    constexpr std::size_t kBlock = 4096;
    std::array<float, kBlock> wl{}, wr{};
    auto run = [&](std::size_t from, std::size_t to, bool keep) {
        for (std::size_t at = from; at < to; at += kBlock) {
            const std::size_t n = std::min(kBlock, to - at);
            reverb.process(track.send.data() + at, wl.data(), wr.data(), n);
            if (!keep)
                continue;
            float* l = out.l.data() + at;
            float* r = out.r.data() + at;
            for (std::size_t i = 0; i < n; ++i) {
                l[i] += wet * wl[i];
                r[i] += wet * wr[i];
            }
        }
    };
    // The minimum keeps the unsigned start from wrapping when the loop is shorter than six
    // seconds.
    run(loop - std::min(loop, seconds(6.0)), loop, false);
    run(0, loop, true);
    track.send = Mono();

    // Rumble and DC away, then the level.
    for (Mono* ch : {&out.l, &out.r}) {
        // A new filter per channel, so the left channel's state doesn't leak into the right.
        Svf hp;
        hp.set(28.0f, 0.707f);
        circular(*ch, seconds(2.0), [&hp](float x) { return hp.highpass(x); });
        removeDc(*ch);
    }
    // Comes last, since the reverb and the filter both change the peak.
    normalise(out, peakDb);
    return out;
}

}  // namespace synth
