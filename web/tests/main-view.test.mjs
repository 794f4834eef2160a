// The main view as a user meets it in Chromium: typing X and clicking the button gives the
// desktop program's four texts and its picture, pixel for pixel; X is read with the decimal
// separator of the browser's language; a root that cannot be computed is told in a modal box;
// after its first visit the page works offline.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { desktopTypingTest, fields, launch, openPage, pictureDigest, serveSite, status, typeAndRun } from "./support.mjs";

let served;
before(async () => {
  served = await serveSite();
});
after(() => served.server.close());

// The texts with the language's separator in place of the C locale's full stop.
function withSeparator(expected, separator) {
  const swap = (text) => text.replace(".", separator);
  return { count: expected.count, root: swap(expected.root), math: swap(expected.math), error: swap(expected.error) };
}

async function runAndWait(page, text) {
  const runs = await page.$eval("body", (body) => Number(body.dataset.runs ?? 0));
  await typeAndRun(page, text);
  await page.waitForFunction((n) => Number(document.body.dataset.runs ?? 0) > n, {}, runs);
}

for (const [language, separator] of [["en-US", "."], ["ru-RU", ","]]) {
  describe(`typing test in ${language}`, () => {
    let browser;
    let page;
    before(async () => {
      browser = await launch(language);
      page = await openPage(browser, served.url);
    });
    after(() => browser.close());

    test("the browser's language gives the separator", async () => {
      const shown = await page.evaluate(() => navigator.language);
      assert.ok(shown === language || shown === language.slice(0, 2), shown);
    });

    // One launch, X after X, as the desktop test types them: the generator's colours go on from
    // one run to the next as the window's do.
    test("2, 4, 1e4932 and 1e-4940 give the desktop program's texts and pictures", async () => {
      for (const run of desktopTypingTest()) {
        await runAndWait(page, run.x);
        assert.deepEqual(await fields(page), withSeparator(run, separator), `the texts for ${run.x}`);
        assert.equal(await pictureDigest(page), run.picture, `the picture for ${run.x}`);
      }
    });

    test("X is read with the language's separator alone", async () => {
      const other = separator === "," ? "." : ",";
      await runAndWait(page, `6${separator}25`);
      assert.equal((await fields(page)).math, "2" + separator + "5");
      const before = await pictureDigest(page);
      await typeAndRun(page, `6${other}25`);
      await page.waitForFunction(() => document.getElementById("status").textContent === "X не прочитано: это не число");
      assert.deepEqual(await fields(page), { count: "", root: "", math: "", error: "" });
      assert.equal(await pictureDigest(page), before, "an unreadable X leaves the picture");
    });
  });
}

describe("the failure", () => {
  let browser;
  let page;
  before(async () => {
    browser = await launch("ru-RU");
    page = await openPage(browser, served.url);
  });
  after(() => browser.close());

  test("a negative X opens the modal box, OK closes it and the outcome follows", async () => {
    await runAndWait(page, "-4");
    await page.waitForSelector("dialog#message[open]");
    const box = await page.$eval("dialog#message", (dialog) => ({
      text: dialog.querySelector("p").textContent,
      modal: dialog.matches(":modal"),
      focused: document.activeElement.textContent,
    }));
    assert.deepEqual(box, { text: "Не могу вычислить корень", modal: true, focused: "OK" });
    assert.deepEqual(await fields(page), { count: "", root: "", math: "", error: "" });
    await page.keyboard.press("Enter");
    await page.waitForSelector("dialog#message:not([open])");
    await page.waitForFunction(() => document.getElementById("status").textContent === "Не могу вычислить корень");
    assert.equal(await page.evaluate(() => document.activeElement.id), "Button1");
    assert.equal(await status(page), "Не могу вычислить корень");
  });

  test("after it a run gives its outcome again", async () => {
    await runAndWait(page, "2");
    await page.waitForFunction(() => document.getElementById("status").textContent === "5 шагов, корень 1,4142135623731");
  });
});

describe("offline", () => {
  let browser;
  let page;
  before(async () => {
    browser = await launch("en-US");
    page = await openPage(browser, served.url);
  });
  after(() => browser.close());

  test("after the first visit the page opens and computes with the network off", async () => {
    // The service worker has kept the site once it controls the page.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await runAndWait(page, "2");
    assert.deepEqual(await fields(page), { count: "5", root: "1.4142135623731", math: "1.4142135623731", error: "0" });
    const manifest = await page.$eval("link[rel=manifest]", (link) => link.href);
    assert.ok(manifest.endsWith("manifest.webmanifest"));
  });
});
