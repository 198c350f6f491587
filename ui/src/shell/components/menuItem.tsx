import { Check } from "lucide-react";
import type { ReactNode } from "react";

/** The row of a menu or a select: 32 px, highlighted under the pointer or the keyboard. */
export const MENU_ITEM_CLASS =
  "flex h-8 cursor-default items-center gap-2 rounded-md px-2 outline-none select-none data-[highlighted]:bg-accent data-[disabled]:opacity-50";

/** The popover surface both menus and selects open into. */
export const MENU_SURFACE_CLASS = "z-50 rounded-lg border border-border bg-popover p-1 text-[13px] shadow-xl";

/** A fixed-width slot at the start of a row for the chosen item's check mark. */
export function CheckSlot({ indicator: Indicator }: { indicator: (p: { children: ReactNode }) => ReactNode }) {
  return (
    <span className="flex w-4 justify-center">
      <Indicator>
        <Check size={13} aria-hidden />
      </Indicator>
    </span>
  );
}
