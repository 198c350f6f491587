import * as RTooltip from "@radix-ui/react-tooltip";
import type { ReactElement, ReactNode } from "react";

type Props = { content: ReactNode; children: ReactElement; side?: "top" | "bottom" | "left" | "right" };

/** A short hint on hover or keyboard focus; the trigger must forward its ref (our Button does). */
export function Tooltip({ content, children, side = "bottom" }: Props) {
  return (
    <RTooltip.Provider delayDuration={400}>
      <RTooltip.Root>
        <RTooltip.Trigger asChild>{children}</RTooltip.Trigger>
        <RTooltip.Portal>
          <RTooltip.Content
            side={side}
            sideOffset={6}
            className="z-50 max-w-[260px] rounded-md border border-border bg-popover px-2 py-1 text-[12px] text-foreground shadow-lg"
          >
            {content}
          </RTooltip.Content>
        </RTooltip.Portal>
      </RTooltip.Root>
    </RTooltip.Provider>
  );
}
