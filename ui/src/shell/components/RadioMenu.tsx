import * as Menu from "@radix-ui/react-dropdown-menu";
import type { ReactElement } from "react";
import { CheckSlot, MENU_ITEM_CLASS, MENU_SURFACE_CLASS } from "./menuItem";

type Props<V extends string> = {
  /** The button that opens the menu; it must forward its ref (our Button does). */
  trigger: ReactElement;
  value: V;
  options: readonly { value: V; label: string }[];
  onChange: (value: V) => void;
  align?: "start" | "end";
};

/** A drop-down menu of radio choices, the current one checked. */
export function RadioMenu<V extends string>({ trigger, value, options, onChange, align = "end" }: Props<V>) {
  return (
    <Menu.Root>
      <Menu.Trigger asChild>{trigger}</Menu.Trigger>
      <Menu.Portal>
        <Menu.Content align={align} sideOffset={6} className={`${MENU_SURFACE_CLASS} min-w-[150px]`}>
          <Menu.RadioGroup value={value} onValueChange={(v) => onChange(v as V)}>
            {options.map((o) => (
              <Menu.RadioItem key={o.value} value={o.value} className={MENU_ITEM_CLASS}>
                <CheckSlot indicator={Menu.ItemIndicator} />
                {o.label}
              </Menu.RadioItem>
            ))}
          </Menu.RadioGroup>
        </Menu.Content>
      </Menu.Portal>
    </Menu.Root>
  );
}
