// The picture as the window draws it: silver, then each rectangle from the top-left corner to its
// far corner (excluded), a black border around its colour, the later ones over the earlier ones.
// The rectangles and their colours come from the core, three numbers each: x2, y2, colour (red
// in the lowest byte).

export const Silver = "#c0c0c0";

export function clearPicture(context: CanvasRenderingContext2D): void {
  context.fillStyle = Silver;
  context.fillRect(0, 0, context.canvas.width, context.canvas.height);
}

function css(colour: number): string {
  return `rgb(${colour & 0xff}, ${(colour >> 8) & 0xff}, ${(colour >> 16) & 0xff})`;
}

// Rectangles `from` to `to` (excluded) of `rectangles`.
export function drawRectangles(
  context: CanvasRenderingContext2D,
  rectangles: Int32Array,
  from = 0,
  to = rectangles.length / 3,
): void {
  for (let i = from; i < to; ++i) {
    const x2 = rectangles[3 * i]!;
    const y2 = rectangles[3 * i + 1]!;
    // A rectangle without width or height leaves no mark.
    if (x2 <= 0 || y2 <= 0) continue;
    context.fillStyle = "#000";
    context.fillRect(0, 0, x2, y2);
    if (x2 > 2 && y2 > 2) {
      context.fillStyle = css(rectangles[3 * i + 2]!);
      context.fillRect(1, 1, x2 - 2, y2 - 2);
    }
  }
}

// The picture right after rectangle `count` - 1 was drawn: the first `count` rectangles on silver.
export function showPicture(context: CanvasRenderingContext2D, rectangles: Int32Array, count: number): void {
  clearPicture(context);
  drawRectangles(context, rectangles, 0, Math.min(count, rectangles.length / 3));
}
