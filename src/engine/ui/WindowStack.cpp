#include "engine/ui/WindowStack.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"

namespace engine {

namespace {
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
    return stack && stack->HasPending();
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
        World::Current().GetClock().SetTimeScale(timeScaleBeforePause_);
    }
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
    // Requests made by the hooks below wait for the next flush, so one flush is bounded.
    std::vector<Request> batch;
    batch.swap(requests_);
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
}

void WindowStack::Show(Window& window) {
    window.open_ = true;
    window.folding_ = false;
    open_.push_back(Ref<Window>(window));
    SceneObject& root = window.Owner();
    SetPressable(window, true);
    root.SetActive(true);
    Restack();
    if (window.appearSeconds > 0) {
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
    } else {
        clock.SetTimeScale(timeScaleBeforePause_);
    }
    onPausedChanged.Invoke(pause);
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
    // A window already asked to open or close counts as the top: the key waits for it.
    if (HasPending()) {
        return;
    }
    if (Window* top = Top()) {
        top->OnBack();
    } else {
        onBackWithNoWindow.Invoke();
    }
}

}  // namespace engine
