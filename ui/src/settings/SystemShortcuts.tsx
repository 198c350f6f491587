import { ExternalLink, Shield, SunMoon, type LucideIcon } from "lucide-react";
import { useState } from "react";
import { openSettingsPane } from "../shell/commands";
import { Button } from "../shell/components/Button";
import { useText } from "../shell/LocaleProvider";
import { useMounted } from "../shell/useMounted";
import { settingsText, settingsLinuxText } from "./SettingsView.text";

const SHORTCUTS: { pane: "privacy" | "appearance"; icon: LucideIcon; text: "openPrivacy" | "openAppearance" }[] = [
  { pane: "privacy", icon: Shield, text: "openPrivacy" },
  { pane: "appearance", icon: SunMoon, text: "openAppearance" },
];

// The back end's answer when no settings program can be started.
const NO_PROGRAM = /^(Error: )?No settings program was found/u;

/** Two ways straight into System Settings; a pane that cannot be opened says so under them. */
export function SystemShortcuts() {
  const t = useText(settingsText, settingsLinuxText);
  const mounted = useMounted();
  const [error, setError] = useState<string | null>(null);
  const open = (pane: string) => {
    setError(null);
    openSettingsPane(pane).catch(
      (e: unknown) => mounted.current && setError(NO_PROGRAM.test(String(e)) ? t.noSettingsProgram : String(e)),
    );
  };
  return (
    <div className="px-4 py-3.5" data-testid="system-shortcuts">
      <div className="text-[13.5px] font-medium">{t.sysLabel}</div>
      <p className="mt-0.5 text-[12px] text-muted-foreground">{t.sysHelp}</p>
      <div className="mt-3 flex flex-wrap gap-2">
        {SHORTCUTS.map(({ pane, icon: Icon, text }) => (
          <Button key={pane} variant="outline" size="sm" onClick={() => open(pane)}>
            <Icon size={14} aria-hidden />
            {t[text]}
            <ExternalLink size={12} className="text-muted-foreground" aria-hidden />
          </Button>
        ))}
      </div>
      {error ? (
        <p role="alert" className="mt-2 text-[12px] text-destructive">
          {error}
        </p>
      ) : null}
    </div>
  );
}
