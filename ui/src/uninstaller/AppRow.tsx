import { ChevronRight, Lock } from "lucide-react";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { AppIcon } from "./AppIcon";
import { barPercent, gameDataBytes, hasGameData, iconPath, knownKind, monoLine } from "./appList";
import type { IconCache } from "./iconCache";
import { isPackageManaged } from "./removal";
import type { AppEntry, AppKind } from "./types";
import { uninstallerLinuxText, uninstallerText } from "./UninstallerView.text";

type Props = { app: AppEntry; largest: number; icons: IconCache; onOpen: (app: AppEntry) => void };

type Texts = typeof uninstallerText.en;
const KIND_TEXT: Record<AppKind, keyof Texts> = {
  deb: "kindDeb",
  "flatpak-user": "kindFlatpakUser",
  "flatpak-system": "kindFlatpakSystem",
  snap: "kindSnap",
  appimage: "kindAppImage",
  user: "kindUser",
  local: "kindLocal",
};

/** How a Linux application was installed; nothing in the macOS profile. */
function KindBadge({ app, t }: { app: AppEntry; t: Texts }) {
  const kind = knownKind(app);
  if (kind === null) return null;
  return (
    <span
      data-kind={kind}
      className="shrink-0 rounded-full border border-border px-2 py-px text-[11px] text-muted-foreground"
    >
      {t[KIND_TEXT[kind]] as string}
    </span>
  );
}

/**
 * One application; the whole row opens it, except a system application, which stays plain. On
 * Linux a system application its package system removes (a Debian package, a system Flatpak)
 * keeps its System badge and opens: the removal asks for authorisation itself.
 */
export function AppRow({ app, largest, icons, onOpen }: Props) {
  const t = useText(uninstallerText, uninstallerLinuxText);
  const line = monoLine(app);
  const size = <span className="shrink-0 font-mono text-[13px] tabular-nums">{formatBytes(app.footprintBytes)}</span>;

  if (app.isSystem && !isPackageManaged(app)) {
    return (
      <div className="flex items-center gap-3 px-4 py-2.5" data-app-row={app.path}>
        <AppIcon path={iconPath(app)} name={app.name} size={32} cache={icons} />
        <div className="min-w-0 flex-1">
          <div className="flex items-center gap-2">
            <span className="truncate text-sm text-muted-foreground" title={app.name}>
              {app.name}
            </span>
            <KindBadge app={app} t={t} />
            <span className="inline-flex shrink-0 items-center gap-1 rounded-full border border-border px-2 py-px text-[11px] text-muted-foreground">
              <Lock size={10} aria-hidden />
              {t.system}
            </span>
          </div>
          {line ? (
          <div className="truncate font-mono text-[11px] text-muted-foreground" title={line}>
            {line}
          </div>
        ) : null}
        </div>
        {size}
      </div>
    );
  }

  const game = hasGameData(app);
  const pct = barPercent(app.footprintBytes, largest);
  return (
    <button
      type="button"
      onClick={() => onOpen(app)}
      data-app-row={app.path}
      className="flex w-full items-center gap-3 px-4 py-2.5 text-left outline-none hover:bg-accent/60 focus-visible:bg-accent focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-inset"
    >
      <AppIcon path={iconPath(app)} name={app.name} size={32} cache={icons} />
      <div className="min-w-0 flex-1">
        <div className="flex items-center gap-2">
          <span className="truncate text-sm font-medium" title={app.name}>
            {app.name}
          </span>
          <KindBadge app={app} t={t} />
          {app.isSystem ? (
            <span className="inline-flex shrink-0 items-center gap-1 rounded-full border border-border px-2 py-px text-[11px] text-muted-foreground">
              <Lock size={10} aria-hidden />
              {t.system}
            </span>
          ) : null}
          {game ? (
            <span className="shrink-0 rounded-full bg-accent2/15 px-2 py-px text-[11px] font-medium text-foreground">
              {t.steamGame}
            </span>
          ) : null}
        </div>
        {line ? (
          <div className="truncate font-mono text-[11px] text-muted-foreground" title={line}>
            {line}
          </div>
        ) : null}
        {game ? (
          <div className="truncate font-mono text-[11px] text-muted-foreground">
            {t.steamBreakdown(formatBytes(app.bundleBytes), formatBytes(gameDataBytes(app)))}
          </div>
        ) : null}
      </div>
      <div aria-hidden className="hidden h-1.5 w-[110px] shrink-0 overflow-hidden rounded-full bg-muted md:block">
        <div className="h-full rounded-full bg-primary" style={{ width: `${pct}%` }} />
      </div>
      <span className="w-[72px] text-right">{size}</span>
      <ChevronRight size={16} className="shrink-0 text-muted-foreground" aria-hidden />
    </button>
  );
}
