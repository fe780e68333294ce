/*
 * Breaks styled runs into lines for a box and places them as runs with position, size and colour.
 * Builder gathers a word piece by piece, possibly across several runs, flushes it onto the current
 * line or a new one, and closes each line once; Place then aligns the lines in the box from top to
 * bottom. With best fit, Layout repeats this in a binary search over base sizes. LinkAt searches
 * the finished runs.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A stretch of text from one run. Words get their width only in FlushWord, and space marks what
// Finish may trim from a line's end.
struct Piece {
    size_t run;  // index into the runs
    std::string text;
    float width = 0;
    bool space = false;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
};

// Makes the lines for one base size. It keeps references to the runs, settings and metrics, which
// must outlive it.
class Builder {
public:
    Builder(const std::vector<RichRun>& runs, const TextSettings& s, float base, float maxWidth,
            const FontMetrics& m)
        : runs_(runs), settings_(s), base_(base), maxWidth_(maxWidth), metrics_(m) {}

    float SizeOf(size_t run) const {
        const RichRun& r = runs_[run];
        // At base 20 a 50% run is 10 and a size=30 run is 30; the latter ignores the base, so best
        // fit cannot shrink it.
        return (r.size > 0 ? r.size : base_) * r.sizeScale;
    }
    float Measure(size_t run, const std::string& text) const {
        return metrics_.Width(text, SizeOf(run), runs_[run].bold);
    }

    // Only spaces, tabs and newlines end a word, not the end of a run, so a word whose style
    // changes midway is still wrapped as one.
    std::vector<Line> Build() {
        lines_.assign(1, Line{});
        for (size_t r = 0; r < runs_.size(); ++r) {
            const std::string& t = runs_[r].text;
            size_t i = 0;
            while (i < t.size()) {
                if (t[i] == '\n') {
                    FlushWord();
                    NewLine(r);
                    ++i;
                } else if (t[i] == ' ' || t[i] == '\t') {
                    size_t j = i;
                    while (j < t.size() && (t[j] == ' ' || t[j] == '\t')) {
                        ++j;
                    }
                    if (WordIsLoneSign()) {
                        // "+ 1": a sign stays on the line of the number it belongs to.
                        word_.push_back({r, t.substr(i, j - i), 0, false});
                    } else {
                        FlushWord();
                        AddSpace(r, t.substr(i, j - i));
                    }
                    i = j;
                } else {
                    size_t j = i;
                    while (j < t.size() && t[j] != '\n' && t[j] != ' ' && t[j] != '\t') {
                        ++j;
                    }
                    word_.push_back({r, t.substr(i, j - i), 0, false});
                    i = j;
                }
            }
        }
        FlushWord();
        Finish(lines_.back());
        return std::move(lines_);
    }

private:
    bool Wraps() const { return settings_.wrap && maxWidth_ > 0; }

    // The word so far is a sign alone, which never ends a line.
    bool WordIsLoneSign() const {
        std::string text;
        for (const Piece& p : word_) {
            text += p.text;
        }
        return text == "+" || text == "-" || text == "\u2212" || text == "\u00B1" ||
               text == "\u00D7";
    }

    void NewLine(size_t run) {
        Line& line = lines_.back();
        // A blank line is as tall as the run its newline is in, so blank lines within large text
        // stay large.
        if (line.pieces.empty()) {
            line.height = std::max(line.height, metrics_.LineHeight(SizeOf(run)));
        }
        Finish(line);
        lines_.emplace_back();
    }

    // Trims the spaces at the end, so they do not shift centred or right-aligned lines, and takes
    // the tallest piece as the height. Must run once per line, as lineSpacing multiplies the
    // height each time.
    void Finish(Line& line) {
        while (!line.pieces.empty() && line.pieces.back().space) {
            line.width -= line.pieces.back().width;
            line.pieces.pop_back();
        }
        for (const Piece& p : line.pieces) {
            line.height = std::max(line.height, metrics_.LineHeight(SizeOf(p.run)));
        }
        if (line.height == 0) {
            line.height = metrics_.LineHeight(base_);
        }
        line.height *= settings_.lineSpacing;
    }

    void AddSpace(size_t run, const std::string& text) {
        Line& line = lines_.back();
        if (line.pieces.empty() && lines_.size() > 1 && wrappedLast_) {
            return;  // spaces at a wrap point are swallowed
        }
        // The gap counts at once, so PlaceWord tests the next word with it; if the line ends here,
        // Finish takes it off.
        Piece p{run, text, Measure(run, text), true};
        line.width += p.width;
        line.pieces.push_back(std::move(p));
    }

    void FlushWord() {
        if (word_.empty()) {
            return;
        }
        float width = 0;
        for (Piece& p : word_) {
            p.width = Measure(p.run, p.text);
            width += p.width;
        }
        // The 0.01 absorbs rounding, so text measured to fit exactly does not wrap.
        if (Wraps() && width > maxWidth_ + 0.01f) {
            // A word too long for any line (a file path, an address) breaks after its slashes
            // first, as a reader expects; only what still does not fit is cut anywhere.
            for (std::vector<Piece>& part : SplitAfterSlashes()) {
                float partWidth = 0;
                for (Piece& p : part) {
                    p.width = Measure(p.run, p.text);
                    partWidth += p.width;
                }
                // Each part is placed like a word of its own, so several can share a line.
                PlaceWord(part, partWidth);
            }
        } else {
            PlaceWord(word_, width);
        }
        word_.clear();
        wrappedLast_ = false;
    }

    // The word's pieces cut into parts that each end with a slash (the last part may not).
    std::vector<std::vector<Piece>> SplitAfterSlashes() const {
        // a/b/c gives a/, b/ and c; after a final slash the empty part is dropped below.
        std::vector<std::vector<Piece>> parts(1);
        for (const Piece& p : word_) {
            size_t start = 0;
            while (start < p.text.size()) {
                const size_t slash = p.text.find('/', start);
                const size_t end = slash == std::string::npos ? p.text.size() : slash + 1;
                parts.back().push_back({p.run, p.text.substr(start, end - start), 0, false});
                if (slash != std::string::npos) {
                    parts.emplace_back();
                }
                start = end;
            }
        }
        if (parts.back().empty()) {
            parts.pop_back();
        }
        return parts;
    }

    void PlaceWord(std::vector<Piece>& word, float width) {
        Line* line = &lines_.back();
        float trailing = 0;
        for (auto it = line->pieces.rbegin(); it != line->pieces.rend() && it->space; ++it) {
            trailing += it->width;
        }
        // A line of spaces alone counts as empty; wrapping there would leave a blank line above
        // the word.
        const bool hasContent = line->width - trailing > 0;
        if (Wraps() && hasContent && line->width + width > maxWidth_ + 0.01f) {
            Finish(*line);
            lines_.emplace_back();
            wrappedLast_ = true;
            line = &lines_.back();
        }
        // Tested after the wrap, so a word that must be cut starts on a fresh line, or after
        // leading spaces only.
        if (Wraps() && width > maxWidth_ + 0.01f) {
            BreakLongWord(word);
        } else {
            for (Piece& p : word) {
                line->width += p.width;
                line->pieces.push_back(std::move(p));
            }
        }
    }

    // A word wider than the box is cut between characters.
    void BreakLongWord(const std::vector<Piece>& word) {
        brokeWord = true;
        for (const Piece& p : word) {
            size_t i = 0;
            while (i < p.text.size()) {
                size_t n = 1;
                // Bytes of the form 10xxxxxx continue a UTF-8 character, so its bytes are kept
                // together.
                while (i + n < p.text.size() && (p.text[i + n] & 0xC0) == 0x80) {
                    ++n;
                }
                const std::string ch = p.text.substr(i, n);
                const float w = Measure(p.run, ch);
                Line* line = &lines_.back();
                // An empty line takes the character however wide, so a box narrower than one
                // character still makes progress. In a box of 100, characters 30 wide go three to
                // a line, as a fourth would reach 120.
                if (line->width > 0 && line->width + w > maxWidth_ + 0.01f) {
                    Finish(*line);
                    lines_.emplace_back();
                    line = &lines_.back();
                }
                if (!line->pieces.empty() && line->pieces.back().run == p.run &&
                    !line->pieces.back().space) {
                    line->pieces.back().text += ch;
                    line->pieces.back().width += w;
                } else {
                    line->pieces.push_back({p.run, ch, w, false});
                }
                line->width += w;
                i += n;
            }
        }
    }

    const std::vector<RichRun>& runs_;
    const TextSettings& settings_;
    float base_;
    float maxWidth_;
    const FontMetrics& metrics_;
    std::vector<Line> lines_;
    std::vector<Piece> word_;
    bool wrappedLast_ = false;

public:
    bool brokeWord = false;
};

TextLayoutResult Place(const std::vector<RichRun>& runs, const TextSettings& s, float base,
                       Vec2 box, const FontMetrics& metrics) {
    Builder builder(runs, s, base, box.x, metrics);
    const std::vector<Line> lines = builder.Build();
    TextLayoutResult out;
    out.fontSize = base;
    out.brokeWord = builder.brokeWord;
    for (const Line& l : lines) {
        out.height += l.height;
        out.width = std::max(out.width, l.width);
    }
    // The total height is needed before any line is placed. Text 60 high in a box of 100 starts at
    // 0, 20 or 40; text taller than the box gives a negative start when not aligned to the top.
    float y = (box.y - out.height) * AnchorY(s.alignment);
    for (const Line& l : lines) {
        float x = (box.x - l.width) * AnchorX(s.alignment);
        for (const Piece& p : l.pieces) {
            const RichRun& r = runs[p.run];
            if (!out.runs.empty() && out.runs.back().box.y == y && out.runs.back().link == r.link &&
                out.runs.back().bold == r.bold && out.runs.back().size == builder.SizeOf(p.run) &&
                out.runs.back().color == (r.color ? *r.color : s.color)) {
                LaidOutRun& last = out.runs.back();
                last.text += p.text;
                last.box.w += p.width;
            } else {
                LaidOutRun run;
                run.text = p.text;
                run.box = {x, y, p.width, l.height};
                run.size = builder.SizeOf(p.run);
                run.bold = r.bold;
                // A tag's colour replaces the label's but still fades with it: alpha 0.5 in both
                // gives 0.25.
                run.color = r.color ? r.color->WithAlpha(r.color->a * s.color.a) : s.color;
                run.link = r.link;
                out.runs.push_back(std::move(run));
            }
            x += p.width;
        }
        y += l.height;
    }
    return out;
}

// A size that has to cut a word does not count as fitting.
bool Fits(const TextLayoutResult& r, Vec2 box) {
    return !r.brokeWord && r.height <= box.y + 0.01f && r.width <= box.x + 0.01f;
}

}  // namespace

TextLayoutResult TextLayout::Layout(const std::vector<RichRun>& runs, const TextSettings& s,
                                    Vec2 box, const FontMetrics& metrics) {
    if (!s.bestFit) {
        return Place(runs, s, s.fontSize, box, metrics);
    }
    // The largest whole size that fits; the smallest if none does.
    int lo = static_cast<int>(std::ceil(std::min(s.minSize, s.maxSize)));
    int hi = static_cast<int>(std::floor(std::max(s.minSize, s.maxSize)));
    lo = std::max(lo, 1);
    hi = std::max(hi, lo);
    // The smallest size is the answer until a larger one fits, even if it overflows itself.
    TextLayoutResult best = Place(runs, s, static_cast<float>(lo), box, metrics);
    while (lo < hi) {
        // Rounded up so that lo = mid advances and the loop ends. Between 10 and 14, with 12 the
        // largest fit: 12 fits, 13 does not, and the search stops at 12. It relies on sizes above
        // a failing one failing too.
        const int mid = (lo + hi + 1) / 2;
        TextLayoutResult r = Place(runs, s, static_cast<float>(mid), box, metrics);
        if (Fits(r, box)) {
            lo = mid;
            best = std::move(r);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

// The point is relative to the box's top left. A run's box is as tall as its line, so small text
// beside larger text is hit over the full height.
std::string TextLayout::LinkAt(const TextLayoutResult& layout, Vec2 point) {
    for (const LaidOutRun& r : layout.runs) {
        if (!r.link.empty() && r.box.Contains(point)) {
            return r.link;
        }
    }
    return {};
}

}  // namespace engine
