// docs/web.md's picture of the page: Chromium headless, X = 2 run and the step view opened, the
// whole page saved as PNG.   node web/screenshot.mjs [OUT.png]
import { launch, openPage, serveSite, typeAndRun } from "./tests/support.mjs";

const out = process.argv[2] ?? "docs/web-page.png";
const served = await serveSite();
const browser = await launch("ru-RU");
const page = await openPage(browser, served.url);
await page.setViewport({ width: 1000, height: 800, deviceScaleFactor: 1 });
await typeAndRun(page, "2");
await page.waitForFunction(() => document.getElementById("EdCT").value === "5");
await page.keyboard.press("F2");
await page.waitForSelector("#steps[data-formats=ready]");
await page.screenshot({ path: out, fullPage: true });
await browser.close();
served.server.close();
console.log(out);
