import * as CheckboxPrimitive from "@radix-ui/react-checkbox";
import { Check, Minus } from "lucide-react";
import type { ComponentPropsWithoutRef } from "react";
import { cn } from "../cn";

type Props = ComponentPropsWithoutRef<typeof CheckboxPrimitive.Root>;

/** The one checkbox of the page (Radix), with a tick or a dash for the mixed state. */
export function Checkbox({ className, checked, ...rest }: Props) {
  return (
    <CheckboxPrimitive.Root
      checked={checked}
      className={cn(
        "no-drag flex h-[18px] w-[18px] shrink-0 items-center justify-center rounded-[5px] border border-muted-foreground/60 bg-transparent outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-1 focus-visible:ring-offset-card disabled:cursor-not-allowed disabled:opacity-45 data-[state=checked]:border-primary data-[state=checked]:bg-primary data-[state=indeterminate]:border-primary data-[state=indeterminate]:bg-primary",
        className,
      )}
      {...rest}
    >
      <CheckboxPrimitive.Indicator className="text-primary-foreground">
        {checked === "indeterminate" ? (
          <Minus size={12} strokeWidth={3} aria-hidden />
        ) : (
          <Check size={12} strokeWidth={3} aria-hidden />
        )}
      </CheckboxPrimitive.Indicator>
    </CheckboxPrimitive.Root>
  );
}
