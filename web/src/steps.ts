// The step view: what the step window shows of the last run. Its table has a row for every pair
// of sides (the rows in sight are written, as a table view asks only for those), the plot of
// |P − Q| with every format's line, playing the rows at a pace, the choice of format and the
// comparison, copying rows and saving the table. The picture follows the selected row of the
// main window's run; closing the view brings the finished picture back.
import type { Core, FormatInfo } from "geometric-root-core";
import { Plot } from "./plot";
import { showPicture } from "./picture";
import { decimalSeparator } from "./separator";
import { announce } from "./status";

const X87 = 2;
// Rows written beyond those in sight, above and below.
const Overscan = 20;

function element<T extends HTMLElement>(id: string): T {
  return document.getElementById(id) as T;
}

function escapeHtml(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

export class StepView {
  private readonly section = element<HTMLElement>("steps");
  private readonly title = element<HTMLHeadingElement>("steps-title");
  private readonly table = element<HTMLTableElement>("step-table");
  private readonly scroller = this.table.parentElement as HTMLDivElement;
  private readonly play = element<HTMLButtonElement>("play");
  private readonly pace = element<HTMLSelectElement>("pace");
  private readonly formatBox = element<HTMLSelectElement>("format");
  private readonly bits = element<HTMLInputElement>("bits");
  private readonly summary = element<HTMLParagraphElement>("format-summary");
  private readonly comparison = element<HTMLTableElement>("comparison");
  private readonly plot: Plot;
  private readonly columns: { header: string; tooltip: string }[];

  private rowCount = 0;
  private current = -1;
  private anchor = -1;
  private format = X87;
  private formatsRun = false;
  private texts = new Map<number, string[]>();
  private rowHeight = 0;
  private timer = 0;
  private opener: HTMLElement | null = null;

  constructor(
    private readonly core: Core,
    private readonly picture: CanvasRenderingContext2D,
    private readonly rectangles: () => Int32Array,
  ) {
    this.columns = core.stepColumns();
    this.plot = new Plot(core, element<HTMLCanvasElement>("plot"), (row) => this.select(row, true));
    this.plot.formats = core.formats(decimalSeparator());
    this.scroller.addEventListener("scroll", () => this.renderRows());
    this.table.addEventListener("keydown", (event) => this.tableKey(event));
    this.table.addEventListener("click", (event) => {
      const row = (event.target as HTMLElement).closest("tr[data-row]");
      if (row) this.select(Number((row as HTMLElement).dataset["row"]), false, event.shiftKey);
    });
    this.table.addEventListener("copy", (event) => {
      event.preventDefault();
      event.clipboardData?.setData("text/plain", this.selectedText());
    });
    this.play.addEventListener("click", () => (this.timer ? this.stop() : this.start()));
    this.pace.addEventListener("change", () => {
      if (this.timer) this.schedule();
    });
    this.formatBox.addEventListener("change", () => this.choose(Number(this.formatBox.value), true));
    this.bits.addEventListener("change", () => this.runFormats());
    this.comparison.addEventListener("keydown", (event) => this.comparisonKey(event));
    this.comparison.addEventListener("dblclick", (event) => {
      const row = (event.target as HTMLElement).closest("tr[data-format]");
      if (row) this.choose(Number((row as HTMLElement).dataset["format"]), true);
    });
    element<HTMLButtonElement>("copy-rows").addEventListener("click", () => void this.copyRows());
    element<HTMLButtonElement>("save-table").addEventListener("click", () => this.save());
    element<HTMLButtonElement>("close-steps").addEventListener("click", () => this.close());
    this.section.addEventListener("keydown", (event) => {
      if (event.key === "Escape") {
        event.preventDefault();
        this.close();
      }
    });
    // While playing, any key or click outside the player stops it, as in the window.
    document.addEventListener(
      "pointerdown",
      (event) => {
        if (this.timer && !this.inPlayer(event.target)) this.stop();
      },
      true,
    );
    document.addEventListener(
      "keydown",
      (event) => {
        if (this.timer && !this.inPlayer(event.target)) this.stop();
      },
      true,
    );
  }

  get isOpen(): boolean {
    return !this.section.hidden;
  }

  // Opens the view on the last row of the main window's run with the table focused; the other
  // formats run once it is shown.
  open(): void {
    if (!this.isOpen) this.opener = document.activeElement as HTMLElement | null;
    const wasOpen = this.isOpen;
    this.section.hidden = false;
    if (!wasOpen) this.load(true);
    this.table.focus();
    this.section.scrollIntoView({ block: "nearest" });
  }

  close(): void {
    if (!this.isOpen) return;
    this.stop();
    this.section.hidden = true;
    const rectangles = this.rectangles();
    showPicture(this.picture, rectangles, rectangles.length / 3);
    (this.opener ?? element<HTMLButtonElement>("Button1")).focus();
  }

  // The main window has drawn a new run: an open view shows it.
  runDrawn(_rectangles: Int32Array): void {
    if (this.isOpen) {
      this.stop();
      this.load(false);
    }
  }

  private load(focusLast: boolean): void {
    this.format = X87;
    this.formatsRun = false;
    this.showFormat();
    this.select(this.rowCount - 1, false);
    if (focusLast) this.table.focus();
    // The other formats run after the view's first paint, as the window's do.
    requestAnimationFrame(() => setTimeout(() => this.runFormats(), 0));
  }

  private runFormats(): void {
    const bits = Math.min(4096, Math.max(2, Math.round(Number(this.bits.value) || 256)));
    this.bits.value = String(bits);
    this.formatsRun = this.core.runFormats(bits);
    this.showFormats();
    this.showFormat();
    this.select(Math.min(this.current, this.rowCount - 1), false);
    this.section.dataset["formats"] = this.formatsRun ? "ready" : "none";
  }

  private formatInfo(): FormatInfo[] {
    return this.core.formats(decimalSeparator());
  }

  // The choice of format and the comparison table.
  private showFormats(): void {
    const formats = this.formatInfo();
    this.formatBox.innerHTML = formats
      .map((f) => `<option value="${f.format}">${escapeHtml(f.name)}, ${f.bits} бит</option>`)
      .join("");
    this.formatBox.value = String(this.format);
    const table = this.core.comparison(decimalSeparator());
    this.comparison.tHead!.rows[0]!.innerHTML = table.header
      .map((cell) => `<th scope="col">${escapeHtml(cell)}</th>`)
      .join("");
    this.comparison.tBodies[0]!.innerHTML = table.rows
      .map(
        (row, i) =>
          `<tr data-format="${formats[i]!.format}" tabindex="${formats[i]!.format === this.format ? 0 : -1}">` +
          row.map((cell) => `<td>${escapeHtml(cell)}</td>`).join("") +
          "</tr>",
      )
      .join("");
    this.plot.formats = formats;
  }

  // The table's columns and rows, the title and the summary of the chosen format's run.
  private showFormat(): void {
    const formats = this.formatInfo();
    const chosen = formats.find((f) => f.format === this.format);
    const another = this.format !== X87 && this.formatsRun;
    this.rowCount = this.core.showFormat(another ? this.format : X87);
    this.texts.clear();
    const shown = another ? this.columns.slice(0, 6) : this.columns;
    this.table.tHead!.rows[0]!.innerHTML = shown
      .map((c) => `<th scope="col" title="${escapeHtml(c.tooltip)}">${escapeHtml(c.header)}</th>`)
      .join("");
    this.table.setAttribute("aria-rowcount", String(this.rowCount + 1));
    this.table.setAttribute("aria-colcount", String(shown.length));
    let title = `Шаги итерации — ${this.core.runName(decimalSeparator())}`;
    if (this.formatsRun) title += `, ${chosen?.name ?? ""}`;
    this.title.textContent = title;
    this.summary.textContent = this.formatsRun ? (chosen?.summary ?? "") : "";
    this.formatBox.disabled = !this.formatsRun;
    this.bits.disabled = !this.formatsRun;
    for (const row of this.comparison.tBodies[0]!.rows) {
      const mine = Number(row.dataset["format"]) === this.format;
      row.setAttribute("aria-selected", String(mine));
      row.tabIndex = mine ? 0 : -1;
    }
    this.play.disabled = this.rowCount < 2;
    this.plot.show(this.format, this.formatsRun);
    this.current = Math.min(this.current, this.rowCount - 1);
    this.renderRows();
  }

  private choose(format: number, announceIt: boolean): void {
    if (!this.formatsRun) return;
    this.stop();
    this.format = format;
    this.formatBox.value = String(format);
    const last = this.current;
    this.showFormat();
    this.select(Math.min(last < 0 ? 0 : last, this.rowCount - 1), false);
    if (announceIt) announce(this.summary.textContent ?? "");
  }

  private rowTexts(row: number): string[] {
    let cells = this.texts.get(row);
    if (!cells) {
      const separator = decimalSeparator();
      cells = this.core.stepRow(row, separator);
      this.texts.set(row, cells);
    }
    return cells;
  }

  // The rows in sight and a few around them, between two spacers as tall as the rows left out.
  private renderRows(): void {
    const body = this.table.tBodies[0]!;
    if (this.rowHeight === 0) {
      body.innerHTML = this.rowCount > 0 ? this.rowHtml(0) : "";
      this.rowHeight = body.rows[0]?.getBoundingClientRect().height || 20;
    }
    const header = this.table.tHead!.getBoundingClientRect().height;
    const top = Math.max(0, this.scroller.scrollTop - header);
    const first = Math.max(0, Math.floor(top / this.rowHeight) - Overscan);
    const inSight = Math.ceil(this.scroller.clientHeight / this.rowHeight);
    const last = Math.min(this.rowCount - 1, first + inSight + 2 * Overscan);
    let html = "";
    if (first > 0) html += `<tr aria-hidden="true" style="height:${first * this.rowHeight}px"></tr>`;
    for (let row = first; row <= last; ++row) html += this.rowHtml(row);
    const rest = this.rowCount - 1 - last;
    if (rest > 0) html += `<tr aria-hidden="true" style="height:${rest * this.rowHeight}px"></tr>`;
    body.innerHTML = html;
    this.table.setAttribute("aria-activedescendant", this.current >= 0 ? `step-row-${this.current}` : "");
  }

  private rowHtml(row: number): string {
    const selected = this.isSelected(row);
    const cells = this.rowTexts(row)
      .map((cell) => `<td role="gridcell">${escapeHtml(cell)}</td>`)
      .join("");
    return (
      `<tr id="step-row-${row}" data-row="${row}" aria-rowindex="${row + 2}" aria-selected="${selected}"` +
      `${row === this.current ? ' class="current"' : ""}>${cells}</tr>`
    );
  }

  private isSelected(row: number): boolean {
    const [low, high] = this.selection();
    return row >= low && row <= high;
  }

  private selection(): [number, number] {
    const anchor = this.anchor < 0 ? this.current : this.anchor;
    return [Math.min(anchor, this.current), Math.max(anchor, this.current)];
  }

  // Selects a row (with `extend`, from the anchor to it), brings it into sight, shows its picture
  // and tells the plot; `fromPlot` announces the plot's description of it.
  select(row: number, fromPlot: boolean, extend = false): void {
    if (this.rowCount === 0) {
      this.current = -1;
      this.renderRows();
      return;
    }
    row = Math.max(0, Math.min(row, this.rowCount - 1));
    if (!extend) this.anchor = row;
    this.current = row;
    const header = this.table.tHead!.getBoundingClientRect().height;
    const rowTop = row * this.rowHeight;
    if (rowTop < this.scroller.scrollTop) this.scroller.scrollTop = rowTop;
    else if (rowTop + this.rowHeight + header > this.scroller.scrollTop + this.scroller.clientHeight)
      this.scroller.scrollTop = rowTop + this.rowHeight + header - this.scroller.clientHeight;
    this.renderRows();
    this.section.dataset["row"] = String(row);
    if (this.format === X87) {
      // The picture right after the row's rectangle was drawn.
      showPicture(this.picture, this.rectangles(), row + 1);
    }
    this.plot.select(row);
    if (fromPlot) announce(this.core.plotRowText(row, decimalSeparator()));
  }

  private tableKey(event: KeyboardEvent): void {
    const page = Math.max(1, Math.floor(this.scroller.clientHeight / (this.rowHeight || 20)) - 1);
    const moves: Record<string, number> = {
      ArrowUp: this.current - 1,
      ArrowDown: this.current + 1,
      PageUp: this.current - page,
      PageDown: this.current + page,
      Home: 0,
      End: this.rowCount - 1,
    };
    const target = moves[event.key];
    if (target !== undefined) {
      event.preventDefault();
      this.select(target, false, event.shiftKey);
      const cells = this.rowTexts(this.current);
      // The row is read as it is selected.
      announce(cells.join(", "));
      return;
    }
    if ((event.ctrlKey || event.metaKey) && event.key === "a") {
      event.preventDefault();
      this.anchor = 0;
      this.current = this.rowCount - 1;
      this.renderRows();
    }
  }

  private comparisonKey(event: KeyboardEvent): void {
    const rows = [...this.comparison.tBodies[0]!.rows];
    const at = rows.indexOf(document.activeElement as HTMLTableRowElement);
    if (at < 0) return;
    let next = at;
    if (event.key === "ArrowDown") next = Math.min(rows.length - 1, at + 1);
    else if (event.key === "ArrowUp") next = Math.max(0, at - 1);
    else if (event.key === "Home") next = 0;
    else if (event.key === "End") next = rows.length - 1;
    else if (event.key === "Enter") {
      event.preventDefault();
      this.choose(Number(rows[at]!.dataset["format"]), true);
      rows[at]!.focus();
      return;
    } else return;
    event.preventDefault();
    rows[at]!.tabIndex = -1;
    rows[next]!.tabIndex = 0;
    rows[next]!.focus();
  }

  // Header first, a tab between cells, a line break after each row.
  private tabSeparated(from: number, to: number): string {
    const count = this.table.tHead!.rows[0]!.cells.length;
    const header = this.columns.slice(0, count).map((c) => c.header);
    let text = header.join("\t") + "\n";
    for (let row = from; row <= to; ++row) text += this.rowTexts(row).join("\t") + "\n";
    return text;
  }

  private selectedText(): string {
    const [low, high] = this.selection();
    return this.tabSeparated(low, high);
  }

  private async copyRows(): Promise<void> {
    if (this.rowCount === 0) return;
    await navigator.clipboard.writeText(this.selectedText());
    announce("Строки скопированы");
  }

  // The whole table as UTF-8 tab-separated text, a download named after the view's title.
  private save(): void {
    if (this.rowCount === 0) return;
    const blob = new Blob([this.core.wholeTable(decimalSeparator())], {
      type: "text/tab-separated-values;charset=utf-8",
    });
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = (this.title.textContent ?? "Шаги итерации").replace(" — ", " ").replace(", ", " ") + ".tsv";
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
  }

  private inPlayer(target: EventTarget | null): boolean {
    return target === this.play || target === this.pace;
  }

  private paceNow(): { interval: number; rows: number } {
    const [interval, rows] = this.pace.value.split(",").map(Number);
    return { interval: interval!, rows: rows! };
  }

  private start(): void {
    if (this.rowCount < 2 || this.timer) return;
    if (this.current >= this.rowCount - 1 || this.current < 0) this.select(0, false);
    this.play.textContent = "Остановить";
    this.table.focus();
    announce("Показ по шагам начат");
    this.schedule();
  }

  private schedule(): void {
    clearTimeout(this.timer);
    this.timer = window.setTimeout(() => this.next(), this.paceNow().interval);
  }

  private next(): void {
    this.select(Math.min(this.current + this.paceNow().rows, this.rowCount - 1), false);
    if (this.current >= this.rowCount - 1) this.stop();
    else this.schedule();
  }

  private stop(): void {
    if (!this.timer) return;
    clearTimeout(this.timer);
    this.timer = 0;
    this.play.textContent = "Показать по шагам";
    announce("Показ по шагам остановлен");
  }
}
