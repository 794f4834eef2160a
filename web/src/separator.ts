// The decimal separator of the browser's language, as the window takes the user's regional
// settings': the one Intl.NumberFormat writes for that language (a comma for ru-RU).
export function decimalSeparator(): string {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((part) => part.type === "decimal")?.value ?? ".";
}
