import { cn } from "../cn";

/** A loading placeholder: a pulsing grey block shaped like what it stands for. */
export function Skeleton({ className }: { className?: string }) {
  return <div aria-hidden className={cn("animate-pulse rounded-md bg-muted", className)} />;
}
