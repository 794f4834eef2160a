// The page's benchmark in Debian's Chromium, headless, from a server on this machine (not a test:
// it only measures). Each figure is the median of RUNS tries (9 unless given), each in a new
// browser context, so that nothing is cached from the try before:
//   ready  — from the start of navigation to the page ready to type (the core loaded);
//   click  — a click on the button with the largest Extended typed, until the fields and the
//            picture are done and painted;
//   steps  — F2 for that run, until the step view's table is shown and painted.
//   node web/bench/page-bench.mjs [SITE]
import { launch, serveSite } from "../tests/support.mjs";

const runs = Number(process.env.RUNS ?? 9);
const largest = "1.18973149535723176502e4932";
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const served = await serveSite();
const browser = await launch("en-US");
const figures = { ready: [], click: [], steps: [] };
for (let i = 0; i < runs; ++i) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 1000 });
  await page.setCacheEnabled(false);
  await page.goto(served.url, { waitUntil: "domcontentloaded" });
  await page.waitForSelector("body[data-ready=true]");
  figures.ready.push(await page.evaluate(() => performance.now()));
  await page.$eval("#EdX", (x, text) => (x.value = text), largest);
  figures.click.push(
    await page.evaluate(
      () =>
        new Promise((resolve) => {
          const start = performance.now();
          document.getElementById("Button1").click();
          // The next frame is painted once the run's fields and picture are.
          requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
        }),
    ),
  );
  figures.steps.push(
    await page.evaluate(
      () =>
        new Promise((resolve) => {
          const start = performance.now();
          document.dispatchEvent(new KeyboardEvent("keydown", { key: "F2", bubbles: true }));
          requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
        }),
    ),
  );
  const count = await page.$eval("#EdCT", (field) => field.value);
  if (count === "") throw new Error("the largest Extended gave no result");
  await context.close();
}
await browser.close();
served.server.close();
for (const [name, values] of Object.entries(figures))
  console.log(`${name.padEnd(6)} median ${median(values).toFixed(1)} ms (${values.map((v) => v.toFixed(1)).join(", ")})`);
