// A player for the browser build, shared by its test and the tools that take its pictures and
// figures: reads what the game says is on the screen and taps there through the touch screen.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

function chromium() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no Chromium found on PATH (set CHROMIUM)");
}

// Chromium's options for a headless run on its own profile folder: no GPU, nothing fetched
// behind the page's back.
function browserArgs(profile) {
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) {
    args.push("--no-sandbox");  // Chromium refuses to start as root otherwise
  }
  return args;
}

// Headless Chromium on a profile folder of its own, through the caller's `puppeteer` (found where
// the caller runs): `browser` is the one running, `restart()` closes it and starts another on the
// same profile (the browser closed and opened again), `close()` ends it and removes the profile.
export async function headless(puppeteer, prefix = "torchdeep-web-profile-") {
  const profile = mkdtempSync(join(tmpdir(), prefix));
  const args = browserArgs(profile);
  const launch = () => puppeteer.launch({ executablePath: chromium(), headless: true, args });
  const removeProfile = () => rmSync(profile, { recursive: true, force: true });
  let first;
  try {
    first = await launch();
  } catch (error) {
    removeProfile();
    throw error;
  }
  const chrome = {
    browser: first,
    async restart() {
      await chrome.browser.close();
      chrome.browser = await launch();
      return chrome.browser;
    },
    async close() {
      await chrome.browser.close();
      removeProfile();
    },
  };
  return chrome;
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

export async function until(what, check, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) {
      return value;
    }
    if (Date.now() > end) {
      throw new Error("timed out waiting for " + what);
    }
    await sleep(200);
  }
}

export const scenes = (page) => page.evaluate(() => (window.Module && Module.torchdeepScenes
  ? Module.torchdeepScenes() : []));

// What the game says is on the screen (src/web/PageProbe.cpp): the window on top and its buttons
// a tap reaches (with no window up, the screen's own), the cards, where the tutorial's finger points, each at its point on the page.
export const screenOf = (page) => page.evaluate(() => (window.Module && Module.torchdeepScreen
  ? Module.torchdeepScreen() : {}));

// The guide's steps (TutorialFlowManager::Step).
export const Guide = { Story: 1, FireballButton: 6 };

// What a player taps on this screen, or nothing while it is on its way somewhere: the button of
// the window up (the tutorial's panel is left for the menu), else where the finger points, else
// an open card, else a closed one; `turn` goes round the cards when one did not answer.
export function choose(screen, turn) {
  if (screen.pending || !screen.scenes) {
    return null;
  }
  if (screen.window) {
    const buttons = screen.buttons || [];
    const home = buttons.find((b) => b.name === "BtnHome");
    return (screen.window === "TutorialPassPanel" ? home : buttons[turn % buttons.length])?.at;
  }
  if (screen.busy) {
    return null;
  }
  if (screen.finger) {
    return screen.finger;
  }
  const cards = (screen.cards || []).filter((c) => c.at);
  const open = cards.filter((c) => c.open);
  const pick = open.length ? open : cards;
  return pick.length ? pick[turn % pick.length].at : null;
}

// Plays by taps on the touch screen until `done(screen)` holds, and returns that screen. `seen`
// hears every screen on the way. After a tap it waits for the screen to answer, a moment at most.
export async function play(page, what, done, seen = () => {}, seconds = 240) {
  const end = Date.now() + seconds * 1000;
  let turn = 0;
  let last = null;
  for (;;) {
    const screen = await screenOf(page);
    await seen(screen);
    if (done(screen)) {
      return screen;
    }
    if (Date.now() > end) {
      throw new Error(`timed out playing to ${what}; the screen: ${JSON.stringify(screen)}`);
    }
    const at = choose(screen, turn);
    if (!at) {
      await sleep(150);
      continue;
    }
    const before = JSON.stringify(screen);
    turn = before === last ? turn + 1 : 0;
    last = before;
    await page.touchscreen.tap(at[0], at[1]);
    const answered = Date.now() + 800;
    while (Date.now() < answered && JSON.stringify(await screenOf(page)) === before) {
      await sleep(100);
    }
  }
}

