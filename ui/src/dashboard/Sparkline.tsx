import { useId } from "react";
import { sparkPath } from "./sparkline";

const W = 200;
const H = 44;

/** The CPU history: a monotone line in the second accent over a fading area, no axis, no dots. */
export function Sparkline({ values }: { values: readonly number[] }) {
  const gradient = `spark-${useId().replace(/:/gu, "")}`;
  return (
    <svg viewBox={`0 0 ${W} ${H}`} preserveAspectRatio="none" className="h-11 w-full" aria-hidden data-samples={values.length}>
      <defs>
        <linearGradient id={gradient} x1="0" y1="0" x2="0" y2="1">
          <stop offset="0%" stopColor="var(--accent2)" stopOpacity={0.5} />
          <stop offset="100%" stopColor="var(--accent2)" stopOpacity={0} />
        </linearGradient>
      </defs>
      <path d={sparkPath(values, W, H, true)} fill={`url(#${gradient})`} stroke="none" />
      <path
        d={sparkPath(values, W, H)}
        fill="none"
        stroke="var(--accent2)"
        strokeWidth={1.75}
        vectorEffect="non-scaling-stroke"
        strokeLinejoin="round"
      />
    </svg>
  );
}
