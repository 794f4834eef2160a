// What a screen reader must hear, through the page's one live region (role="status"): each
// announcement replaces the last, and the same text twice is heard twice.

export function announce(text: string): void {
  const region = document.getElementById("status")!;
  // The same text again is written anew, so that it is a change a screen reader hears.
  if (region.textContent === text) region.textContent = "";
  region.textContent = text;
}
