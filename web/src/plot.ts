// The convergence plot: log10 |P − Q| against the step, every format's line in its colour with
// the chosen one over the others, the decades and steps labelled, the selected row marked. Where
// everything lies comes from the core's plot geometry; this only paints. Left, Right, Home and
// End move the row, a click picks the row under it: a slider over the rows to assistive
// technology, its text the plot's description of the row.
import type { Core, FormatInfo, PlotLayout, TextSizes } from "geometric-root-core";
import { decimalSeparator } from "./separator";

const Font = '12px "DejaVu Sans", sans-serif';
const SmallFont = '9px "DejaVu Sans", sans-serif';
const X87 = 2;
const Marker = "#d94f00";

export class Plot {
  formats: FormatInfo[] = [];
  private format = X87;
  private withFormats = false;
  private row = -1;
  private layout: PlotLayout | null = null;
  private sizes: TextSizes | null = null;
  private readonly context: CanvasRenderingContext2D;

  constructor(
    private readonly core: Core,
    private readonly canvas: HTMLCanvasElement,
    private readonly pick: (row: number) => void,
  ) {
    this.context = canvas.getContext("2d")!;
    canvas.addEventListener("keydown", (event) => this.key(event));
    canvas.addEventListener("pointerdown", (event) => {
      if (!this.sizes || this.rows() === 0) return;
      const bounds = canvas.getBoundingClientRect();
      const x = Math.round(((event.clientX - bounds.left) * canvas.width) / bounds.width);
      canvas.focus();
      this.pick(this.core.rowAtX(canvas.width, canvas.height, this.sizes, x));
    });
  }

  // The format's colour in the plot, as the core's table of formats gives it.
  private colour(format: number): string {
    const colour = this.formats.find((f) => f.format === format)?.colour ?? 0;
    return `#${colour.toString(16).padStart(6, "0")}`;
  }

  private rows(): number {
    return this.core.rowCount();
  }

  // The x87's run alone, or every format's with `format`'s line over the others.
  show(format: number, withFormats: boolean): void {
    this.format = format;
    this.withFormats = withFormats;
    this.measure();
    this.layout = this.core.plot(this.canvas.width, this.canvas.height, this.sizes!);
    this.paint();
  }

  select(row: number): void {
    this.row = row;
    this.paint();
    // A slider over the rows, as the keys move it: its value the step, its text the description.
    const last = Math.max(0, this.rows() - 1);
    this.canvas.setAttribute("aria-valuemax", String(last));
    this.canvas.setAttribute("aria-valuenow", String(Math.max(0, Math.min(row, last))));
    if (row >= 0 && this.rows() > 0)
      this.canvas.setAttribute("aria-valuetext", this.core.plotRowText(Math.min(row, last), decimalSeparator()));
  }

  private key(event: KeyboardEvent): void {
    const last = this.rows() - 1;
    const moves: Record<string, number> = {
      ArrowLeft: Math.max(0, this.row - 1),
      ArrowRight: Math.min(last, this.row + 1),
      Home: 0,
      End: last,
    };
    const target = moves[event.key];
    if (target === undefined || last < 0) return;
    event.preventDefault();
    this.pick(target);
  }

