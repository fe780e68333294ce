// Pictures of the browser build beside the desktop's, of the same screens at 540x960: the first
// frame drawn, the prologue's first page once it is written out, and the menu after the
// tutorial. The browser's come from headless Chromium (the tutorial played by taps, then a
// reload); the desktop's from build/release/torchdeep --screenshot, when it is built, and then
// how many pixels of each pair differ. Needs the web build and Chromium; run from tests/web so
// puppeteer-core is found:
//   (cd tests/web && node ../../tools/web/frames.mjs OUT_DIR [en|ru])
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { headless, play, screenOf, sleep, until } from "../../tests/web/player.mjs";
import { serve } from "./serve.mjs";

const require = createRequire(join(process.cwd(), "package.json"));
const puppeteer = (await import(require.resolve("puppeteer-core"))).default;
const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const out = resolve(process.argv[2] || "frames");
const lang = process.argv[3] || "en";
mkdirSync(out, { recursive: true });

// The screen the page shows, once it stands still (the text written out, nothing moving).
async function still(page, seconds = 20) {
  let last = null;
  return until("a still screen", async () => {
    const now = await page.screenshot({ encoding: "base64" });
    const same = now === last;
    last = now;
    return same && now;
  }, seconds);
}

const desktop = join(root, "build/release/torchdeep");
if (existsSync(desktop)) {
  const shot = (name, after, saves) => execFileSync(desktop, ["--screenshot", join(out, name),
    "--after", String(after), "--size", "540x960", "--lang", lang, "--save-dir", saves],
  { stdio: "ignore" });
  const fresh = () => mkdtempSync(join(tmpdir(), "torchdeep-frames-saves-"));
  const first = fresh();
  shot(`desktop_first_frame_${lang}.png`, 0, first);
  const prologue = fresh();
  shot(`desktop_prologue_${lang}.png`, 6, prologue);
  // The bot plays the tutorial floor; the menu comes next.
  const played = fresh();
  execFileSync(desktop, ["--autoplay", "1", "--lang", lang, "--save-dir", played],
    { stdio: "ignore" });
  shot(`desktop_menu_${lang}.png`, 3, played);
  for (const folder of [first, prologue, played]) {
    rmSync(folder, { recursive: true, force: true });
  }
}

// How many pixels of two PNGs (base64) differ by more than a little, counted in the page.
const differing = (page, a, b) => page.evaluate(async (...pngs) => {
  const pixels = await Promise.all(pngs.map(async (png) => {
    const bitmap = await createImageBitmap(
      await (await fetch("data:image/png;base64," + png)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    canvas.getContext("2d").drawImage(bitmap, 0, 0);
    return canvas.getContext("2d").getImageData(0, 0, bitmap.width, bitmap.height).data;
  }));
  let count = 0;
  for (let i = 0; i < pixels[0].length; i += 4) {
    let d = 0;
    for (let c = 0; c < 3; ++c) {
      d += Math.abs(pixels[0][i + c] - pixels[1][i + c]);
    }
    count += d > 48 ? 1 : 0;
  }
  return count;
}, a, b);

const server = await serve(process.env.TORCHDEEP_WEB_SITE || join(root, "build/web/site"), 0);
const chrome = await headless(puppeteer, "torchdeep-frames-");
try {
  const page = await chrome.browser.newPage();
  await page.setViewport({ width: 540, height: 960, hasTouch: true, isMobile: true,
    deviceScaleFactor: 1 });
  // The first frame: shot as soon as the page notes it was shown.
  await page.goto(`http://127.0.0.1:${server.address().port}/?lang=${lang}`);
  await until("the first frame", () => page.evaluate(() => window.Module?.torchdeepFirstFrame));
  writeFileSync(join(out, `web_first_frame_${lang}.png`), await page.screenshot());
  await until("the prologue", async () => {
    const s = await screenOf(page);
    return s.window === "StoryWindow" && !s.pending;
  });
  writeFileSync(join(out, `web_prologue_${lang}.png`), Buffer.from(await still(page), "base64"));
  await play(page, "the menu", (s) => s.scenes?.includes("MainMenu"));
  await page.reload();
  await until("the menu", async () => (await screenOf(page)).scenes?.includes("MainMenu"));
  await sleep(3000);  // the desktop's shot is 3 s of game time in; the torches never stand still
  writeFileSync(join(out, `web_menu_${lang}.png`), await page.screenshot());
  if (existsSync(desktop)) {
    for (const screen of ["first_frame", "prologue", "menu"]) {
      const [web, desk] = ["web", "desktop"].map((side) =>
        readFileSync(join(out, `${side}_${screen}_${lang}.png`)).toString("base64"));
      console.log(`${screen}: ${await differing(page, web, desk)} pixels differ`);
    }
  }
} finally {
  await chrome.close();
  server.close();
}

console.log("pictures in " + out);
