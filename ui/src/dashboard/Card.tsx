import type { ReactNode } from "react";
import { cn } from "../shell/cn";

/** One figure of the Overview: an eyebrow label over its content. */
export function Card({ label, children, className, testId }: { label?: string; children: ReactNode; className?: string; testId?: string }) {
  return (
    <section className={cn("flex min-w-0 flex-col rounded-xl border border-border bg-card p-4", className)} data-testid={testId}>
      {label ? <h2 className="eyebrow mb-2">{label}</h2> : null}
      {children}
    </section>
  );
}
