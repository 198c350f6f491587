import type { ReactNode } from "react";

type Props = { eyebrow?: string; title: string; actions?: ReactNode };

/** The bar at the top of every view: eyebrow and title at the left, calls to action at the right. */
export function ViewHeader({ eyebrow, title, actions }: Props) {
  return (
    <header className="flex min-h-[68px] shrink-0 items-center justify-between gap-4 border-b border-border px-7 py-3">
      <div className="min-w-0">
        {eyebrow ? <div className="eyebrow">{eyebrow}</div> : null}
        <h1 className="truncate text-[19px] font-semibold tracking-tight outline-none" title={title}>
          {title}
        </h1>
      </div>
      {actions ? <div className="flex shrink-0 items-center gap-2">{actions}</div> : null}
    </header>
  );
}
