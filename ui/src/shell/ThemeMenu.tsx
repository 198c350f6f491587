import { Monitor, Moon, Sun } from "lucide-react";
import { frameText } from "./AppFrame.text";
import { Button } from "./components/Button";
import { RadioMenu } from "./components/RadioMenu";
import { useText } from "./LocaleProvider";
import { themeStore, type ThemeMode } from "./theme";
import { useTheme } from "./useTheme";

export function ThemeMenu() {
  const t = useText(frameText);
  const { mode } = useTheme();
  const Icon = mode === "system" ? Monitor : mode === "dark" ? Moon : Sun;
  return (
    <RadioMenu<ThemeMode>
      trigger={
        <Button variant="ghost" size="icon" aria-label={t.theme} title={t.theme} data-theme-mode={mode}>
          <Icon size={16} aria-hidden />
        </Button>
      }
      value={mode}
      onChange={(m) => themeStore.set(m)}
      options={[
        { value: "light", label: t.light },
        { value: "dark", label: t.dark },
        { value: "system", label: t.system },
      ]}
    />
  );
}
