// The page for assistive technology: axe-core finds no violation in the main view, with the step
// view open or with the message box; the controls have the window's names and their roles in
// Chromium's own accessibility tree; Tab goes through them in the window's order.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { after, before, describe, test } from "node:test";
import { launch, openPage, serveSite, typeAndRun } from "./support.mjs";

const axePath = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

let served;
let browser;
let page;
before(async () => {
  served = await serveSite();
  browser = await launch("ru-RU");
  page = await openPage(browser, served.url);
});
after(async () => {
  await browser.close();
  served.server.close();
});

async function violations() {
  await page.addScriptTag({ path: axePath });
  const found = await page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ["violations"] });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  });
  return found;
}

// Every node of Chromium's accessibility tree that is named, as "role: name".
async function namedNodes() {
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const found = [];
  const walk = (node) => {
    if (node.name) found.push(`${node.role}: ${node.name}`);
    for (const child of node.children ?? []) walk(child);
  };
  walk(tree);
  return found;
}

describe("accessibility", () => {
  test("the controls' names and roles, as the window's", async () => {
    const nodes = await namedNodes();
    for (const expected of [
      "textbox: X",
      "button: Выполнить",
      "textbox: Quadrel ( X )",
      "textbox: Количество иттераций",
      "textbox: Math.Sqrt",
      "textbox: AbsError",
      "image: Рисунок итераций",
      "heading: Вычисление корня с помощью геометрических иттераций",
    ]) assert.ok(nodes.includes(expected), `${expected} in ${nodes.join("; ")}`);
    assert.equal(await page.title(), "Вычисление корня с помощью геометрических иттераций");
  });

  test("Tab goes through the controls in the window's order", async () => {
    await page.focus("#EdX");
    const order = [await page.evaluate(() => document.activeElement.id)];
    for (let i = 0; i < 5; ++i) {
      await page.keyboard.press("Tab");
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(order, ["EdX", "EdSqrt", "EdAE", "Button1", "EdCT", "EdMath"]);
  });

  test("axe-core finds no violation in the main view after a run", async () => {
    await typeAndRun(page, "2");
    await page.waitForFunction(() => document.getElementById("EdCT").value === "5");
    assert.deepEqual(await violations(), []);
  });

  test("the step view: its controls' names and roles, and no violation", async () => {
    await page.keyboard.press("F2");
    await page.waitForSelector("#steps[data-formats=ready]");
    const nodes = await namedNodes();
    for (const expected of [
      "grid: Шаги итерации — X = 2, x87",
      "slider: График сходимости",
      "combobox: Скорость:",
      "button: Показать по шагам",
      "combobox: Формат:",
      "spinbutton: Бит эталона:",
      "table: Сравнение форматов",
      "button: Копировать строки",
      "button: Сохранить таблицу…",
    ]) assert.ok(nodes.includes(expected), `${expected} in ${nodes.join("; ")}`);
    assert.deepEqual(await violations(), []);
  });

  test("the message box is an alert dialog with its text and OK, and no violation", async () => {
    await page.keyboard.press("Escape");
    await typeAndRun(page, "-4");
    await page.waitForSelector("dialog#message[open]");
    const nodes = await namedNodes();
    assert.ok(nodes.includes("alertdialog: Не могу вычислить корень"), nodes.join("; "));
    assert.ok(nodes.includes("button: OK"), nodes.join("; "));
    assert.deepEqual(await violations(), []);
    await page.keyboard.press("Enter");
  });
});
