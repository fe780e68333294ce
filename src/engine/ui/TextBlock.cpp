/*
 * Keeps a label's text, its runs and one cached layout. SetText rebuilds the runs and marks the
 * layout stale; Layout redoes it only when asked, and both Emit and LinkAt go through it, so a
 * press is tested against the same lines that are drawn. The cache is mutable, which lets the
 * const drawing path fill it.
 */
#include "engine/ui/TextBlock.h"

namespace engine {

void TextBlock::SetText(std::string text, bool rich) {
    if (text == text_ && rich == rich_) {
        return;
    }
    text_ = std::move(text);
    rich_ = rich;
    if (rich) {
        runs_ = RichText::Parse(text_);
    } else {
        runs_.clear();
        if (!text_.empty()) {
            RichRun plain;
            plain.text = text_;
            runs_.push_back(std::move(plain));
        }
    }
    layoutValid_ = false;
}

const TextLayoutResult& TextBlock::Layout(const TextSettings& settings, Vec2 box) const {
    const FontMetrics* metrics = &FontMetrics::Current();
    // The font is compared by the address of its metrics. The reference returned points at the
    // cache, so its contents change with the next relayout.
    if (!layoutValid_ || !(settings == layoutSettings_) || !(box == layoutBox_) ||
        metrics != layoutMetrics_) {
        layout_ = TextLayout::Layout(runs_, settings, box, *metrics);
        layoutSettings_ = settings;
        layoutBox_ = box;
        layoutMetrics_ = metrics;
        layoutValid_ = true;
    }
    return layout_;
}

void TextBlock::Emit(const TextSettings& settings, Rect box, const Affine2& toCanvas,
                     Color multiply, Color outline, DrawList& out) const {
    if (runs_.empty() || multiply.a <= 0) {
        return;
    }
    const TextLayoutResult& layout = Layout(settings, {box.w, box.h});
    // Runs are placed upright and turned by the front end about the box's centre.
    const Vec2 centre = toCanvas.Apply(box.Center());
    const float rotation = toCanvas.RotationDegrees();
    const Affine2 upright = Affine2::Translate(centre) * Affine2::Rotate(-rotation) *
                            Affine2::Translate({-centre.x, -centre.y}) * toCanvas;
    const float sy = upright.ScaleY();
    // A label squashed to nothing is not drawn; this also guards the divisions by sy and squash
    // below.
    if (sy <= 1e-4f || upright.ScaleX() <= 1e-4f) {
        return;
    }
    // The glyphs are sized by the vertical scale; the front end squashes the run about the
    // centre by what the horizontal one differs, its place included.
    const float squash = upright.ScaleX() / sy;
    DrawText cmd = out.NewText();
    cmd.outline = outline.WithAlpha(outline.a * multiply.a);
    for (const LaidOutRun& r : layout.runs) {
        DrawTextRun run;
        run.text = r.text;
        run.position = upright.Apply({box.x + r.box.x, box.y + r.box.y});
        // The front end will scale x about the centre, so the place is stretched beforehand:
        // centre 100, x 80 and squash 0.5 give 60, which lands on 80 again.
        run.position.x = centre.x + (run.position.x - centre.x) / squash;
        run.size = r.size * sy;
        run.bold = r.bold;
        run.color = r.color * multiply;
        run.rotation = rotation;
        run.pivot = centre;
        run.scaleX = squash;
        cmd.runs.push_back(std::move(run));
    }
    out.commands.emplace_back(std::move(cmd));
}

std::string TextBlock::LinkAt(const TextSettings& settings, Rect box, const Affine2& toCanvas,
                              Vec2 canvasPoint) const {
    // A label scaled to zero has no way back from canvas to box space, so nothing is hit.
    if (!toCanvas.Invertible()) {
        return {};
    }
    const Vec2 p = toCanvas.Inverse().Apply(canvasPoint);
    return TextLayout::LinkAt(Layout(settings, {box.w, box.h}), {p.x - box.x, p.y - box.y});
}

}  // namespace engine
