import { Check, Minus } from "lucide-react";
import type { KeyboardEvent, MouseEvent } from "react";
import { cn } from "../cn";

export type CheckValue = boolean | "indeterminate";

type Props = {
  checked: CheckValue;
  onChange: () => void;
  label: string;
  /** The id of a text that says more (why the box cannot be ticked, for example). */
  describedBy?: string;
  disabled?: boolean;
  /** Keeps a click or a key on the box from reaching a clickable parent (a block, a row). */
  isolate?: boolean;
  className?: string;
};

const stateOf = (checked: CheckValue) => (checked === "indeterminate" ? "indeterminate" : checked ? "checked" : "unchecked");

/**
 * A small square box: filled with the primary colour when checked or partly checked.
 * A button with the checkbox role, as assistive tools expect it: Space (or a click, or a click on
 * the label around it) toggles it, Enter does not. No script runs per box beyond this function: a
 * list of copies shows dozens at once, and its first showing is what the user waits for.
 */
export function Checkbox({ checked, onChange, label, describedBy, disabled, isolate, className }: Props) {
  const onClick = (e: MouseEvent) => {
    if (isolate) e.stopPropagation();
    onChange();
  };
  const onKeyDown = (e: KeyboardEvent) => {
    if (isolate) e.stopPropagation();
    // A checkbox toggles with Space only; a button would also take Enter.
    if (e.key === "Enter") e.preventDefault();
  };
  const state = stateOf(checked);
  return (
    <button
      type="button"
      role="checkbox"
      aria-checked={checked === "indeterminate" ? "mixed" : checked}
      aria-label={label}
      aria-describedby={describedBy}
      data-state={state}
      disabled={disabled}
      onClick={onClick}
      onKeyDown={onKeyDown}
      className={cn(
        "no-drag flex h-[18px] w-[18px] shrink-0 items-center justify-center rounded-[5px] border border-muted-foreground/60 bg-transparent outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-1 focus-visible:ring-offset-card disabled:opacity-50 data-[state=checked]:border-primary data-[state=checked]:bg-primary data-[state=indeterminate]:border-primary data-[state=indeterminate]:bg-primary",
        className,
      )}
    >
      {state === "unchecked" ? null : (
        <span className="text-primary-foreground">
          {state === "indeterminate" ? <Minus size={12} strokeWidth={3} aria-hidden /> : <Check size={12} strokeWidth={3} aria-hidden />}
        </span>
      )}
    </button>
  );
}
