/*
 * Composes two looping themes and a click from note tables, fixed patterns and seeded random
 * variation. Each theme renders one note at a time into a reused buffer and adds it to a Track at
 * a sample position, then passes the track and a reverb to finishLoop; the click is built directly
 * and normalised. A single Rng runs through each piece, so adding, removing or reordering a call
 * that draws from it changes the variation in what follows. The beat lengths are whole sample
 * counts, which keeps bars and loop ends exact.
 */
#include "Pieces.h"

#include <algorithm>

#include "Instruments.h"

namespace synth {

namespace {

// The arpeggio in mainMenuTheme reads root and third; gameTheme uses only pad and bass and gives
// root as 0.
struct Chord {
    int root;                // arpeggio root, MIDI (A2 to G3)
    int third;               // 3 = minor, 4 = major
    std::array<int, 3> pad;  // pad voicing, MIDI
    int bass;                // bass note, MIDI
};

// Bars and beats count from 0, and beat may be fractional: beat 1.5 is the eighth after the second
// beat. The note is a MIDI number.
struct MelodyNote {
    int bar;
    float beat;
    float beats;  // length in beats
    int note;
};

// Frequency nudged so that a whole number of cycles fits the loop: an oscillator that runs
// through the loop without an envelope then joins itself exactly.
double loopHz(double hz, std::size_t loop, int extraCycles = 0) {
    // Over a 38.4 s loop, 36.71 Hz makes 1409.7 cycles; rounding to 1410 gives about 36.72 Hz.
    // Each extra cycle then shifts the pitch by 1 / 38.4 Hz, and the count stays whole.
    const double seconds = static_cast<double>(loop) / kSampleRate;
    return (std::round(hz * seconds) + extraCycles) / seconds;
}

// Equal-power crossfade of the part past `loop` into the start; for material that is not
// periodic by itself (noise).
void crossfadeLoop(Mono& x, std::size_t loop) {
    // x must be at least loop samples long, and the surplus no longer than the loop itself. The
    // surplus sets the length of the fade.
    const std::size_t fade = x.size() - loop;
    for (std::size_t i = 0; i < fade; ++i) {
        const float a = 0.5f * kPiF * static_cast<float>(i) / static_cast<float>(fade);
        // At i = 0 the result is exactly x[loop], the sample that naturally follows x[loop - 1],
        // the last one kept. That is what makes the jump back to the start continuous.
        x[i] = x[i] * std::sin(a) + x[loop + i] * std::cos(a);
    }
    x.resize(loop);
}

}  // namespace

Stereo mainMenuTheme() {
    constexpr std::size_t kBeat = 42000;  // 63 BPM at 44.1 kHz, exactly
    constexpr std::size_t kEighth = kBeat / 2;
    constexpr std::size_t kBar = 3 * kBeat;
    constexpr int kBars = 16;
    Track track(kBar * kBars, seconds(8.0));
    Rng rng(0x4D656E75);  // "Menu"

    const Chord am{45, 3, {57, 60, 64}, 45}, f{53, 4, {57, 60, 65}, 41}, c{48, 4, {55, 60, 64}, 36},
        g{55, 4, {55, 59, 62}, 43}, dm{50, 3, {57, 62, 65}, 38}, e{52, 4, {56, 59, 64}, 40};
    // One chord a bar; the closing E leads back to the opening A minor.
    const std::array<Chord, kBars> chords = {am, f, c, g, am, f, dm, e, f, c, g, am, dm, am, f, e};

    Mono note;
    for (int b = 0; b < kBars; ++b) {
        const Chord& ch = chords[b];
        const std::size_t barStart = static_cast<std::size_t>(b) * kBar;

        // Pad: each chord tone on two saws detuned apart and spread left and right.
        for (int tone : ch.pad) {
            for (int side = -1; side <= 1; side += 2) {
                const float hz =
                    midiHz(static_cast<float>(tone) + 0.07f * static_cast<float>(side));
                // The gate runs 0.3 s past the bar, so each chord is still held while the next one
                // fades in over its 1.1 s attack.
                padVoice(note, hz, kBar / kSr + 0.3f, 1.1f, 1.8f, 850.0f, rng);
                track.add(note, barStart, 0.055f, 0.6f * static_cast<float>(side), 0.7f);
            }
        }

        // Bass: one soft note a bar.
        softBass(note, midiHz(static_cast<float>(ch.bass)), kBar / kSr * 0.95f, 0.08f, 0.9f);
        track.add(note, barStart, 0.13f, 0.0f, 0.2f);

        // Harp arpeggio in eighths, two patterns in turn.
        const int t = ch.third;
        // Semitones above the chord root: 7 is the fifth, 12 the octave, 12 + t the third above
        // it, 19 the fifth above that and 24 two octaves. On A minor the first pattern plays 45,
        // 52, 57, 60, 64, 60.
        const std::array<int, 6> patA = {0, 7, 12, 12 + t, 19, 12 + t};
        const std::array<int, 6> patB = {0, 7, 12 + t, 19, 24, 19};
        const auto& pat = (b % 2 == 0) ? patA : patB;
        for (int k = 0; k < 6; ++k) {
            const int pitch = ch.root + pat[k];
            // The first and fourth eighths are stressed, which splits the bar into two halves of
            // three. The random factor then takes off up to 15%.
            const float vel = (k == 0 ? 1.0f : (k == 3 ? 0.8f : 0.65f)) * rng.range(0.85f, 1.0f);
            // Runs from 0 at note 48 or below to 1 at 84, and makes high strings ring shorter and
            // sound quieter. Note 66 gives 0.5, so a t60 of 2.6 s.
            const float high = std::clamp(static_cast<float>(pitch - 48) / 36.0f, 0.0f, 1.0f);
            pluck(note, midiHz(static_cast<float>(pitch)), 0.3f + 0.25f * vel, 3.2f - 1.2f * high,
                  rng);
            const std::size_t jitter = seconds(rng.range(0.0f, 0.012f));
            // Low notes lie to the left and high ones to the right, with 60 in the middle: 45
            // lands at -0.5, and 78 or higher stops at 0.6.
            const float pan = std::clamp(static_cast<float>(pitch - 60) / 30.0f, -0.6f, 0.6f);
            track.add(note, barStart + static_cast<std::size_t>(k) * kEighth + jitter,
                      0.34f * vel * (1.0f - 0.35f * high), pan, 0.55f);
        }
    }

    // Flute melody over the chords (bar, beat, length in beats, note).
    static constexpr MelodyNote melody[] = {
        {0, 0, 2, 76},  {0, 2, 1, 74},  {1, 0, 3, 72},  {2, 0, 1, 72},  {2, 1, 1, 74},
        {2, 2, 1, 76},  {3, 0, 3, 74},  {4, 0, 2, 76},  {4, 2, 1, 72},  {5, 0, 2, 69},
        {5, 2, 1, 72},  {6, 0, 2, 74},  {6, 2, 1, 77},  {7, 0, 3, 76},  {8, 0, 2, 77},
        {8, 2, 1, 76},  {9, 0, 2, 79},  {9, 2, 1, 76},  {10, 0, 2, 74}, {10, 2, 1, 71},
        {11, 0, 1, 72}, {11, 1, 1, 71}, {11, 2, 1, 69}, {12, 0, 2, 77}, {12, 2, 1, 76},
        {13, 0, 2, 76}, {13, 2, 1, 72}, {14, 0, 2, 69}, {14, 2, 1, 72}, {15, 0, 2, 71},
    };
    for (const MelodyNote& m : melody) {
        const std::size_t start =
            static_cast<std::size_t>(m.bar) * kBar + static_cast<std::size_t>(m.beat * kBeat);
        // Ending the gate 0.08 s early separates the notes slightly: two beats last 1.90 s, so the
        // gate is about 1.82 s.
        flute(note, midiHz(static_cast<float>(m.note)), m.beats * kBeat / kSr - 0.08f, rng);
        track.add(note, start + seconds(0.01), 0.115f, 0.12f, 0.6f);
    }

    Reverb reverb(3.4f, 1.0f, 5200.0f, 0.025f);
    return finishLoop(track, reverb, 0.5f, -2.0f);
}

Stereo gameTheme() {
    constexpr std::size_t kBeat = 26460;  // 100 BPM at 44.1 kHz, exactly
    constexpr std::size_t kEighth = kBeat / 2;
    constexpr std::size_t kSixteenth = kBeat / 4;
    constexpr std::size_t kBar = 4 * kBeat;
    constexpr int kBars = 16;
    constexpr std::size_t kLoop = kBar * kBars;
    Track track(kLoop, seconds(8.0));
    Rng rng(0x47616D65);  // "Game"

    // Two bars a chord: Dm Eb Dm Cm Bb Eb Gm A (the A major leads back to Dm at the loop).
    const Chord dm{0, 3, {50, 53, 57}, 38}, eb{0, 4, {51, 55, 58}, 39}, cm{0, 3, {48, 51, 55}, 36},
        bb{0, 4, {50, 53, 58}, 34}, gm{0, 3, {50, 55, 58}, 43}, a{0, 4, {49, 52, 57}, 33};
    const std::array<Chord, kBars / 2> chords = {dm, eb, dm, cm, bb, eb, gm, a};

    // Drone: D1 sine, D2 and A2 saws with slow beating, through a breathing low-pass. Every
    // oscillator and the LFO complete whole cycles in the loop, so the layer is periodic.
    {
        Stereo drone(kLoop);
        // The sub is computed from t instead of an accumulated phase, so rounding errors do not
        // build up over the loop.
        const double sub = loopHz(midiHz(26), kLoop);
        for (int side = 0; side < 2; ++side) {
            Mono& out = side == 0 ? drone.l : drone.r;
            Mono raw(kLoop);
            Saw d2, a2;
            // The two sides get different whole-cycle offsets, so they beat slowly against each
            // other: -2 and 3 differ by 5 cycles a loop, one beat every 7.68 s.
            d2.setHz(loopHz(midiHz(38), kLoop, side == 0 ? -2 : 3));
            a2.setHz(loopHz(midiHz(45), kLoop, side == 0 ? 4 : -3));
            for (std::size_t i = 0; i < kLoop; ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                raw[i] = 0.6f * sine(sub * t) + 0.3f * d2.next() + 0.3f * a2.next();
            }
            // One sweep every 9.6 s makes exactly 4 in the 38.4 s loop.
            const double lfo = loopHz(1.0 / 9.6, kLoop);
            Svf f;
            // Filters one sample and carries the state of f to the next call, so it has to be
            // called in playing order. The half-cycle offset makes one side open while the other
            // closes, between 120 and 400 Hz. The loop is a multiple of 64 samples, so the cutoff
            // steps repeat exactly too.
            auto run = [&](std::size_t i) {
                if ((i & 63) == 0) {
                    const double t = static_cast<double>(i) / kSampleRate;
                    f.set(static_cast<float>(260.0 + 140.0 * sine(lfo * t + 0.5 * side)), 0.9f);
                }
                return f.lowpass(raw[i]);
            };
            // Runs the filter over the last 3 s and discards the result, so that sample 0 starts
            // from the state the end of the loop leaves behind. Starting from rest would put a
            // jump at the seam.
            for (std::size_t i = kLoop - seconds(3.0); i < kLoop; ++i)
                run(i);
            for (std::size_t i = 0; i < kLoop; ++i)
                out[i] = run(i);
        }
        track.addLoop(drone, 0.08f, 0.3f);
    }

    // Wind: band-passed noise with a slow sweep, crossfaded into itself at the loop.
    {
        Stereo wind;
        const std::size_t fade = seconds(3.0);
        for (int side = 0; side < 2; ++side) {
            // The extra 3 s is the material crossfadeLoop blends into the start. The sweep below
            // does not fit the loop in whole cycles, so it relies on that blend as much as the
            // noise does.
            Mono x(kLoop + fade);
            Svf f;
            for (std::size_t i = 0; i < x.size(); ++i) {
                if ((i & 63) == 0) {
                    const double t = static_cast<double>(i) / kSampleRate;
                    f.set(static_cast<float>(650.0 + 350.0 * sine(t / 7.3 + 0.37 * side)), 2.5f);
                }
                x[i] = f.bandpass(rng.bipolar());
            }
            crossfadeLoop(x, kLoop);
            (side == 0 ? wind.l : wind.r) = std::move(x);
        }
        track.addLoop(wind, 0.035f, 0.8f);
    }

    Mono note;
    for (int b = 0; b < kBars; ++b) {
        const Chord& ch = chords[b / 2];
        const std::size_t barStart = static_cast<std::size_t>(b) * kBar;

        // Dark pad, one chord every two bars.
        if (b % 2 == 0) {
            for (int tone : ch.pad) {
                for (int side = -1; side <= 1; side += 2) {
                    const float hz =
                        midiHz(static_cast<float>(tone) + 0.08f * static_cast<float>(side));
                    // The gate covers both bars plus 0.2 s, 5 s in all, so successive chords
                    // overlap.
                    padVoice(note, hz, 2.0f * kBar / kSr + 0.2f, 1.3f, 1.4f, 620.0f, rng);
                    track.add(note, barStart, 0.05f, 0.55f * static_cast<float>(side), 0.6f);
                }
            }
        }

        // Pulsing bass ostinato in eighths.
        static constexpr std::array<int, 8> ostA = {0, 0, 12, 0, 0, 12, 0, 7};
        static constexpr std::array<int, 8> ostB = {0, 0, 12, 0, 7, 0, 12, 7};
        static constexpr std::array<float, 8> accents = {1.0f,  0.5f, 0.75f, 0.5f,
                                                         0.85f, 0.5f, 0.75f, 0.6f};
        const auto& ost = (b % 2 == 0) ? ostA : ostB;
        for (int k = 0; k < 8; ++k) {
            // The gate takes 80% of an eighth, 0.24 s of 0.3 s, so the notes stay detached. The
            // accent both opens the filter and raises the gain, which goes from 0.4375 at accent
            // 0.5 to 0.5 at accent 1.
            pulseBass(note, midiHz(static_cast<float>(ch.bass + ost[k])), 0.8f * kEighth / kSr,
                      accents[k]);
            track.add(note, barStart + static_cast<std::size_t>(k) * kEighth,
                      0.5f * (0.75f + 0.25f * accents[k]), 0.0f, 0.15f);
        }

        // Muffled drums on a sixteenth grid.
        auto hit = [&](int step, float startHz, float endHz, float decay, float noise, float tone,
                       float gain, float pan, float sendGain) {
            drum(note, startHz, endHz, decay, noise, tone, rng);
            const std::size_t jitter = seconds(rng.range(0.0f, 0.006f));
            track.add(note, barStart + static_cast<std::size_t>(step) * kSixteenth + jitter, gain,
                      pan, sendGain);
        };
        // The low drum opens each group of four bars, on top of the regular hit on step 0.
        if (b % 4 == 0)
            hit(0, 80.0f, 36.0f, 0.55f, 0.35f, 900.0f, 0.42f, 0.0f, 0.6f);  // taiko
        hit(0, 110.0f, 48.0f, 0.22f, 0.3f, 1200.0f, 0.36f, 0.0f, 0.25f);
        hit(8, 110.0f, 48.0f, 0.22f, 0.3f, 1200.0f, 0.3f, 0.0f, 0.25f);
        // Extra hits fill in the ends of bars: step 11 in every second bar, step 14 in the last
        // bar of each four.
        if (b % 2 == 1)
            hit(11, 105.0f, 50.0f, 0.2f, 0.3f, 1100.0f, 0.22f, 0.0f, 0.25f);
        if (b % 4 == 3)
            hit(14, 105.0f, 50.0f, 0.2f, 0.3f, 1100.0f, 0.18f, 0.0f, 0.25f);
        // Higher, noisier hits on the second and fourth beats, placed left and right in turn.
        hit(4, 200.0f, 125.0f, 0.13f, 0.7f, 2200.0f, 0.2f, -0.25f, 0.4f);
        hit(12, 190.0f, 118.0f, 0.13f, 0.7f, 2200.0f, 0.2f, 0.25f, 0.4f);
        if (b % 4 == 2)
            hit(15, 220.0f, 140.0f, 0.1f, 0.7f, 2400.0f, 0.1f, 0.3f, 0.4f);

        for (int s = 0; s < 16; ++s) {
            // The eighths between the beats are loudest at 0.6, the beats themselves get 0.38 and
            // the remaining sixteenths 0.22.
            const float vel = (s % 4 == 2) ? 0.6f : (s % 2 == 0 ? 0.38f : 0.22f);
            shaker(note, 0.07f, rng);
            const std::size_t jitter = seconds(rng.range(0.0f, 0.005f));
            track.add(note, barStart + static_cast<std::size_t>(s) * kSixteenth + jitter,
                      0.3f * vel * rng.range(0.8f, 1.0f), 0.35f, 0.3f);
        }
    }

    // Plucked motif in bars 5-8 and 13-16 (bar, beat, unused, note).
    static constexpr MelodyNote motif[] = {
        {4, 0, 1, 74},    {4, 1, 1, 69},  {4, 2, 1, 70},    {4, 3, 1, 69},  {5, 0, 1, 67},
        {5, 1.5f, 1, 65}, {5, 2, 1, 69},  {6, 0, 1, 67},    {6, 1, 1, 75},  {6, 2, 1, 74},
        {6, 3, 1, 72},    {7, 0, 1, 74},  {7, 2.5f, 1, 70}, {12, 0, 1, 74}, {12, 1, 1, 70},
        {12, 2, 1, 67},   {12, 3, 1, 69}, {13, 0, 1, 70},   {13, 2, 1, 69}, {13, 3, 1, 67},
        {14, 0, 1, 69},   {14, 1, 1, 73}, {14, 2, 1, 76},   {14, 3, 1, 73}, {15, 0, 1, 69},
        {15, 2, 1, 64},   {15, 3, 1, 61},
    };
    for (const MelodyNote& m : motif) {
        const std::size_t start =
            static_cast<std::size_t>(m.bar) * kBar + static_cast<std::size_t>(m.beat * kBeat);
        pluck(note, midiHz(static_cast<float>(m.note)), 0.3f, 2.2f, rng);
        track.add(note, start + seconds(0.005), 0.28f, 0.25f, 0.5f);
        // Doubles the motif an octave lower at half the gain, 7 ms later and on the opposite side,
        // which widens it.
        pluck(note, midiHz(static_cast<float>(m.note - 12)), 0.2f, 2.2f, rng);
        track.add(note, start + seconds(0.012), 0.14f, -0.25f, 0.5f);
    }

    Reverb reverb(2.1f, 0.8f, 3600.0f, 0.015f);
    return finishLoop(track, reverb, 0.7f, -2.0f);
}

Stereo buttonClick() {
    const std::size_t n = seconds(0.05);
    Mono x(n);
    Rng rng(0x436C6963);  // "Clic"
    OnePoleLp nlp;
    nlp.setHz(3000.0f);
    double p1 = 0.0, p2 = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kSr;
        // The pitch drops from 1300 Hz to 880 Hz with a 4 ms time constant. Adding up the phase
        // keeps the wave continuous while the frequency moves.
        const float f1 = 880.0f + 420.0f * std::exp(-t / 0.004f);
        p1 += f1 / kSr;
        p2 += 2370.0 / kSampleRate;
        // Each layer dies away at its own rate: the noise first, then the upper partial, and the
        // body last.
        const float body = sine(p1) * std::exp(-t / 0.009f);
        const float partial = 0.28f * sine(p2) * std::exp(-t / 0.0035f);
        const float noise = 0.3f * nlp.process(rng.bipolar()) * std::exp(-t / 0.0015f);
        x[i] = body + partial + noise;
    }
    // Smooth onset and a fade to silence at the end.
    const std::size_t attack = seconds(0.0007), release = seconds(0.015);
    for (std::size_t i = 0; i < attack; ++i)
        x[i] *= 0.5f - 0.5f * std::cos(kPiF * static_cast<float>(i) / static_cast<float>(attack));
    for (std::size_t i = 0; i < release; ++i)
        x[n - 1 - i] *=
            0.5f - 0.5f * std::cos(kPiF * static_cast<float>(i) / static_cast<float>(release));
    // No DC: take the mean away in the shape of a Hann window, which keeps both ends at zero.
    double sum = 0.0, wsum = 0.0;
    Mono w(n);
    for (std::size_t i = 0; i < n; ++i) {
        w[i] =
            0.5f - 0.5f * std::cos(2.0f * kPiF * static_cast<float>(i) / static_cast<float>(n - 1));
        sum += x[i];
        wsum += w[i];
    }
    // Subtracting m * w[i] removes m * wsum in total, which is exactly sum. This has to follow the
    // fades, since they change the sum.
    const auto m = static_cast<float>(sum / wsum);
    for (std::size_t i = 0; i < n; ++i)
        x[i] -= m * w[i];

    Stereo out;
    // The left channel is copied before x is moved into the right one; the other order would leave
    // it without the samples.
    out.l = x;
    out.r = std::move(x);
    normalise(out, -4.0f);
    return out;
}

}  // namespace synth
