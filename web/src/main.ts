// The main window as a page: X, the button, the four result fields and the picture, driven by the
// core in WebAssembly exactly as the window drives it; F2, a double-click on the picture or the
// button under it opens the step view over the last run.
import createCore, { type Core, type RunResult } from "geometric-root-core";
import { clearPicture, drawRectangles } from "./picture";
import { decimalSeparator } from "./separator";
import { announce } from "./status";
import { StepView } from "./steps";

function element<T extends HTMLElement>(id: string): T {
  return document.getElementById(id) as T;
}

const x = element<HTMLInputElement>("EdX");
const button = element<HTMLButtonElement>("Button1");
const fields = {
  count: element<HTMLInputElement>("EdCT"),
  root: element<HTMLInputElement>("EdSqrt"),
  math: element<HTMLInputElement>("EdMath"),
  error: element<HTMLInputElement>("EdAE"),
};
const picture = element<HTMLCanvasElement>("Image1").getContext("2d", { alpha: false })!;
const pictureDescription = element<HTMLParagraphElement>("picture-description");
const openSteps = element<HTMLButtonElement>("open-steps");
const message = element<HTMLDialogElement>("message");
// The button describes the last run's outcome, as the window's does.
const runOutcome = element<HTMLParagraphElement>("run-outcome");

// The window's message box: modal, OK closes it; resolves when it is closed.
function showMessage(text: string): Promise<void> {
  element<HTMLParagraphElement>("message-text").textContent = text;
  message.showModal();
  return new Promise((resolve) => message.addEventListener("close", () => resolve(), { once: true }));
}

function clearResults(): void {
  for (const field of Object.values(fields)) field.value = "";
  runOutcome.textContent = "";
}

let rectangles: Int32Array = new Int32Array();

// The window's run command: the fields, the picture, the outcome heard last. An unreadable X
// clears the fields and leaves the picture as it was.
async function run(core: Core, steps: StepView): Promise<void> {
  clearResults();
  const result: RunResult = core.run(x.value, decimalSeparator());
  if (result.kind === "unreadable") {
    runOutcome.textContent = result.outcome;
    announce(result.outcome);
    return;
  }
  if (result.kind === "done") {
    fields.count.value = result.count!;
    fields.root.value = result.root!;
    fields.math.value = result.math!;
    fields.error.value = result.error!;
  }
  rectangles = result.rectangles!;
  clearPicture(picture);
  drawRectangles(picture, rectangles);
  pictureDescription.textContent = result.description!;
  document.body.dataset["runs"] = String(Number(document.body.dataset["runs"] ?? "0") + 1);
  openSteps.disabled = false;
  steps.runDrawn(rectangles);
  if (result.kind === "failed") {
    await showMessage(result.failure!);
    button.focus();
  }
  runOutcome.textContent = result.outcome;
  announce(result.outcome);
}

async function start(): Promise<void> {
  clearPicture(picture);
  const core = await createCore();
  const steps = new StepView(core, picture, () => rectangles);
  element<HTMLFormElement>("Form1").addEventListener("submit", (event) => {
    event.preventDefault();
    // The button keeps the focus after a run, as the window's does.
    if (document.activeElement !== button) button.focus();
    void run(core, steps);
  });
  const openStepView = () => {
    if (core.rowCount() > 0) steps.open();
  };
  openSteps.addEventListener("click", openStepView);
  element<HTMLCanvasElement>("Image1").addEventListener("dblclick", openStepView);
  document.addEventListener("keydown", (event) => {
    if (event.key === "F2" && !message.open) {
      event.preventDefault();
      openStepView();
    }
  });
  button.disabled = false;
  document.body.dataset["ready"] = "true";
}

// X has the focus and its text is selected when the window opens.
x.focus();
x.select();
void start();

// Offline after the first visit: the service worker keeps the site's files.
if ("serviceWorker" in navigator && location.protocol !== "file:") {
  void navigator.serviceWorker.register("sw.js").catch(() => undefined);
}
