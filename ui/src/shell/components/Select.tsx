import * as RSelect from "@radix-ui/react-select";
import { ChevronDown } from "lucide-react";
import { cn } from "../cn";
import { CheckSlot, MENU_ITEM_CLASS, MENU_SURFACE_CLASS } from "./menuItem";

export type SelectOption = { value: string; label: string };

type Props = {
  id?: string;
  value: string;
  options: readonly SelectOption[];
  onChange: (value: string) => void;
  /** Names the control when no <label htmlFor> points at `id`. */
  ariaLabel?: string;
  className?: string;
  disabled?: boolean;
  "data-testid"?: string;
};

/** A single choice from a short list, 160 px wide unless told otherwise. */
export function Select({ id, value, options, onChange, ariaLabel, className, disabled, ...rest }: Props) {
  return (
    <RSelect.Root value={value} onValueChange={onChange} disabled={disabled}>
      <RSelect.Trigger
        id={id}
        aria-label={ariaLabel}
        data-testid={rest["data-testid"]}
        className={cn(
          "no-drag inline-flex h-8 w-[160px] items-center justify-between rounded-md border border-input bg-background px-2.5 text-[13px] outline-none focus-visible:ring-2 focus-visible:ring-ring disabled:opacity-50",
          className,
        )}
      >
        <RSelect.Value />
        <RSelect.Icon>
          <ChevronDown size={14} aria-hidden className="text-muted-foreground" />
        </RSelect.Icon>
      </RSelect.Trigger>
      <RSelect.Portal>
        <RSelect.Content
          position="popper"
          sideOffset={4}
          className={cn(MENU_SURFACE_CLASS, "min-w-[var(--radix-select-trigger-width)] overflow-hidden")}
        >
          <RSelect.Viewport>
            {options.map((o) => (
              <RSelect.Item key={o.value} value={o.value} className={MENU_ITEM_CLASS}>
                <CheckSlot indicator={RSelect.ItemIndicator} />
                <RSelect.ItemText>{o.label}</RSelect.ItemText>
              </RSelect.Item>
            ))}
          </RSelect.Viewport>
        </RSelect.Content>
      </RSelect.Portal>
    </RSelect.Root>
  );
}
