// The page around the game: one game per browser profile, the saves folder kept in IndexedDB,
// the back gesture and the page's visibility handed to the game, sound resumed by a touch, full
// screen on F11, the safe area read from CSS, and the offline copy registered.
"use strict";

(function () {
  const message = document.getElementById("message");
  const canvas = document.getElementById("canvas");
  const say = (text) => { message.textContent = text; };

  // Saves: /saves lives in IndexedDB. Copies run one at a time; one asked for during a copy
  // runs after it; a failed one is retried, and after a few failures in a row the game is told.
  const saves = { mounted: false, syncing: false, again: false, failures: 0, done: 0 };
  function sync() {
    if (!saves.mounted) {
      return;
    }
    if (saves.syncing) {
      saves.again = true;
      return;
    }
    saves.syncing = true;
    saves.again = false;
    Module.FS.syncfs(false, (error) => {
      saves.syncing = false;
      if (error) {
        saves.failures += 1;
        if (saves.failures >= 3) {
          Module.torchdeepSyncProblem = "the browser's storage refused the saves (" + error + ")";
        }
        setTimeout(sync, Math.min(250 * 2 ** saves.failures, 8000));
        return;
      }
      saves.failures = 0;
      saves.done += 1;
      if (saves.again) {
        sync();
      }
    });
  }

  function mountSaves() {
    const FS = Module.FS;
    FS.mkdir("/saves");
    if (!window.indexedDB) {
      // Some private modes take IndexedDB away altogether (the mount would abort the game).
      Module.torchdeepStorageProblem = "the browser gives this page no storage (no IndexedDB)";
      return;
    }
    try {
      FS.mount(FS.filesystems.IDBFS, {}, "/saves");
    } catch (error) {
      Module.torchdeepStorageProblem = "the browser gives this page no storage (" + error + ")";
      return;
    }
    Module.addRunDependency("saves");
    const loaded = (error) => {
      if (error) {
        // Private browsing or storage turned off: the game plays from memory and says so.
        Module.torchdeepStorageProblem = "the browser gives this page no storage (" + error + ")";
      } else {
        saves.mounted = true;
      }
      Module.removeRunDependency("saves");
    };
    try {
      FS.syncfs(true, loaded);
    } catch (error) {
      loaded(error);
    }
  }

  function insets() {
    const style = getComputedStyle(document.getElementById("safe"));
    return [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft]
      .map((v) => parseFloat(v) || 0);
  }

  function toggleFullscreen() {
    const element = document.documentElement;
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (element.requestFullscreen) {
      element.requestFullscreen({ navigationUI: "hide" }).catch(() => {});
    }
  }

  const ready = () => Module.calledRun && typeof Module._torchdeep_back_key === "function";

  window.Module = {
    canvas,
    preRun: [mountSaves],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: () => {},
    onRuntimeInitialized: () => say(""),
    torchdeepSync: sync,
    torchdeepInsets: insets,
    torchdeepFailed: (text) => say("The game cannot start: " + text),
    torchdeepEnded: () => {
      canvas.style.visibility = "hidden";
      say("The game has ended. Reload the page to play again.");
    },
    // For tests and the curious: the loaded scenes, and whether every save so far is in IndexedDB.
    torchdeepScenes: () => (ready()
      ? Module.UTF8ToString(Module._torchdeep_scenes()).split(",").filter(Boolean) : []),
    // What is on the screen, where a tap reaches it (see PageProbe.cpp).
    torchdeepScreen: () => (ready() ? JSON.parse(Module.UTF8ToString(Module._torchdeep_screen()))
      : {}),
    torchdeepSaves: () => ({ mounted: saves.mounted, idle: !saves.syncing && !saves.again,
                              failures: saves.failures, done: saves.done }),
  };


  // The back gesture and the back button go back inside the page: one entry of its own is kept
  // on top of the history, and leaving it is the game's back key. Browsers count only entries
  // added after the player touched the page, so it is added on the first touch.
  let guarded = false;
  function guard() {
    if (!guarded) {
      guarded = true;
      history.pushState({ torchdeep: true }, "");
    }
  }
  window.addEventListener("popstate", () => {
    guarded = false;
    guard();
    if (ready()) {
      Module.torchdeepBackKeys = (Module.torchdeepBackKeys || 0) + 1;
      Module._torchdeep_back_key();
    }
  });

  // Sound may only start after a touch; the browser may also stop it in the background. The
  // page stops it there itself: SDL's audio runs on the main thread, mixing silence while the
  // game is paused, so a hidden page would go on costing a few milliseconds a second.
  const soundContext = () => Module.SDL2 && Module.SDL2.audioContext;
  function resumeSound() {
    const context = soundContext();
    if (context && context.state === "suspended") {
      context.resume().catch(() => {});
    }
  }
  function suspendSound() {
    const context = soundContext();
    if (context && context.state === "running") {
      context.suspend().catch(() => {});
    }
  }
  for (const type of ["pointerdown", "touchend", "keydown"]) {
    window.addEventListener(type, () => { guard(); resumeSound(); }, { capture: true });
  }
  window.addEventListener("keydown", (event) => {
    if (event.key === "F11") {
      event.preventDefault();
      toggleFullscreen();
    }
  }, { capture: true });

  // Hidden: no frames, no game time, no sound, and a save point.
  function visibility() {
    if (ready()) {
      Module._torchdeep_page_hidden(document.hidden ? 1 : 0);
    }
    if (document.hidden) {
      suspendSound();
    } else {
      resumeSound();
    }
  }
  document.addEventListener("visibilitychange", visibility);
  window.addEventListener("pagehide", () => {
    if (ready()) {
      Module._torchdeep_page_hidden(1);
    }
    suspendSound();
  });
  window.addEventListener("pageshow", visibility);

  function start() {
    const script = document.createElement("script");
    script.src = "torchdeep.js";
    script.onerror = () => say("The game could not be loaded. Check the connection and reload.");
    document.body.appendChild(script);
  }

  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }

  // One game per browser profile: two tabs on one store would overwrite each other's progress.
  if (navigator.locks) {
    navigator.locks.request("torchdeep-game", { ifAvailable: true }, (lock) => {
      if (!lock) {
        say("Torchdeep is already open in another tab or window. Play there, or close it and " +
            "reload this page.");
        return undefined;
      }
      start();
      return new Promise(() => {});  // held until the page goes
    });
  } else {
    start();
  }
})();
