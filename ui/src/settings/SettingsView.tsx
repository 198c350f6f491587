import { useEffect, useState, type ReactNode } from "react";
import { appVersion, getDiagnostics } from "../shell/commands";
import { autostartDisable, autostartEnable, autostartIsEnabled } from "./api";
import { Select } from "../shell/components/Select";
import { Switch } from "../shell/components/Switch";
import { ViewHeader } from "../shell/components/ViewHeader";
import type { Locale } from "../shell/dictionary";
import { useLocale, useText } from "../shell/LocaleProvider";
import { themeStore, type ThemeMode } from "../shell/theme";
import { useMounted } from "../shell/useMounted";
import { useTheme } from "../shell/useTheme";
import { ExclusionList } from "../shell/exclusions/ExclusionList";
import { settingsText, settingsLinuxText } from "./SettingsView.text";
import { SystemShortcuts } from "./SystemShortcuts";

const LANGUAGES = [
  { value: "en", label: "English" },
  { value: "fr", label: "Français" },
] as const;

function Row({ id, label, help, children }: { id: string; label: string; help: string; children: ReactNode }) {
  return (
    <div className="flex items-center justify-between gap-6 px-4 py-3.5">
      <div className="min-w-0">
        <label htmlFor={id} className="text-[13.5px] font-medium">
          {label}
        </label>
        <p className="mt-0.5 text-[12px] text-muted-foreground">{help}</p>
      </div>
      {children}
    </div>
  );
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="mb-6">
      <h2 className="eyebrow mb-2">{title}</h2>
      <div className="divide-y divide-border rounded-xl border border-border bg-card">{children}</div>
    </section>
  );
}

/** Appearance, language, launch at login and the version; the other sections come later. */
export function SettingsView() {
  const t = useText(settingsText, settingsLinuxText);
  const { locale, setLocale } = useLocale();
  const { mode } = useTheme();
  const mounted = useMounted();
  const [version, setVersion] = useState("");
  const [arch, setArch] = useState("");
  const [autostart, setAutostart] = useState<boolean | null>(null);
  const [busy, setBusy] = useState(false);

  useEffect(() => {
    appVersion().then(
      (v) => mounted.current && setVersion(typeof v === "string" ? v : ""),
      () => undefined,
    );
    getDiagnostics().then(
      (d) => mounted.current && setArch(typeof d?.arch === "string" ? d.arch : ""),
      () => undefined,
    );
    autostartIsEnabled().then(
      (v) => mounted.current && setAutostart(v === true),
      () => mounted.current && setAutostart(false),
    );
  }, [mounted]);

  const changeAutostart = async (want: boolean) => {
    setBusy(true);
    setAutostart(want);
    let shown: boolean;
    try {
      await (want ? autostartEnable() : autostartDisable());
      shown = (await autostartIsEnabled()) === true;
    } catch {
      try {
        shown = (await autostartIsEnabled()) === true;
      } catch {
        shown = !want;
      }
    }
    if (mounted.current) {
      setAutostart(shown);
      setBusy(false);
    }
  };

  return (
    <div className="flex h-full flex-col">
      <ViewHeader eyebrow={t.eyebrow} title={t.title} />
      <div className="min-h-0 flex-1 overflow-y-auto px-7 py-6">
        <div className="max-w-[42rem]">
          <Section title={t.secGeneral}>
            <Row id="settings-theme" label={t.themeLabel} help={t.themeHelp}>
              <Select
                id="settings-theme"
                data-testid="theme-select"
                value={mode}
                onChange={(v) => themeStore.set(v as ThemeMode)}
                options={[
                  { value: "light", label: t.themeLight },
                  { value: "dark", label: t.themeDark },
                  { value: "system", label: t.themeSystem },
                ]}
              />
            </Row>
            <Row id="settings-lang" label={t.langLabel} help={t.langHelp}>
              <Select
                id="settings-lang"
                data-testid="language-select"
                value={locale}
                onChange={(v) => setLocale(v as Locale)}
                options={LANGUAGES}
              />
            </Row>
            <Row id="settings-autostart" label={t.autostartLabel} help={t.autostartHelp}>
              <Switch
                id="settings-autostart"
                checked={autostart === true}
                disabled={autostart === null}
                busy={busy}
                onChange={(v) => void changeAutostart(v)}
              />
            </Row>
          </Section>
          <Section title={t.secDuplicates}>
            <div className="px-4 py-3.5" data-testid="settings-duplicates">
              <div className="text-[13.5px] font-medium">{t.dupLabel}</div>
              <p className="mt-0.5 mb-3 text-[12px] text-muted-foreground">{t.dupHelp}</p>
              <ExclusionList />
            </div>
          </Section>
          {/* System Settings panes on macOS, GNOME Settings panels on Linux. */}
          <Section title={t.secSystem}>
            <SystemShortcuts />
          </Section>
          <Section title={t.secAbout}>
            <div className="flex items-center justify-between gap-6 px-4 py-3.5">
              <div>
                <div className="text-[13.5px] font-medium">{t.appLabel}</div>
                <p className="mt-0.5 text-[12px] text-muted-foreground">{t.appHelp}</p>
              </div>
              <span className="num text-[12px] text-muted-foreground">{version ? (arch ? `${version} (${arch})` : version) : "—"}</span>
            </div>
          </Section>
          <p className="num text-[11px] text-muted-foreground">{t.footer}</p>
        </div>
      </div>
    </div>
  );
}
