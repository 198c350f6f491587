import * as Checkbox from "@radix-ui/react-checkbox";
import { Check } from "lucide-react";
import type { CheckState } from "./selection";

type Props = { state: CheckState; disabled: boolean; label: string; onToggle: () => void };

/** A category's checkbox; using it never expands the block around it. */
export function BlockCheckbox({ state, disabled, label, onToggle }: Props) {
  return (
    <Checkbox.Root
      checked={state === "all" ? true : state === "some" ? "indeterminate" : false}
      disabled={disabled}
      aria-label={label}
      onCheckedChange={() => onToggle()}
      onClick={(e) => e.stopPropagation()}
      onKeyDown={(e) => e.stopPropagation()}
      className="no-drag flex h-[18px] w-[18px] shrink-0 items-center justify-center rounded-[5px] border border-muted-foreground/50 bg-transparent outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-1 focus-visible:ring-offset-card disabled:opacity-50 data-[state=checked]:border-primary data-[state=checked]:bg-primary data-[state=indeterminate]:border-primary data-[state=indeterminate]:bg-primary"
    >
      <Checkbox.Indicator className="text-primary-foreground">
        <Check size={12} strokeWidth={3} aria-hidden />
      </Checkbox.Indicator>
    </Checkbox.Root>
  );
}
