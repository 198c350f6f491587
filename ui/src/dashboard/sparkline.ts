// The path of a monotone curve through evenly spaced values (0–100) in a w × h box: it never
// overshoots between two samples, so a flat stretch stays flat.

function sign(x: number): number {
  return x < 0 ? -1 : 1;
}

/** Tangents by Fritsch–Carlson: zero at a local extremum, limited so the curve stays monotone. */
function tangents(xs: number[], ys: number[]): number[] {
  const n = xs.length;
  const t = new Array<number>(n).fill(0);
  for (let i = 1; i < n - 1; i += 1) {
    const h0 = xs[i]! - xs[i - 1]!;
    const h1 = xs[i + 1]! - xs[i]!;
    const s0 = (ys[i]! - ys[i - 1]!) / h0;
    const s1 = (ys[i + 1]! - ys[i]!) / h1;
    const p = (s0 * h1 + s1 * h0) / (h0 + h1);
    t[i] = (sign(s0) + sign(s1)) * Math.min(Math.abs(s0), Math.abs(s1), 0.5 * Math.abs(p)) || 0;
  }
  if (n > 2) {
    const first = (ys[1]! - ys[0]!) / (xs[1]! - xs[0]!);
    const last = (ys[n - 1]! - ys[n - 2]!) / (xs[n - 1]! - xs[n - 2]!);
    t[0] = (3 * first - t[1]!) / 2;
    t[n - 1] = (3 * last - t[n - 2]!) / 2;
  }
  return t;
}

/** The line's path; with `baseline`, it goes on down to that height and back, closing the area under it. */
export function sparkPath(values: readonly number[], w: number, h: number, baseline?: number): string {
  if (values.length === 0) return "";
  const clamp = (v: number) => Math.min(100, Math.max(0, v));
  const xs = values.map((_, i) => (values.length === 1 ? 0 : (i / (values.length - 1)) * w));
  const ys = values.map((v) => h - (clamp(v) / 100) * h);
  const f = (n: number) => Number(n.toFixed(2));
  let d = `M${f(xs[0]!)},${f(ys[0]!)}`;
  if (values.length === 2) d += `L${f(xs[1]!)},${f(ys[1]!)}`;
  else if (values.length > 2) {
    const t = tangents(xs, ys);
    for (let i = 1; i < values.length; i += 1) {
      const dx = (xs[i]! - xs[i - 1]!) / 3;
      d += `C${f(xs[i - 1]! + dx)},${f(ys[i - 1]! + dx * t[i - 1]!)} ${f(xs[i]! - dx)},${f(ys[i]! - dx * t[i]!)} ${f(xs[i]!)},${f(ys[i]!)}`;
    }
  }
  if (baseline !== undefined) d += `L${f(xs[xs.length - 1]!)},${f(baseline)}L${f(xs[0]!)},${f(baseline)}Z`;
  return d;
}
