#include "engine/ui/WindowStack.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"

namespace engine {

namespace {
// Set by the first stack to awake and cleared when that same stack is destroyed; a later stack
// does not replace it while it is set.
WindowStack* instance = nullptr;

// A window on its way out still covers what is under it but takes no more presses.
void SetPressable(Window& window, bool pressable) {
    SceneObject& root = window.Owner();
    CanvasGroup* group = root.GetComponent<CanvasGroup>();
    if (!group) {
        group = &root.AddComponent<CanvasGroup>();
    }
    group->interactable = pressable;
}
}  // namespace

bool Window::IsPending() const {
    WindowStack* stack = WindowStack::Instance();
    return stack && stack->HasPending(*this);
}

void Window::Open() {
    if (WindowStack* stack = WindowStack::Instance()) {
        stack->Open(*this);
    }
}

void Window::Close() {
    if (WindowStack* stack = WindowStack::Instance()) {
        stack->Close(*this);
    }
}

void Window::OnBack() {
    if (closeOnBack) {
        Close();
    }
}

WindowStack* WindowStack::Instance() {
    return instance;
}

void WindowStack::Awake() {
    if (!instance) {
        instance = this;
    }
    backKey_ = Subscription<>(Input::OnBackKey, [this] { HandleBack(); });
}

void WindowStack::OnDestroy() {
    backKey_.Reset();
    if (instance == this) {
        instance = nullptr;
    }
    if (paused_ && World::HasCurrent()) {
        RestoreTimeScale(World::Current().GetClock());
    }
}

bool WindowStack::HasPending(const Window& window) const {
    return std::any_of(requests_.begin(), requests_.end(),
                       [&](const Request& r) { return r.window.Get() == &window; });
}

void WindowStack::Open(Window& window) {
    if (window.Owner().IsDestroying()) {
        return;
    }
    requests_.push_back({Ref<Window>(window), true});
}

void WindowStack::Close(Window& window) {
    if (window.open_) {
        SetPressable(window, false);
    }
    if (window.folding_) {
        return;  // already on its way out
    }
    if (window.open_ && window.foldSeconds > 0 && !window.Owner().IsDestroying()) {
        window.folding_ = true;
        World::Current()
            .GetTweens()
            .Scale(window.Owner(), Vec3{0.9f, 0.9f, 1}, window.foldSeconds)
            .SetIgnoreTimeScale()
            .OnComplete([target = Ref<Window>(window)] {
                WindowStack* stack = WindowStack::Instance();
                if (target && stack) {
                    stack->requests_.push_back({target, false});
                }
            });
        return;
    }
    requests_.push_back({Ref<Window>(window), false});
}

void WindowStack::CloseAll() {
    requests_.clear();
    backInFlight_ = false;
    backDeferred_ = false;
    Prune();
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        // Leaving a screen closes everything now, folds or not.
        requests_.push_back({*it, false});
    }
}

bool WindowStack::HasPending() const {
    return !requests_.empty() || std::any_of(open_.begin(), open_.end(),
                                             [](const Ref<Window>& w) { return w && w->folding_; });
}

void WindowStack::Update() {
    Flush();
}

void WindowStack::Flush() {
    // A window freed since the last flush (its scene unloaded) leaves before anything is shown.
    Prune();
    // Requests made by the hooks below wait for the next flush, so one flush is bounded.
    std::vector<Request> batch;
    batch.swap(requests_);
    backInFlight_ = false;
    for (Request& request : batch) {
        Window* window = request.window.Get();
        if (!window || window->Owner().IsDestroying()) {
            continue;
        }
        if (request.open && !window->open_) {
            Show(*window);
        } else if (!request.open && window->open_) {
            Hide(*window);
        }
    }
    Prune();
    // A back key that came while requests were waiting acts now, on the windows as they are.
    if (requests_.empty() && backDeferred_) {
        backDeferred_ = false;
        HandleBack();
    }
}

