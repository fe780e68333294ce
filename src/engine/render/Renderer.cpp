/*
 * Turns the active objects of the drawn scenes into one frame's draw list, back to front. Build
 * settles the layout, collects world items and separate canvases in one walk, sorts both lists,
 * then emits world items, screen canvases and the focus frame in that order. UiPainter walks each
 * canvas's own subtree. CanvasesInDrawOrder repeats the walk for canvases alone and must agree
 * with Build, so a change to the canvas tests or the sorting has to hold for both.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Placement.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// One entry of the world pass: a sprite, a text, an emitter outside any canvas, or a canvas under
// a world-space root. The pointer does not own its component.
struct WorldItem {
    int layer = 0;
    int order = 0;
    const Component* component = nullptr;
    // Left at 0 by the walk and filled in by SortWorld.
    size_t walked = 0;  // place in the hierarchy walk, which breaks ties
};

struct Collected {
    std::vector<WorldItem> world;
    std::vector<const Canvas*> screenCanvases;
};

// The nearest enabled root canvas, starting with the canvas itself, decides for everything below
// it, so a nested canvas's own renderMode is not consulted. With no such root the canvas counts as
// a screen canvas.
bool UnderWorldCanvas(const Canvas& canvas) {
    for (const SceneObject* o = &canvas.Owner(); o; o = o->Parent()) {
        if (const Canvas* c = o->GetComponent<Canvas>(); c && c->Enabled() && c->IsRoot()) {
            return c->renderMode == Canvas::RenderMode::WorldSpace;
        }
    }
    return false;
}

// Hierarchy order is the order of this walk; the sorts below are stable to keep it.
void Collect(const SceneObject& object, bool inCanvas, Collected& out) {
    if (!object.ActiveSelf()) {
        return;
    }
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas && canvas->Enabled() && canvas->IsSeparate()) {
        if (UnderWorldCanvas(*canvas)) {
            out.world.push_back({canvas->sortingLayer, canvas->sortingOrder, canvas});
        } else {
            out.screenCanvases.push_back(canvas);
        }
        // Holds for this object's components and its whole subtree: emitters there are drawn by
        // UiPainter through DrawUi, and listing them here as well would draw them twice.
        inCanvas = true;
    }
    for (const auto& c : object.Components()) {
        if (!c->Enabled()) {
            continue;
        }
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(c.get())) {
            out.world.push_back({sprite->sortingLayer, sprite->sortingOrder, sprite});
        } else if (const auto* text = dynamic_cast<const WorldText*>(c.get())) {
            out.world.push_back({text->sortingLayer, text->sortingOrder, text});
        } else if (const auto* particles = dynamic_cast<const ParticleEmitter*>(c.get());
                   particles && !inCanvas) {
            out.world.push_back({particles->sortingLayer, particles->sortingOrder, particles});
        }
    }
    for (const auto& child : object.Children()) {
        Collect(*child, inCanvas, out);
    }
}

// Paints a canvas depth first, each object before its children, so children cover their parent.
// Pushes and pops pair up within Paint, so the clip stack is empty again after each canvas and one
// painter can serve them all.
class UiPainter {
public:
    explicit UiPainter(DrawList& out) : out_(out) {}

    void PaintCanvas(const Canvas& canvas) {
        const SceneObject& root = canvas.Owner();
        Color multiply = Color::White();
        // Paint applies the root's own localAlpha, so only the alpha above the root goes in here.
        // With 0.5 above and 0.8 on the root, the root is painted at 0.4; starting from the root's
        // own WorldAlpha would count the 0.8 twice.
        multiply.a = root.Parent() ? root.Parent()->WorldAlpha() : 1;
        Paint(root, RectTransform::FrameOf(root), multiply);
    }

private:
    void Paint(const SceneObject& object, const UiFrame& frame, Color multiply) {
        multiply.a *= object.localAlpha;
        if (const Button* button = object.GetComponent<Button>(); button && button->Enabled()) {
            // The tint reaches the button's whole subtree; since multiply is passed by value,
            // siblings are unaffected.
            multiply = multiply * button->StateTint();
        }
        if (multiply.a <= 0) {
            return;  // nothing under a fully transparent element shows
        }
        for (const auto& c : object.Components()) {
            if (!c->Enabled()) {
                continue;
            }
            if (const auto* g = dynamic_cast<const Graphic*>(c.get())) {
                g->Draw(frame, multiply, out_);
            } else if (const auto* p = dynamic_cast<const ParticleEmitter*>(c.get())) {
                p->DrawUi(frame, multiply, out_);
            }
        }
        const RectMask* mask = object.GetComponent<RectMask>();
        // Push and pop both follow this one value, which keeps them balanced. The object's own
        // graphics are already out by now, so its mask clips only its children.
        const bool clips = mask && mask->Enabled();
        if (clips) {
            PushClip(Bounds(frame.toCanvas, frame.local));
        }
        for (const auto& child : object.Children()) {
            if (!child->ActiveSelf()) {
                continue;
            }
            // The same test as in Collect, which has already listed this canvas; if the two
            // differed, a canvas would be painted twice or not at all.
            if (const Canvas* nested = child->GetComponent<Canvas>();
                nested && nested->Enabled() && nested->IsSeparate()) {
                continue;  // drawn on its own at its sorting order
            }
            const RectTransform* rt = child->GetComponent<RectTransform>();
            // A child without a RectTransform passes its parent's frame on unchanged.
            Paint(*child, rt ? rt->ResolveIn(frame) : frame, multiply);
        }
        if (clips) {
            PopClip();
        }
    }

    void PushClip(Rect r) {
        // Each emitted clip is already cut to the one around it. An outer span of 0 to 100 and an
        // inner one of 80 to 130 leave x 80, width 20; rectangles that do not meet get a size of 0
        // rather than a negative one.
        if (!clips_.empty()) {
            const Rect& top = clips_.back();
            const float left = std::max(r.x, top.x), right = std::min(r.x + r.w, top.x + top.w);
            const float up = std::max(r.y, top.y), down = std::min(r.y + r.h, top.y + top.h);
            r = {left, up, std::max(0.0f, right - left), std::max(0.0f, down - up)};
        }
        clips_.push_back(r);
        // Inside this class the bare name means the method, so the command type needs its
        // namespace.
        out_.commands.emplace_back(engine::PushClip{r});
    }
    void PopClip() {
        clips_.pop_back();
        out_.commands.emplace_back(engine::PopClip{});
    }

    DrawList& out_;
    std::vector<Rect> clips_;
};

bool ByLayerAndOrder(const WorldItem& a, const WorldItem& b) {
    if (a.layer != b.layer) {
        return a.layer < b.layer;
    }
    // No two items share a walked value, so there are no ties and the unstable std::sort has just
    // one possible result.
    return a.order != b.order ? a.order < b.order : a.walked < b.walked;
}

bool ByCanvasOrder(const Canvas* a, const Canvas* b) {
    // Screen canvases compare by order alone, not by layer. The strict comparison leaves equal
    // ones in walk order.
    return a->sortingOrder < b->sortingOrder;
}

// A screen has a handful of canvases: an insertion sort, stable and allocating nothing.
void SortCanvases(std::vector<const Canvas*>& canvases) {
    for (size_t i = 1; i < canvases.size(); ++i) {
        for (size_t j = i; j > 0 && ByCanvasOrder(canvases[j], canvases[j - 1]); --j) {
            std::swap(canvases[j], canvases[j - 1]);
        }
    }
}

// Sorted in place with the walk order as the last key: as stable as a stable sort, without the
// buffer one allocates every frame.
void SortWorld(std::vector<WorldItem>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        // Must run before the sort, while an item's index still is its place in the walk.
        items[i].walked = i;
    }
    std::sort(items.begin(), items.end(), ByLayerAndOrder);
}

void CollectAll(World& world, Collected& items) {
    items.world.clear();
    items.screenCanvases.clear();
    for (const Scene* scene : DrawnScenes(world)) {
        for (const auto& root : scene->Roots()) {
            Collect(*root, false, items);
        }
    }
    SortWorld(items.world);
    SortCanvases(items.screenCanvases);
}

// Only the canvases, for hit tests: the pictures in between need not be looked at. The world
// canvases keep the order the full sort gives them, as a stable sort of a subset keeps it.
void CollectCanvases(const SceneObject& object, std::vector<WorldItem>& world,
                     std::vector<const Canvas*>& screen) {
    if (!object.ActiveSelf()) {
        return;
    }
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas && canvas->Enabled() && canvas->IsSeparate()) {
        if (UnderWorldCanvas(*canvas)) {
            world.push_back({canvas->sortingLayer, canvas->sortingOrder, canvas});
        } else {
            screen.push_back(canvas);
        }
    }
    for (const auto& child : object.Children()) {
        CollectCanvases(*child, world, screen);
    }
}

}  // namespace

// World canvases come first and screen canvases after them, as Build paints them, so the last
// entry is the topmost.
std::vector<const Canvas*> Renderer::CanvasesInDrawOrder(World& world) {
    std::vector<WorldItem> inWorld;
    std::vector<const Canvas*> out;
    for (const Scene* scene : DrawnScenes(world)) {
        for (const auto& root : scene->Roots()) {
            CollectCanvases(*root, inWorld, out);
        }
    }
    SortWorld(inWorld);
    SortCanvases(out);
    std::vector<const Canvas*> ordered;
    ordered.reserve(inWorld.size() + out.size());
    for (const WorldItem& item : inWorld) {
        // The cast holds because CollectCanvases puts nothing but canvases into this list.
        ordered.push_back(static_cast<const Canvas*>(item.component));
    }
    ordered.insert(ordered.end(), out.begin(), out.end());
    return ordered;
}

void Renderer::Build(World& world, DrawList& out) {
    // Comes first because the painter reads the frames that layout determines.
    LayoutRebuilder::RebuildAll(world);
    out.Clear();
    out.canvasWidth = Screen::Width();
    out.canvasHeight = Screen::Height();
    const Camera* camera = Camera::Main();
    out.clearColor = camera ? camera->backgroundColor : Color::Black();
    const Affine2 view = camera ? camera->WorldToCanvas() : Camera::DefaultWorldToCanvas();

    // Kept from frame to frame, so a steady frame does not allocate them again.
    static Collected items;
    // The list still holds last frame's pointers, whose components may be gone; CollectAll clears
    // them before anything reads them.
    CollectAll(world, items);
    UiPainter painter(out);
    for (const WorldItem& item : items.world) {
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.component)) {
            DrawImage cmd = out.NewImage();
            if (sprite->BuildDraw(view, cmd)) {
                out.commands.emplace_back(std::move(cmd));
            }
        } else if (const auto* text = dynamic_cast<const WorldText*>(item.component)) {
            text->Draw(view, out);
        } else if (const auto* particles = dynamic_cast<const ParticleEmitter*>(item.component)) {
            particles->DrawWorld(view, out);
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(item.component)) {
            // Painted between the sprites at its sorting place. It takes no view here, as its
            // frame comes from RectTransform::FrameOf.
            painter.PaintCanvas(*canvas);
        }
    }
    // Painted after every world item, so a screen canvas covers the world whatever the layers say.
    for (const Canvas* canvas : items.screenCanvases) {
        painter.PaintCanvas(*canvas);
    }
    // The keyboard's focus, framed over everything.
    if (const std::optional<Rect> f = Input::Current().Focus().FocusRect()) {
        const float k = KeyboardFocus::kFrame;
        const Color c = KeyboardFocus::kFrameColor;
        // Four bars just outside the focused rectangle. For a focus at 100, 100 of 50 by 20 and a
        // k of 4, r is 96, 96, 58 by 28; the side bars run from y 100 for 20, between the top and
        // bottom ones, so no corner is drawn twice.
        const Rect r{f->x - k, f->y - k, f->w + 2 * k, f->h + 2 * k};
        out.commands.emplace_back(DrawRect{{r.x, r.y, r.w, k}, c});
        out.commands.emplace_back(DrawRect{{r.x, r.y + r.h - k, r.w, k}, c});
        out.commands.emplace_back(DrawRect{{r.x, r.y + k, k, r.h - 2 * k}, c});
        out.commands.emplace_back(DrawRect{{r.x + r.w - k, r.y + k, k, r.h - 2 * k}, c});
    }
}

}  // namespace engine
