import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

type Props = { icon: LucideIcon; title: string; description: string; actions?: ReactNode };

/** Centred icon badge, title, a description that keeps its line breaks, and an action row. */
export function EmptyState({ icon: Icon, title, description, actions }: Props) {
  return (
    <div className="flex flex-1 flex-col items-center justify-center px-8 py-10 text-center">
      <div className="mb-4 flex h-14 w-14 items-center justify-center rounded-full bg-muted text-primary ring-1 ring-border">
        <Icon size={24} aria-hidden />
      </div>
      <h2 className="text-[17px] font-semibold tracking-tight">{title}</h2>
      <p className="mt-2 max-w-[460px] text-sm leading-relaxed whitespace-pre-line text-muted-foreground">
        {description}
      </p>
      {actions ? <div className="mt-5 flex items-center gap-2">{actions}</div> : null}
    </div>
  );
}
