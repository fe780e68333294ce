// The browser build's start-up and idle figures for the README: the first drawn frame after
// navigation (a fresh profile each time, so nothing is cached), with and without a 4x CPU
// slowdown, and the main thread's busy time per second on the tutorial's first page and in the
// menu once they stand. Needs the build and Chromium; run from tests/web so puppeteer-core is
// found: (cd tests/web && node ../../tools/web/measure.mjs [RUNS])
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { createRequire } from "node:module";
import { serve } from "./serve.mjs";

const require = createRequire(join(process.cwd(), "package.json"));
const puppeteer = (await import(require.resolve("puppeteer-core"))).default;
const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(here, "../../build/web/site");
const runs = Number(process.argv[2] || 5);
const executablePath = process.env.CHROMIUM || execFileSync("which", ["chromium"], { encoding: "utf8" }).trim();
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

const server = await serve(site, 0);
const address = `http://127.0.0.1:${server.address().port}/`;

async function withPage(slowdown, body) {
  const profile = mkdtempSync(join(tmpdir(), "torchdeep-measure-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) {
    args.push("--no-sandbox");
  }
  const browser = await puppeteer.launch({ executablePath, headless: true, args });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 540, height: 960, hasTouch: true, isMobile: true });
    const cdp = await page.createCDPSession();
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
    await cdp.send("Performance.enable");
    return await body(page, cdp);
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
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

async function busyPerSecond(cdp, seconds) {
  const read = async () => Object.fromEntries(
    (await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const a = await read();
  await sleep(seconds * 1000);
  const b = await read();
  return ((b.TaskDuration - a.TaskDuration) / seconds) * 1000;  // ms of main thread per second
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
  await sleep(6000);  // the title card gives way to the first page
  console.log(`tutorial page standing: ${(await busyPerSecond(cdp, 5)).toFixed(1)} ms busy per second`);
  await page.reload();
  await sleep(6000);
  console.log(`menu standing: ${(await busyPerSecond(cdp, 5)).toFixed(1)} ms busy per second`);
});
server.close();
