import * as RTabs from "@radix-ui/react-tabs";
import type { ReactNode } from "react";
import { cn } from "../cn";

type Tab<V extends string> = { value: V; label: ReactNode; content: ReactNode };

type Props<V extends string> = {
  value: V;
  onChange: (value: V) => void;
  tabs: readonly Tab<V>[];
  label: string;
  className?: string;
};

/** A row of tabs over their panels; arrows move between tabs, only the current panel is mounted. */
export function Tabs<V extends string>({ value, onChange, tabs, label, className }: Props<V>) {
  return (
    <RTabs.Root value={value} onValueChange={(v) => onChange(v as V)} className={cn("flex flex-col", className)}>
      <RTabs.List aria-label={label} className="flex gap-1 border-b border-border">
        {tabs.map((t) => (
          <RTabs.Trigger
            key={t.value}
            value={t.value}
            className="-mb-px border-b-2 border-transparent px-3 py-2 text-[13px] text-muted-foreground outline-none hover:text-foreground focus-visible:ring-2 focus-visible:ring-ring data-[state=active]:border-primary data-[state=active]:font-medium data-[state=active]:text-foreground"
          >
            {t.label}
          </RTabs.Trigger>
        ))}
      </RTabs.List>
      {tabs.map((t) => (
        <RTabs.Content key={t.value} value={t.value} className="min-h-0 flex-1 outline-none">
          {t.content}
        </RTabs.Content>
      ))}
    </RTabs.Root>
  );
}
