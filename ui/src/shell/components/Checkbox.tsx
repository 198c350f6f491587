import * as RCheckbox from "@radix-ui/react-checkbox";
import { Check, Minus } from "lucide-react";
import { cn } from "../cn";

export type CheckValue = boolean | "indeterminate";

type Props = {
  checked: CheckValue;
  onChange: () => void;
  label: string;
  disabled?: boolean;
  /** Keeps a click or a key on the box from reaching a clickable parent (a block, a row). */
  isolate?: boolean;
  className?: string;
};

/** A small square box: filled with the primary colour when checked or partly checked. */
export function Checkbox({ checked, onChange, label, disabled, isolate, className }: Props) {
  const stop = isolate ? (e: { stopPropagation: () => void }) => e.stopPropagation() : undefined;
  return (
    <RCheckbox.Root
      checked={checked}
      disabled={disabled}
      aria-label={label}
      onCheckedChange={() => onChange()}
      onClick={stop}
      onKeyDown={stop}
      className={cn(
        "no-drag flex h-[18px] w-[18px] shrink-0 items-center justify-center rounded-[5px] border border-muted-foreground/60 bg-transparent outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-1 focus-visible:ring-offset-card disabled:opacity-50 data-[state=checked]:border-primary data-[state=checked]:bg-primary data-[state=indeterminate]:border-primary data-[state=indeterminate]:bg-primary",
        className,
      )}
    >
      <RCheckbox.Indicator className="text-primary-foreground">
        {checked === "indeterminate" ? (
          <Minus size={12} strokeWidth={3} aria-hidden />
        ) : (
          <Check size={12} strokeWidth={3} aria-hidden />
        )}
      </RCheckbox.Indicator>
    </RCheckbox.Root>
  );
}
