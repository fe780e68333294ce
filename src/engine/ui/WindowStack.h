// Windows over the game: the stack that opens, orders and closes them, and the back key.
// Opening and closing are requests carried out at the next safe point (the stack's Update), so
// a window may close itself from its own button, a double tap asks twice for the same thing,
// and a window destroyed with its scene simply leaves the stack.
#pragma once

#include <cstdint>
#include <memory>  // Event.h needs it
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class Clock;
class WindowStack;

// A component on a window's root object (which carries its own screen-space Canvas). The root is
// inactive while the window is closed. Open and close through the stack.
class Window : public Component {
public:
    // While any window with this flag is open, game time stands still (time scale 0).
    bool pausesGame = false;
    // The back key closes the window when it is on top; otherwise the key does nothing while
    // the window is up.
    bool closeOnBack = true;
    // The appearance played on opening, in real seconds (0: none).
    float appearSeconds = 0.2f;
    // For the next opening only: real seconds the window is held unseen before it appears,
    // while it is already open (the game stands still and the board is locked), so what led to
    // it can be seen to its end.
    float appearDelay = 0;
    // When above zero, closing first folds the window away over that many real seconds, taking
    // no presses; it is closed when the fold ends. 0: it closes at once.
    float foldSeconds = 0;

    // Raised after the window has been shown and after it has been hidden.
    Event<> onOpened;
    Event<> onClosed;

    bool IsOpen() const { return open_; }
    // Folding away on its way to closed.
    bool IsFolding() const { return folding_; }
    // Open or closing requested and not yet carried out.
    bool IsPending() const;

    void Open();
    void Close();

protected:
    // Hooks for the window's own class, called at the stack's safe point.
    virtual void OnShow() {}
    virtual void OnHide() {}
    // The back key with this window on top. The default closes it when `closeOnBack` holds.
    virtual void OnBack();

private:
    friend class WindowStack;
    bool open_ = false;
    bool folding_ = false;
};

class WindowStack : public Component {
public:
    // The first stack awoken; the persistent scene keeps one for the whole run.
    static WindowStack* Instance();

    // Sorting order of the lowest open window's canvas; each window above adds `kOrderStep`.
    int baseSortingOrder = 100;
    static constexpr int kOrderStep = 10;

    void Open(Window& window);
    void Close(Window& window);
    // Closes every open window (leaving a scene).
    void CloseAll();

    // Open windows, bottom first (requests not yet carried out are not counted).
    std::vector<Window*> OpenWindows() const;
    Window* Top() const;
    bool AnyOpen() const { return Top() != nullptr; }
    // A request not yet carried out, or a window still folding away.
    bool HasPending() const;
    bool HasPending(const Window& window) const;
    // A window that stops game time is open.
    bool Paused() const { return paused_; }

    // Raised with true when the first game-pausing window opens and with false when the last
    // one closes, after the time scale has been set. Closing puts back the time scale from
    // before the pause unless something else set one meanwhile, which then stands.
    Event<bool> onPausedChanged;
    // The back key with no window open: the scene decides (a pause or an exit window).
    Event<> onBackWithNoWindow;

    // Carries out the requests now; the stack's Update does it every frame.
    void Flush();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Request {
        Ref<Window> window;
        bool open;
    };
    void HandleBack();
    void Show(Window& window);
    void Hide(Window& window);
    void Restack();
    void UpdatePause();
    void RestoreTimeScale(Clock& clock) const;
    void Prune();

    std::vector<Ref<Window>> open_;
    std::vector<Request> requests_;
    bool paused_ = false;
    float timeScaleBeforePause_ = 1;
    // The clock's count of time scale changes right after the stack stopped it.
    std::uint64_t scaleChangesAtPause_ = 0;
    // The waiting requests include one the back key made.
    bool backInFlight_ = false;
    // A back key came while other requests were waiting; it acts once they are carried out.
    bool backDeferred_ = false;
    Subscription<> backKey_;
};

}  // namespace engine
