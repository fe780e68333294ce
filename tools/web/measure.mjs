// The browser build's start-up and idle figures for the README: the first drawn frame after
// navigation (a fresh profile each time, so nothing is cached), with and without a 4x CPU
// slowdown, and what a standing screen costs: the main thread's busy time and the animation
// frames the page asks for, per second, on the tutorial's first page and in the menu (reached by
// playing the tutorial through by taps, then a reload). Needs the build and Chromium; run from
// tests/web so puppeteer-core is found: (cd tests/web && node ../../tools/web/measure.mjs [RUNS])
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { createRequire } from "node:module";
import { headless, play, screenOf, sleep, until } from "../../tests/web/player.mjs";
import { serve } from "./serve.mjs";

const require = createRequire(join(process.cwd(), "package.json"));
const puppeteer = (await import(require.resolve("puppeteer-core"))).default;
const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(here, "../../build/web/site");
const runs = Number(process.argv[2] || 5);

const server = await serve(site, 0);
const address = `http://127.0.0.1:${server.address().port}/`;

async function withPage(slowdown, body) {
  const chrome = await headless(puppeteer, "torchdeep-measure-");
  try {
    const page = await chrome.browser.newPage();
    await page.setViewport({ width: 540, height: 960, hasTouch: true, isMobile: true });
    // Every animation frame the page asks for is counted.
    await page.evaluateOnNewDocument(() => {
      const ask = window.requestAnimationFrame.bind(window);
      window.framesAsked = 0;
      window.requestAnimationFrame = (callback) => {
        window.framesAsked += 1;
        return ask(callback);
      };
    });
    const cdp = await page.createCDPSession();
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
    await cdp.send("Performance.enable");
    return await body(page, cdp);
  } finally {
    await chrome.close();
  }
}

async function firstFrame(page) {
  await page.goto(address);
  for (let i = 0; i < 300; ++i) {
    const ms = await page.evaluate(() => window.Module && Module.torchdeepFirstFrame);
    if (ms) {
      return ms;
    }
    await sleep(50);
  }
  throw new Error("no frame drawn");
}

// The main thread's busy milliseconds and the frames asked for, per second, over `seconds`.
async function cost(page, cdp, seconds) {
  const read = async () => ({
    busy: (await cdp.send("Performance.getMetrics")).metrics
      .find((m) => m.name === "TaskDuration").value,
    frames: await page.evaluate(() => window.framesAsked),
  });
  const a = await read();
  await sleep(seconds * 1000);
  const b = await read();
  return `${((b.busy - a.busy) / seconds * 1000).toFixed(1)} ms busy and ` +
    `${((b.frames - a.frames) / seconds).toFixed(1)} frames asked for per second`;
}

// The cost of a standing screen with the sound as it is (the music mixed on the main thread,
// where the browser runs SDL's audio), then with the sound stopped: what the game's frames cost.
async function standing(page, cdp, what) {
  const sound = await page.evaluate(() => Module.SDL2?.audioContext?.state ?? "none");
  console.log(`${what}, sound ${sound}: ${await cost(page, cdp, 5)}`);
  await page.evaluate(() => Module.SDL2?.audioContext?.suspend());
  console.log(`${what}, sound stopped: ${await cost(page, cdp, 5)}`);
  await page.evaluate(() => Module.SDL2?.audioContext?.resume());
}

const median = (values) => [...values].sort((x, y) => x - y)[Math.floor(values.length / 2)];
for (const slowdown of [1, 4]) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    times.push(await withPage(slowdown, (page) => firstFrame(page)));
  }
  console.log(`first frame, ${slowdown}x CPU: median ${median(times).toFixed(0)} ms ` +
    `(${times.map((t) => t.toFixed(0)).join(", ")})`);
}
await withPage(1, async (page, cdp) => {
  await firstFrame(page);
  await until("the chapter's title card", async () =>
    (await screenOf(page)).window === "StoryTitleCard");
  console.log(`the chapter's title card opening: ${await cost(page, cdp, 1)}`);
  await until("the first page", async () => {
    const s = await screenOf(page);
    return s.window === "StoryWindow" && !s.pending;
  });
  await sleep(5000);  // its text written out
  await standing(page, cdp, "the tutorial's first page standing");
  await play(page, "the menu", (s) => s.scenes?.includes("MainMenu"));
  await page.reload();
  await until("the menu", async () => (await screenOf(page)).scenes?.includes("MainMenu"));
  await sleep(5000);  // the day's reward window up
  await standing(page, cdp, "the menu standing");
  const other = await page.browser().newPage();
  await other.bringToFront();
  await sleep(1000);
  console.log(`the menu hidden behind another tab: ${await cost(page, cdp, 5)}`);
  await other.close();
});
server.close();
