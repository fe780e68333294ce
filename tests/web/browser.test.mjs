// The browser build played in headless Chromium as a phone (540x960, touch): a first start
// turns the tutorial's first pages by taps; a reload in the middle of the tutorial starts it over
// with nothing of it kept; the whole tutorial played by taps leads to the menu, and a reload then
// finds the progress kept (the menu, not the tutorial); the browser's back goes to the game and
// not away, a second tab is turned away, the game starts with the network off, and the progress
// outlives the browser. Then, with a notch and a home bar told to the page's CSS, the game keeps
// to the safe area, and its sound, held back as on a phone, plays after the first touch, stops
// while the page is away and plays again once it is back. Frames
// are kept as PNGs in a temporary folder.
// Needs the build (./web --build); run with `node --test tests/web/`.
import { test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { serve } from "../../tools/web/serve.mjs";
import { Guide, headless, play, scenes, screenOf, sleep, until } from "./player.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.TORCHDEEP_WEB_SITE || resolve(here, "../../build/web/site");
const shots = mkdtempSync(join(tmpdir(), "torchdeep-web-shots-"));

// Without a web build a test is skipped: true then.
function noBuild(t) {
  if (existsSync(join(site, "torchdeep.wasm"))) {
    return false;
  }
  t.skip("no web build in " + site + " (./web --build makes it)");
  return true;
}

// `root` served and a headless Chromium for one test; `end()` stops both.
async function served(root) {
  const server = await serve(root, 0);
  const chrome = await headless(puppeteer);
  return {
    chrome,
    address: `http://127.0.0.1:${server.address().port}/`,
    async end() {
      await chrome.close();
      server.close();
    },
  };
}

// What the page's sound is doing ("running", "suspended"), once SDL has made it.
const soundState = (page) => page.evaluate(() => Module.SDL2?.audioContext?.state);

// The screen once nothing on it is on its way somewhere and `want` holds.
const settled = (page, what, want) => until(what, async () => {
  const s = await screenOf(page);
  return !s.pending && want(s) && s;
}, 10);

// Whether the saves folder as it came from IndexedDB holds `text` (a key of the store).
const stored = (page, text) => page.evaluate((wanted) => {
  const bytes = new TextEncoder().encode(wanted);
  return Module.FS.readdir("/saves").filter((name) => !name.startsWith(".")).some((name) => {
    const data = Module.FS.readFile("/saves/" + name);
    for (let i = 0; i + bytes.length <= data.length; ++i) {
      let j = 0;
      while (j < bytes.length && data[i + j] === bytes[j]) {
        ++j;
      }
      if (j === bytes.length) {
        return true;
      }
    }
    return false;
  });
}, text);
// The tutorial's fireball, once owned (SpellManager's key).
const kFireballOwned = "SPELL_ITEM_Fireball";

// The page hidden a moment, as when the player switches to another app: a save point, and its
// copy in IndexedDB is waited for.
async function savePoint(browser, page) {
  const saved = await page.evaluate(() => Module.torchdeepSaves().done);
  const other = await browser.newPage();
  await other.bringToFront();
  await until("the save point's copy", () => page.evaluate((before) =>
    Module.torchdeepSaves().done > before && Module.torchdeepSaves().idle, saved));
  await other.close();
  await page.bringToFront();
}

// The centre of the orange button on screen (the story window's "Next"), found in a screenshot
// the way a player finds it, so the test does not depend on where the layout puts it.
async function orangeButton(page) {
  const png = await page.screenshot({ encoding: "base64" });
  return page.evaluate(async (data) => {
    const bitmap = await createImageBitmap(await (await fetch("data:image/png;base64," + data)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    const { data: px, width, height } = context.getImageData(0, 0, bitmap.width, bitmap.height);
    let count = 0;
    let sx = 0;
    let sy = 0;
    for (let y = Math.floor(height / 3); y < height; y += 2) {
      for (let x = 0; x < width; x += 2) {
        const i = (y * width + x) * 4;
        const [r, g, b] = [px[i], px[i + 1], px[i + 2]];
        if (r > 200 && g > 95 && g < 175 && b < 80) {
          count += 1;
          sx += x;
          sy += y;
        }
      }
    }
    return count > 200 ? { x: sx / count, y: sy / count } : null;
  }, png);
}

async function screenshot(page, name) {
  const file = join(shots, name + ".png");
  writeFileSync(file, await page.screenshot());
  return file;
}

test("the browser build plays, keeps its progress and starts offline", { timeout: 600000 },
  async (t) => {
    if (noBuild(t)) {
      return;
    }
    const { chrome, address, end } = await served(site);
    const errors = [];
    const open = async () => {
      const page = await chrome.browser.newPage();
      page.on("pageerror", (error) => errors.push(error.message));
      await page.setViewport({ width: 540, height: 960, hasTouch: true, isMobile: true,
        deviceScaleFactor: 1 });
      return page;
    };
    try {
      const page = await open();

      await t.test("a first start opens the tutorial and its pages turn by taps", async () => {
        await page.goto(address);
        await until("the tutorial floor", async () => (await scenes(page)).includes("Game"));
        await until("the first frame", () => page.evaluate(() => Module.torchdeepFirstFrame));
        await screenshot(page, "first_start");
        let turned = 0;
        for (let guard = 0; guard < 12 && turned < 3; ++guard) {
          const button = await until("the story's button", () => orangeButton(page), 20);
          const before = await page.screenshot({ encoding: "base64" });
          await page.touchscreen.tap(button.x, button.y);
          await until("the page to turn", async () =>
            (await page.screenshot({ encoding: "base64" })) !== before, 10);
          turned += 1;
          await sleep(700);  // the next page's text comes in
        }
        assert.equal(turned, 3);
        await screenshot(page, "tutorial_pages_turned");
        await until("the saves in IndexedDB", () => page.evaluate(() => {
          const saves = Module.torchdeepSaves();
          return saves.mounted && saves.idle && saves.done > 0;
        }));
      });

      await t.test("a reload in the middle of the tutorial starts it over, none of it kept",
        async () => {
          // As far as the fireball: the sword skeleton's loot, then the scroll's text.
          await play(page, "the fireball's text", (s) => s.guide >= Guide.FireballButton);
          await screenshot(page, "tutorial_fireball");
          await savePoint(chrome.browser, page);
          await page.reload();
          const again = await until("the tutorial again", async () => {
            const s = await screenOf(page);
            return s.guide && s;
          });
          assert.equal(again.guide, Guide.Story, JSON.stringify(again));
          assert.deepEqual(again.cards, []);
          assert.equal(await stored(page, kFireballOwned), false);
        });

      await t.test("the whole tutorial played by taps leads to the menu", async () => {
        let panel = false;
        const menu = await play(page, "the menu", (s) => s.scenes?.includes("MainMenu"),
          (s) => {
            if (s.window === "TutorialPassPanel" && !panel) {
              panel = true;
              return screenshot(page, "tutorial_passed");
            }
            return null;
          });
        assert.ok(panel);
        assert.ok(!menu.scenes.includes("Game"));
        await until("the saves in IndexedDB", () => page.evaluate(() => {
          const saves = Module.torchdeepSaves();
          return saves.idle && saves.failures === 0;
        }));
        await screenshot(page, "menu_after_tutorial");
      });

      await t.test("a reload finds the progress kept: the menu, not the tutorial", async () => {
        await page.reload();
        const loaded = await until("a scene after the reload", async () => {
          const names = await scenes(page);
          return (names.includes("MainMenu") || names.includes("Game")) && names;
        });
        assert.ok(loaded.includes("MainMenu"), "loaded " + loaded.join(","));
        assert.ok(!loaded.includes("Game"));
        assert.ok(await stored(page, kFireballOwned), "the tutorial's fireball was not kept");
        await sleep(1500);
        await screenshot(page, "menu_after_reload");
      });

      await t.test("the browser's back is the game's back key and stays on the page", async () => {
        await page.evaluate(() => { window.stillThisPage = true; });
        await page.touchscreen.tap(10, 10);  // history only counts entries made after a touch
        const back = async () => {
          const pressed = await page.evaluate(() => Module.torchdeepBackKeys || 0);
          await page.goBack({ timeout: 1500 }).catch(() => {});  // no navigation is the point
          await until("the back key", () => page.evaluate((before) =>
            Module.torchdeepBackKeys === before + 1, pressed));
        };
        // The day's reward may be offered: the back closes it, as on a phone.
        if ((await settled(page, "the menu", (s) => s.scenes?.includes("MainMenu"))).window) {
          await back();
          await settled(page, "the reward window to close", (s) => s.window === null);
        }
        await back();
        await settled(page, "the question whether to leave", (s) => s.window === "ExitWindow");
        assert.equal(page.url(), address);
        assert.ok(await page.evaluate(() => window.stillThisPage && history.state.torchdeep));
        await screenshot(page, "menu_back_key");
        // Escape is the back key too: it closes the question.
        await page.keyboard.press("Escape");
        await settled(page, "the question to close", (s) => s.window === null);
        assert.equal(page.url(), address);
        assert.ok((await scenes(page)).includes("MainMenu"));
      });

      await t.test("with the music off the page's sound rests until a sound is wanted", async () => {
        const sound = () => soundState(page);
        const tap = (button) => page.touchscreen.tap(button.at[0], button.at[1]);
        const named = (s, name) => s.buttons.find((b) => b.name === name);
        await sleep(4000);
        assert.equal(await sound(), "running", "the menu's music holds the sound");
        const menu = await settled(page, "the menu's buttons", (s) => named(s, "Settings"));
        await tap(named(menu, "Settings"));
        const settings = await settled(page, "the settings", (s) => s.window === "SettingsWindow");
        await tap(named(settings, "Music"));
        await until("the sound to rest", async () => (await sound()) === "suspended", 8);
        // A key or a touch lets the sound out (the page does that for the phone's sake); with
        // nothing to sound it rests again, and the music switched back on keeps it.
        await page.keyboard.press("Shift");
        await until("the sound out on the key", async () => (await sound()) === "running", 5);
        await until("the sound to rest again", async () => (await sound()) === "suspended", 8);
        await tap(named(settings, "Music"));
        await until("the music to sound", async () => (await sound()) === "running", 5);
        await sleep(4000);
        assert.equal(await sound(), "running");
        await page.keyboard.press("Escape");
        await settled(page, "the settings to close", (s) => s.window === null);
      });

      await t.test("the canvas follows the page's size and the device's pixel ratio", async () => {
        const canvas = () => page.evaluate(() => {
          const c = document.getElementById("canvas");
          const box = c.getBoundingClientRect();
          return [c.width, c.height, box.width, box.height].join("x");
        });
        for (const [width, height, ratio] of [[360, 800, 3], [540, 960, 1]]) {
          await page.setViewport({ width, height, hasTouch: true, isMobile: true,
            deviceScaleFactor: ratio });
          const want = [width * ratio, height * ratio, width, height].join("x");
          await until(`a ${want} canvas`, async () => (await canvas()) === want, 10);
          await screenshot(page, `menu_${width}x${height}_at_${ratio}x`);
        }
      });

      await t.test("F11 turns full screen on and off", async () => {
        const full = () => page.evaluate(() => Boolean(document.fullscreenElement));
        await page.keyboard.press("F11");
        await until("full screen", full, 5);
        await page.keyboard.press("F11");
        await until("the window again", async () => !(await full()), 5);
      });

      await t.test("hiding the page is a save point and the game goes on when it is back", async () => {
        const saved = await page.evaluate(() => Module.torchdeepSaves().done);
        const other = await chrome.browser.newPage();
        await other.bringToFront();  // the game's tab goes to the background
        assert.equal(await page.evaluate(() => document.visibilityState), "hidden");
        await until("the save point's copy", () => page.evaluate((before) =>
          Module.torchdeepSaves().done > before && Module.torchdeepSaves().idle, saved));
        await other.close();
        await page.bringToFront();
        assert.equal(await page.evaluate(() => document.visibilityState), "visible");
        assert.ok((await scenes(page)).includes("MainMenu"));
      });

      await t.test("a second tab says the game is open elsewhere", async () => {
        const second = await open();
        await second.goto(address);
        const text = await until("the message", () =>
          second.evaluate(() => document.getElementById("message").textContent)
            .then((m) => m.includes("already open") && m));
        assert.match(text, /another tab/);
        assert.deepEqual(await scenes(second), []);
        await second.close();
      });

      await t.test("the game starts with the network off", async () => {
        await page.evaluate(() => navigator.serviceWorker.ready);
        await until("the service worker to hold the files", () => page.evaluate(async () => {
          const keys = await caches.keys();
          const cache = keys.length ? await caches.open(keys[0]) : null;
          return cache && (await cache.keys()).length >= 9;
        }));
        await page.setOfflineMode(true);
        await page.reload();
        const names = await until("the menu offline", async () => {
          const loaded = await scenes(page);
          return loaded.includes("MainMenu") && loaded;
        });
        assert.ok(!names.includes("Game"));
        await sleep(1000);
        await screenshot(page, "offline_start");
        await page.setOfflineMode(false);
      });

      await t.test("the progress survives closing the browser", async () => {
        await chrome.restart();
        const again = await open();
        await again.goto(address);
        const names = await until("a scene after the restart", async () => {
          const loaded = await scenes(again);
          return (loaded.includes("MainMenu") || loaded.includes("Game")) && loaded;
        });
        assert.ok(names.includes("MainMenu"), "loaded " + names.join(","));
      });
      assert.deepEqual(errors, []);
    } finally {
      await end();
      console.log("frames kept in " + shots);
    }
  });

test("as on a phone: the safe area from the page's CSS, and sound once the page is touched",
  { timeout: 120000 }, async (t) => {
    if (noBuild(t)) {
      return;
    }
    const { chrome, address, end } = await served(site);
    const browser = chrome.browser;
    try {
      const page = await browser.newPage();
      await page.setViewport({ width: 540, height: 960, hasTouch: true, isMobile: true,
        deviceScaleFactor: 1 });
      // A notch and a home bar, as the browser tells the page's CSS of them.
      const cdp = await page.createCDPSession();
      await cdp.send("Emulation.setSafeAreaInsetsOverride",
        { insets: { top: 44, right: 0, bottom: 34, left: 0 } });
      // A phone's browser starts sound suspended until the page is touched; headless Chromium
      // does not, so every audio context here starts suspended as it would there.
      await page.evaluateOnNewDocument(() => {
        const Context = window.AudioContext;
        window.AudioContext = class extends Context {
          constructor(...options) {
            super(...options);
            this.suspend();
          }
        };
      });
      await page.goto(address);
      const screen = await until("the tutorial floor", async () => {
        const s = await screenOf(page);
        return s.scenes?.includes("Game") && s;
      });
      assert.deepEqual(screen.safe, { left: 0, top: 44, right: 540, bottom: 960 - 34 });
      await screenshot(page, "safe_area_notch");

      const sound = () => soundState(page);
      await until("the sound opened and held back", async () => (await sound()) === "suspended");
      await sleep(500);
      assert.equal(await sound(), "suspended");  // nothing but a touch lets it play
      await page.touchscreen.tap(10, 10);
      await until("the sound to play after the touch", async () => (await sound()) === "running");
      // Away, the page stops the sound; back, it plays again (at the latest with a touch).
      const other = await browser.newPage();
      await other.bringToFront();
      await until("the sound held while away", async () => (await sound()) === "suspended");
      await other.close();
      await page.bringToFront();
      await page.touchscreen.tap(10, 10);
      await until("the sound back after the touch", async () => (await sound()) === "running");
    } finally {
      await end();
    }
  });

test("without the browser's storage (private browsing) the game plays and says so",
  { timeout: 120000 }, async (t) => {
    if (noBuild(t)) {
      return;
    }
    const { chrome, address, end } = await served(site);
    try {
      const page = await chrome.browser.newPage();
      await page.setViewport({ width: 540, height: 960, hasTouch: true, isMobile: true });
      // As some private modes do: the page finds no IndexedDB at all.
      await page.evaluateOnNewDocument(() => {
        Object.defineProperty(window, "indexedDB", { value: undefined });
      });
      await page.goto(address);
      await until("the tutorial floor", async () => (await scenes(page)).includes("Game"));
      const problem = await page.evaluate(() => Module.torchdeepStorageProblem);
      assert.match(problem, /no storage/);
      assert.equal(await page.evaluate(() => Module.torchdeepSaves().mounted), false);
      await sleep(1500);
      await screenshot(page, "no_storage_notice");
    } finally {
      await end();
    }
  });

test("a new build served replaces the offline copy on the next visit", { timeout: 120000 },
  async (t) => {
    if (noBuild(t)) {
      return;
    }
    // A copy of the site that is then changed as a new build would change it.
    const copy = mkdtempSync(join(tmpdir(), "torchdeep-web-site-"));
    cpSync(site, copy, { recursive: true });
    const { chrome, address, end } = await served(copy);
    try {
      const page = await chrome.browser.newPage();
      const cached = () => page.evaluate(() => caches.keys());
      await page.goto(address);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const first = await until("the first offline copy", () => page.evaluate(async () => {
        const keys = await caches.keys();
        const whole = keys.length === 1 && (await (await caches.open(keys[0])).keys()).length >= 9;
        return whole && keys;
      }));
      for (const name of ["sw.js", "game.js"]) {
        rmSync(join(copy, name + ".gz"));
      }
      const worker = readFileSync(join(copy, "sw.js"), "utf8");
      writeFileSync(join(copy, "sw.js"), worker.replace(/const VERSION = "[^"]*"/,
        'const VERSION = "next"'));
      writeFileSync(join(copy, "game.js"),
        readFileSync(join(copy, "game.js"), "utf8") + "\nwindow.nextBuild = true;\n");
      await page.reload();  // the new worker installs and takes over from the old one
      await until("only the new copy", async () => {
        const keys = await cached();
        return keys.length === 1 && keys[0] === "torchdeep-next";
      });
      assert.notEqual(first[0], "torchdeep-next");
      await page.reload();
      assert.ok(await page.evaluate(() => window.nextBuild === true));
    } finally {
      await end();
      rmSync(copy, { recursive: true, force: true });
    }
  });
