// What the page's tests share: the site served from this machine's loopback, Debian's Chromium
// started headless in a given language, the picture's digest as the desktop tests take it, and
// the desktop program's own expectations read from its end-to-end test.
import { createHash } from "node:crypto";
import { readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = fileURLToPath(new URL(".", import.meta.url));
export const repo = resolve(here, "../..");
export const site = resolve(repo, process.env.WEB_SITE ?? "build-web/site");

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
};

// A static server of the site on 127.0.0.1 at a free port, as any static host serves it.
export async function serveSite() {
  const server = createServer((request, response) => {
    let path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    if (path.endsWith("/")) path += "index.html";
    const file = normalize(join(site, path));
    if (!file.startsWith(site) || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream" });
    response.end(readFileSync(file));
  });
  await new Promise((ready) => server.listen(0, "127.0.0.1", ready));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// Chromium headless with the browser's language `language` (navigator.language).
export async function launch(language = "en-US") {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: [`--lang=${language}`, `--accept-lang=${language}`, "--no-sandbox", "--disable-gpu", "--force-device-scale-factor=1",
      "--disable-features=Translate"],
    // File names in UTF-8 whatever locales the machine has generated (a download keeps its
    // Cyrillic name).
    env: { ...process.env, LANGUAGE: language.replace("-", "_"), LANG: "C.UTF-8", LC_ALL: "C.UTF-8" },
  });
  browser.language = language;
  return browser;
}

// A new page whose browser language (navigator.language and Intl's default) is the browser's:
// headless Chromium takes it from the override, not from --lang.
export async function newPage(browser) {
  const page = await browser.newPage();
  const session = await page.createCDPSession();
  await session.send("Emulation.setLocaleOverride", { locale: browser.language });
  await page.evaluateOnNewDocument((language) => {
    Object.defineProperty(navigator, "language", { get: () => language });
    Object.defineProperty(navigator, "languages", { get: () => [language] });
  }, browser.language);
  return page;
}

// A page of the site, ready to type: the core loaded and the button enabled.
export async function openPage(browser, url) {
  const page = await newPage(browser);
  await page.setViewport({ width: 1280, height: 1000, deviceScaleFactor: 1 });
  await page.goto(url);
  await page.waitForSelector("body[data-ready=true]");
  return page;
}

// The picture's pixels as the desktop tests read the window's: a binary PPM of the 513 × 513
// picture, and its SHA-256 digest.
export async function pictureDigest(page) {
  const pixels = await page.evaluate(() => {
    const canvas = document.getElementById("Image1");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const rgb = new Array((data.length / 4) * 3);
    for (let i = 0, j = 0; i < data.length; i += 4) {
      rgb[j++] = data[i];
      rgb[j++] = data[i + 1];
      rgb[j++] = data[i + 2];
    }
    return rgb;
  });
  return createHash("sha256")
    .update(Buffer.from("P6\n513 513\n255\n", "ascii"))
    .update(Buffer.from(pixels))
    .digest("hex");
}

// The desktop program's typing test (tests/e2e/EndToEnd.sh), in its C locale: each X typed, the
// four texts it reads back (count, root, library root, difference) and its picture's digest.
export function desktopTypingTest() {
  const script = readFileSync(join(repo, "tests/e2e/EndToEnd.sh"), "utf8");
  const variables = Object.fromEntries([...script.matchAll(/^(\w+)=([0-9a-f]{64})$/gm)].map((m) => [m[1], m[2]]));
  const runs = [...script.matchAll(/^run_x (\S+) (\S+) (\S+) (\S+) (\S+)$/gm)].map((m) => ({
    x: m[1],
    count: m[2],
    root: m[3],
    math: m[4],
    error: m[5],
  }));
  for (const m of script.matchAll(/^expect_picture (\S+) (\S+)$/gm)) {
    const run = runs.find((r) => r.x === m[1]);
    run.picture = m[2].startsWith("$") ? variables[m[2].slice(1)] : m[2];
  }
  return runs;
}

// Types `text` into X as a user does (its old text selected and replaced) and clicks the button;
// resolves once the run is done: the page counts its drawn runs, an unreadable X only announces.
export async function typeAndRun(page, text) {
  await page.click("#EdX", { clickCount: 3 });
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  await page.keyboard.type(text);
  await page.click("#Button1");
}

export async function fields(page) {
  return page.evaluate(() => ({
    count: document.getElementById("EdCT").value,
    root: document.getElementById("EdSqrt").value,
    math: document.getElementById("EdMath").value,
    error: document.getElementById("EdAE").value,
  }));
}

export async function status(page) {
  return page.$eval("#status", (region) => region.textContent);
}