  // The texts' sizes in the plot's font, as the window measures them in its own.
  private measure(): void {
    const c = this.context;
    c.font = Font;
    const metrics = c.measureText("Hg");
    const capital = c.measureText("H");
    const ten = c.measureText("10").width;
    c.font = SmallFont;
    const exponent = c.measureText("−4932").width;
    c.font = Font;
    const widestName = Math.max(0, ...this.formats.map((f) => c.measureText(f.name).width));
    this.sizes = {
      lineHeight: Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent),
      ascent: Math.ceil(metrics.fontBoundingBoxAscent),
      decadeLabelWidth: Math.ceil(ten + exponent),
      lastStepWidth: Math.ceil(c.measureText(String(Math.max(0, this.rows() - 1))).width),
      capHeight: Math.ceil(capital.actualBoundingBoxAscent),
      threeDigitsWidth: Math.ceil(c.measureText("000").width),
      widestName: Math.ceil(widestName),
    };
  }

  private paint(): void {
    const c = this.context;
    const layout = this.layout;
    const { width, height } = this.canvas;
    c.fillStyle = "#fff";
    c.fillRect(0, 0, width, height);
    if (!layout || !this.sizes) return;
    const area = layout.area;
    const bottom = area.top + area.height;
    const right = area.left + area.width;
    // The grid and the decade labels: "10" and its exponent raised.
    c.font = Font;
    c.textBaseline = "alphabetic";
    for (const tick of layout.decades) {
      c.strokeStyle = "#e0e0e0";
      c.beginPath();
      c.moveTo(area.left, tick.y + 0.5);
      c.lineTo(right, tick.y + 0.5);
      c.stroke();
      const exponent = String(tick.exponent).replace("-", "−");
      c.font = SmallFont;
      const exponentWidth = c.measureText(exponent).width;
      c.font = Font;
      const tenWidth = c.measureText("10").width;
      const baseline = tick.y + this.sizes.capHeight / 2;
      c.fillStyle = "#000";
      c.fillText("10", layout.decadeLabelRight - exponentWidth - tenWidth, baseline);
      c.font = SmallFont;
      c.fillText(exponent, layout.decadeLabelRight - exponentWidth, baseline - (3 * this.sizes.capHeight) / 5);
      c.font = Font;
    }
    if (layout.floorY !== undefined) {
      c.fillStyle = "#000";
      const zero = c.measureText("0").width;
      c.fillText("0", layout.decadeLabelRight - zero, layout.floorY + this.sizes.capHeight / 2);
    }
    for (const tick of layout.steps) {
      c.strokeStyle = "#000";
      c.beginPath();
      c.moveTo(tick.x + 0.5, bottom);
      c.lineTo(tick.x + 0.5, bottom + 4);
      c.stroke();
      const label = String(tick.step);
      const labelWidth = c.measureText(label).width;
      c.fillText(label, tick.x - labelWidth / 2, layout.stepLabelBaseline);
    }
    const title = "Шаг";
    c.fillText(title, area.left + (area.width - c.measureText(title).width) / 2, layout.stepTitleBaseline);
    c.save();
    c.translate(12, area.top + area.height / 2);
    c.rotate(-Math.PI / 2);
    const yTitle = "|P − Q|";
    c.fillText(yTitle, -c.measureText(yTitle).width / 2, 0);
    c.restore();
    c.strokeStyle = "#808080";
    c.strokeRect(area.left + 0.5, area.top + 0.5, area.width, area.height);
    // The lines, the chosen one last, over the others.
    const lines = [...layout.lines].sort((a, b) => Number(a.format === this.format) - Number(b.format === this.format));
    for (const line of lines) {
      c.strokeStyle = this.colour(line.format);
      c.lineWidth = line.format === this.format ? 2 : 1.25;
      c.beginPath();
      for (let i = 0; i < line.points.length; i += 2) {
        const x = line.points[i]! + 0.5;
        const y = line.points[i + 1]! + 0.5;
        if (i === 0) c.moveTo(x, y);
        else c.lineTo(x, y);
      }
      c.stroke();
    }
    c.lineWidth = 1;
    if (layout.legend && this.withFormats) this.paintLegend(layout);
    // The selected row of the chosen line.
    const shown = layout.lines.find((line) => line.format === this.format) ?? layout.lines[0];
    if (shown && this.row >= 0 && 2 * this.row + 1 < shown.points.length) {
      const x = shown.points[2 * this.row]!;
      const y = shown.points[2 * this.row + 1]!;
      c.strokeStyle = Marker;
      c.beginPath();
      c.moveTo(x + 0.5, area.top);
      c.lineTo(x + 0.5, bottom);
      c.stroke();
      c.fillStyle = Marker;
      c.beginPath();
      c.arc(x + 0.5, y + 0.5, 4.5, 0, 2 * Math.PI);
      c.fill();
    }
  }

  private paintLegend(layout: PlotLayout): void {
    const c = this.context;
    const frame = layout.legend!;
    c.fillStyle = "#fff";
    c.fillRect(frame.left, frame.top, frame.width, frame.height);
    c.strokeStyle = "#808080";
    c.strokeRect(frame.left + 0.5, frame.top + 0.5, frame.width, frame.height);
    layout.lines.forEach((line, entry) => {
      const place = this.core.legendPlace(frame, entry, this.sizes!);
      c.strokeStyle = this.colour(line.format);
      c.lineWidth = line.format === this.format ? 2 : 1.25;
      c.beginPath();
      c.moveTo(place.sampleLeft, place.sampleY + 0.5);
      c.lineTo(place.sampleLeft + 18, place.sampleY + 0.5);
      c.stroke();
      c.lineWidth = 1;
      c.fillStyle = "#000";
      const name = this.formats.find((f) => f.format === line.format)?.name ?? "";
      c.fillText(name, place.nameLeft, place.nameBaseline);
    });
  }
}
