import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { cn } from "../shell/cn";
import { LiveText } from "../shell/LiveText";

type Props = {
  icon: LucideIcon;
  label: string;
  value: ReactNode;
  /** The action button, or the sub line of a tile without one. */
  foot?: ReactNode;
  iconClassName?: string;
  valueClassName?: string;
  className?: string;
  testId?: string;
};

/** One figure of the panel: a small icon and label, the value in mono, then its action or sub line. */
export function Tile({ icon: Icon, label, value, foot, iconClassName, valueClassName, className, testId }: Props) {
  return (
    <section
      aria-label={label}
      data-testid={testId}
      className={cn("flex min-w-0 flex-col rounded-xl border border-white/[0.08] bg-white/[0.04] p-3", className)}
    >
      <div className="flex items-center gap-1.5 text-[11px] text-white/60">
        <Icon size={13} aria-hidden className={iconClassName} />
        <span className="truncate">{label}</span>
      </div>
      <div className={cn("num mt-1 truncate text-[17px] font-semibold leading-6", valueClassName)}>
        {typeof value === "string" ? <LiveText text={value} /> : value}
      </div>
      {foot !== undefined ? <div className="mt-1.5 min-h-[18px] text-[11px] text-white/60">{foot}</div> : null}
    </section>
  );
}
