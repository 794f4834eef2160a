// The step view as a user meets it in Chromium: opened by F2 on the last row with the table
// focused, the rows moved by their keys with the picture following, rows copied and the table
// saved, the plot's keys announcing its description, playing at a pace, the choice of format and
// the comparison, and Escape back to the main view with the finished picture. The expected texts
// are the desktop program's, as docs/formats.md and docs/accessibility.md show them.
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { desktopTypingTest, launch, openPage, pictureDigest, repo, serveSite, status, typeAndRun } from "./support.mjs";

let served;
before(async () => {
  served = await serveSite();
});
after(() => served.server.close());

const selectedRow = (page) => page.$eval("#steps", (section) => Number(section.dataset.row));
const waitForStatus = (page, text) =>
  page.waitForFunction((t) => document.getElementById("status").textContent === t, {}, text);

async function openFor(page, x) {
  await typeAndRun(page, x);
  await page.waitForFunction(() => document.body.dataset.runs === "1");
  await page.keyboard.press("F2");
  await page.waitForSelector("#steps:not([hidden])");
  await page.waitForSelector("#steps[data-formats=ready]");
}

// docs/formats.md's comparison for X = 2 in a Russian locale: its rows, a cell each.
function readmeComparison() {
  const readme = readFileSync(join(repo, "docs", "formats.md"), "utf8");
  const table = readme.slice(readme.indexOf("Russian locale:")).split("\n\n")[1];
  return table
    .split("\n")
    .filter((line) => !line.startsWith("|---"))
    .map((line) => line.split("|").slice(1, -1).map((cell) => cell.trim()));
}

describe("the step view's keys (en-US)", () => {
  let browser;
  let page;
  let finished;
  before(async () => {
    browser = await launch("en-US");
    page = await openPage(browser, served.url);
    await openFor(page, "2");
    finished = desktopTypingTest().find((run) => run.x === "2").picture;
  });
  after(() => browser.close());

  test("opens on the last row with the table focused and the finished picture", async () => {
    assert.equal(await page.evaluate(() => document.activeElement.id), "step-table");
    assert.equal(await selectedRow(page), 5);
    assert.equal(await page.$eval("#steps-title", (h) => h.textContent), "Шаги итерации — X = 2, x87");
    assert.equal(await pictureDigest(page), finished);
  });

  test("Home, Down, Page Down, Up and End move the row; the picture follows", async () => {
    for (const [key, row] of [["Home", 0], ["ArrowDown", 1], ["PageDown", 5], ["ArrowUp", 4], ["End", 5]]) {
      await page.keyboard.press(key);
      assert.equal(await selectedRow(page), row, key);
      assert.equal(
        await page.$eval("#step-table", (table) => table.getAttribute("aria-activedescendant")),
        `step-row-${row}`,
      );
    }
    await page.keyboard.press("Home");
    const first = await page.$$eval("#step-row-0 td", (cells) => cells.map((cell) => cell.textContent));
    assert.deepEqual(first.slice(0, 3), ["0", "1", "2"]);
    assert.deepEqual(first.slice(6), ["513", "256"]);
    assert.notEqual(await pictureDigest(page), finished, "row 0's picture is the first rectangle alone");
    await page.keyboard.press("End");
    assert.equal(await pictureDigest(page), finished);
  });

  test("Shift+Up selects two rows and Ctrl+C copies them with the header", async () => {
    const context = browser.defaultBrowserContext();
    await context.overridePermissions(served.url.slice(0, -1), ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    await page.keyboard.press("End");
    await page.keyboard.down("Shift");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.up("Shift");
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyC");
    await page.keyboard.up("Control");
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    const lines = copied.split("\n");
    assert.equal(lines[0], "Шаг\tP\tQ\tP − Q\tP − √X\tВерных цифр\tШирина, пикс.\tВысота, пикс.");
    assert.equal(lines.length, 4);
    assert.ok(lines[1].startsWith("4\t") && lines[2].startsWith("5\t"), copied);
  });

  test("the plot's keys announce its description", async () => {
    await page.focus("#plot");
    await page.keyboard.press("Home");
    await waitForStatus(page, "Шаг 0: |P − Q| = 1; |P − Q| от 1 до 1.08E-19 за 5 шагов");
    await page.keyboard.press("End");
    await page.keyboard.press("ArrowLeft");
    await waitForStatus(page, "Шаг 4: |P − Q| = 3.19E-12; |P − Q| от 1 до 1.08E-19 за 5 шагов");
    assert.equal(await selectedRow(page), 4);
  });

  test("playing goes through the rows at the pace chosen and says when it begins and stops", async () => {
    await page.select("#pace", "200,1");
    await page.focus("#play");
    await page.keyboard.press("Space");
    await waitForStatus(page, "Показ по шагам начат");
    await waitForStatus(page, "Показ по шагам остановлен");
    assert.equal(await selectedRow(page), 5);
    assert.equal(await page.$eval("#play", (b) => b.textContent), "Показать по шагам");
  });

  test("choosing another format with the keys announces its run", async () => {
    await page.focus("#format");
    await page.keyboard.press("ArrowUp");
    await waitForStatus(page, "binary64: 6 шагов, стороны замерли, корень 1.414213562373095");
    assert.equal(await page.$eval("#steps-title", (h) => h.textContent), "Шаги итерации — X = 2, binary64");
    assert.equal(await page.$$eval("#step-table thead th", (cells) => cells.length), 6);
    await page.keyboard.press("ArrowDown");
    await waitForStatus(page, "x87: 5 шагов, допуск, корень 1.4142135623730950488");
  });

  test("the table is saved as a download", async () => {
    const folder = mkdtempSync(join(tmpdir(), "steps-"));
    const session = await page.createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
    await page.click("#save-table");
    const name = "Шаги итерации X = 2 x87.tsv";
    for (let tries = 0; !readdirSync(folder).includes(name); ++tries) {
      assert.ok(tries < 600, `no download: ${readdirSync(folder)}`);
      await new Promise((resolve) => setImmediate(resolve));
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    }
    const text = readFileSync(join(folder, name), "utf8");
    assert.equal(text.split("\n").length, 8, text);
  });

  test("Escape closes the view and brings back the finished picture", async () => {
    await page.focus("#step-table");
    await page.keyboard.press("Escape");
    await page.waitForSelector("#steps[hidden]", { hidden: true });
    assert.equal(await pictureDigest(page), finished);
    assert.notEqual(await page.evaluate(() => document.activeElement.id), "step-table");
  });
});

describe("the comparison (ru-RU)", () => {
  let browser;
  let page;
  before(async () => {
    browser = await launch("ru-RU");
    page = await openPage(browser, served.url);
    await openFor(page, "2");
  });
  after(() => browser.close());

  test("has the desktop program's rows for X = 2", async () => {
    const shown = await page.$$eval("#comparison tr", (rows) =>
      rows.map((row) => [...row.cells].map((cell) => cell.textContent)),
    );
    assert.deepEqual(shown, readmeComparison());
  });

  test("Enter on a row chooses its format", async () => {
    await page.focus("#comparison tbody tr[tabindex='0']");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Enter");
    await waitForStatus(page, "binary64: 6 шагов, стороны замерли, корень 1,414213562373095");
    assert.equal(await page.$eval("#format", (select) => select.value), "1");
    assert.ok((await status(page)).startsWith("binary64"));
  });
});
