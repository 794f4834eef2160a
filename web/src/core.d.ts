// The core compiled to WebAssembly (web/WebCore.cpp): the factory emscripten writes, bundled with
// the page's script; its .wasm lies beside the script.
declare module "geometric-root-core" {
  export interface RunResult {
    kind: "unreadable" | "failed" | "done";
    count?: string;
    root?: string;
    math?: string;
    error?: string;
    outcome: string;
    failure?: string;
    rectangles?: Int32Array;
    description?: string;
  }
  export interface Rect { left: number; top: number; width: number; height: number }
  export interface TextSizes {
    lineHeight: number;
    ascent: number;
    decadeLabelWidth: number;
    lastStepWidth: number;
    capHeight: number;
    threeDigitsWidth: number;
    widestName: number;
  }
  export interface PlotLayout {
    area: Rect;
    lines: { format: number; points: Float64Array }[];
    decades: { exponent: number; y: number }[];
    steps: { step: number; x: number }[];
    floorY?: number;
    floorBreakY?: number;
    decadeLabelRight: number;
    stepLabelBaseline: number;
    stepTitleBaseline: number;
    legend?: Rect;
  }
  export interface FormatInfo { format: number; name: string; bits: number; colour: number; summary?: string; rows?: number }
  export interface Core {
    run(text: string, separator: string): RunResult;
    stepColumns(): { header: string; tooltip: string }[];
    rowCount(): number;
    runName(separator: string): string;
    stepRow(row: number, separator: string): string[];
    rectangles(): Int32Array;
    runFormats(bits: number): boolean;
    formats(separator: string): FormatInfo[];
    comparison(separator: string): { header: string[]; rows: string[][] };
    showFormat(format: number): number;
    wholeTable(separator: string): string;
    plot(width: number, height: number, sizes: TextSizes): PlotLayout;
    legendPlace(frame: Rect, entry: number, sizes: TextSizes): {
      sampleLeft: number; sampleY: number; nameLeft: number; nameBaseline: number;
    };
    rowAtX(width: number, height: number, sizes: TextSizes, x: number): number;
    plotRowText(row: number, separator: string): string;
  }
  const createCore: () => Promise<Core>;
  export default createCore;
}
