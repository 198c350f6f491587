import * as RProgress from "@radix-ui/react-progress";
import { cn } from "../cn";

type Props = {
  /** Filled share of the track, 0 to 1. */
  fraction: number;
  label?: string;
  className?: string;
  /** Colour (or gradient) classes of the filled part; primary by default. */
  barClassName?: string;
  /** Glide to a new value; off where the value is refreshed on a timer and nobody waits on it. */
  glide?: boolean;
  "data-testid"?: string;
  "data-events"?: number;
};

/** A thin horizontal bar; the value read by assistive technology is the rounded percentage. */
export function Progress({ fraction, label, className, barClassName, glide = true, ...data }: Props) {
  const f = Number.isFinite(fraction) ? Math.min(1, Math.max(0, fraction)) : 0;
  return (
    <RProgress.Root
      value={Math.round(f * 100)}
      max={100}
      aria-label={label}
      className={cn("relative h-2 w-full overflow-hidden rounded-full bg-muted", className)}
      {...data}
    >
      <RProgress.Indicator
        className={cn("h-full rounded-full", glide && "transition-[width] duration-300 ease-out", barClassName ?? "bg-primary")}
        style={{ width: `${f * 100}%` }}
      />
    </RProgress.Root>
  );
}
