import * as DropdownMenu from "@radix-ui/react-dropdown-menu";
import { Check, Monitor, Moon, Sun } from "lucide-react";
import { frameText } from "./AppFrame.text";
import { Button } from "./components/Button";
import { useText } from "./LocaleProvider";
import { themeStore, type ThemeMode } from "./theme";
import { useTheme } from "./useTheme";

const MODES: readonly ThemeMode[] = ["light", "dark", "system"];

export function ThemeMenu() {
  const t = useText(frameText);
  const { mode } = useTheme();
  const Icon = mode === "system" ? Monitor : mode === "dark" ? Moon : Sun;
  return (
    <DropdownMenu.Root>
      <DropdownMenu.Trigger asChild>
        <Button variant="ghost" size="icon" aria-label={t.theme} title={t.theme} data-theme-mode={mode}>
          <Icon size={16} aria-hidden />
        </Button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Portal>
        <DropdownMenu.Content
          align="end"
          sideOffset={6}
          className="z-50 min-w-[150px] rounded-lg border border-border bg-popover p-1 text-sm shadow-xl"
        >
          <DropdownMenu.RadioGroup value={mode} onValueChange={(v) => themeStore.set(v as ThemeMode)}>
            {MODES.map((m) => (
              <DropdownMenu.RadioItem
                key={m}
                value={m}
                className="flex h-8 cursor-default items-center gap-2 rounded-md px-2 outline-none select-none data-[highlighted]:bg-accent"
              >
                <span className="flex w-4 justify-center">
                  <DropdownMenu.ItemIndicator>
                    <Check size={14} aria-hidden />
                  </DropdownMenu.ItemIndicator>
                </span>
                {t[m]}
              </DropdownMenu.RadioItem>
            ))}
          </DropdownMenu.RadioGroup>
        </DropdownMenu.Content>
      </DropdownMenu.Portal>
    </DropdownMenu.Root>
  );
}