void WindowStack::Show(Window& window) {
    window.open_ = true;
    window.folding_ = false;
    open_.push_back(Ref<Window>(window));
    SceneObject& root = window.Owner();
    SetPressable(window, true);
    root.SetActive(true);
    Restack();
    const float delay = std::exchange(window.appearDelay, 0.0f);
    if (delay > 0) {
        // Unseen and unpressable until the delay has passed, then it grows in.
        root.localScale = Vec3{0, 0, 1};
        SetPressable(window, false);
        const float grow = std::max(window.appearSeconds, 0.01f);
        World::Current()
            .GetTweens()
            .Scale(root, Vec3{0, 0, 1}, delay)
            .SetIgnoreTimeScale()
            .OnComplete([shown = Ref<Window>(window), grow] {
                if (!shown || !shown->IsOpen()) {
                    return;
                }
                SetPressable(*shown, true);
                World::Current()
                    .GetTweens()
                    .Scale(shown->Owner(), Vec3::One(), grow)
                    .SetEase(Ease::OutBack)
                    .SetIgnoreTimeScale();
            });
    } else if (window.appearSeconds > 0) {
        Tweens& tweens = World::Current().GetTweens();
        root.localScale = Vec3{0.92f, 0.92f, 1};
        tweens.Scale(root, Vec3::One(), window.appearSeconds)
            .SetEase(Ease::OutBack)
            .SetIgnoreTimeScale();
    }
    UpdatePause();
    window.OnShow();
    window.onOpened.Invoke();
}

void WindowStack::Hide(Window& window) {
    window.open_ = false;
    window.folding_ = false;
    std::erase_if(open_, [&](const Ref<Window>& w) { return w.Get() == &window; });
    SceneObject& root = window.Owner();
    World::Current().GetTweens().Cancel(root);
    root.localScale = Vec3::One();
    root.SetActive(false);
    Restack();
    UpdatePause();
    window.OnHide();
    window.onClosed.Invoke();
}

void WindowStack::Prune() {
    std::erase_if(open_, [](const Ref<Window>& w) { return !w || w->Owner().IsDestroying(); });
    UpdatePause();
}

void WindowStack::Restack() {
    int order = baseSortingOrder;
    for (const Ref<Window>& w : open_) {
        if (!w || w->Owner().IsDestroying()) {
            continue;  // freed or on its way out: it no longer takes a place
        }
        if (Canvas* canvas = w->Owner().GetComponent<Canvas>()) {
            canvas->sortingOrder = order;
        }
        order += kOrderStep;
    }
}

void WindowStack::UpdatePause() {
    const bool pause = std::any_of(open_.begin(), open_.end(), [](const Ref<Window>& w) {
        return w && !w->Owner().IsDestroying() && w->pausesGame;
    });
    if (pause == paused_) {
        return;
    }
    paused_ = pause;
    Clock& clock = World::Current().GetClock();
    if (pause) {
        timeScaleBeforePause_ = clock.TimeScale();
        clock.SetTimeScale(0);
        scaleChangesAtPause_ = clock.TimeScaleChanges();
    } else {
        RestoreTimeScale(clock);
    }
    onPausedChanged.Invoke(pause);
}

void WindowStack::RestoreTimeScale(Clock& clock) const {
    // Only the stack's own stop is undone: a time scale the game set while the window was up
    // (a trap window stopping the board, a panel putting normal speed back) is the game's word.
    if (clock.TimeScaleChanges() == scaleChangesAtPause_) {
        clock.SetTimeScale(timeScaleBeforePause_);
    }
}

std::vector<Window*> WindowStack::OpenWindows() const {
    std::vector<Window*> out;
    for (const Ref<Window>& w : open_) {
        if (w && !w->Owner().IsDestroying()) {
            out.push_back(w.Get());
        }
    }
    return out;
}

Window* WindowStack::Top() const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        if (*it && !(*it)->Owner().IsDestroying()) {
            return it->Get();
        }
    }
    return nullptr;
}

void WindowStack::HandleBack() {
    // A window already asked to open or close counts as the top: the key waits for it and
    // acts at the end of the flush that carries the requests out. Pressed again before what it
    // asked for itself was carried out, it is the same press twice and does nothing more.
    if (HasPending()) {
        backDeferred_ = backDeferred_ || !backInFlight_;
        return;
    }
    if (Window* top = Top()) {
        top->OnBack();
    } else {
        onBackWithNoWindow.Invoke();
    }
    backInFlight_ = !requests_.empty();
}

}  // namespace engine
