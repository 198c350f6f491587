import { Loader2, Power, Rocket, Trash2, TriangleAlert } from "lucide-react";
import { Button } from "../shell/components/Button";
import { RowAlert } from "../shell/components/RowAlert";
import { Switch } from "../shell/components/Switch";
import { cn } from "../shell/cn";
import { useText } from "../shell/LocaleProvider";
import { currentPlatform } from "../shell/platform";
import { canTrash, controlFor, isLoginItem, limitsOf, shownName, subline } from "./items";
import { startupLinuxText, startupText } from "./StartupView.text";
import type { StartupItem } from "./types";

type Props = {
  item: StartupItem;
  icon: string | undefined;
  busy: boolean;
  error: string | undefined;
  onToggle: () => void;
  /** Linux: moves the user's own file to the Trash. */
  onTrash: () => void;
};

export function StartupRow({ item, icon, busy, error, onToggle, onTrash }: Props) {
  const t = useText(startupText, startupLinuxText);
  const platform = currentPlatform();
  const login = isLoginItem(item);
  const name = shownName(item);
  const line = subline(item) ?? (login ? t.kindLogin : t.kindAgent);
  const control = controlFor(item, platform);
  const limits = limitsOf(item);
  const tags = limits
    ? [
        limits.onlyIn.length > 0 ? t.onlyIn(limits.onlyIn.join(", ")) : null,
        limits.notIn.length > 0 ? t.notIn(limits.notIn.join(", ")) : null,
        limits.flatpak ? t.flatpakApp(limits.flatpak) : null,
      ].filter((x): x is string => x !== null)
    : [];
  const KindIcon = login ? Power : Rocket;
  return (
    <li
      className="border-b border-border outline-none last:border-b-0 focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-inset"
      data-startup-row={item.id}
      data-focus-row={item.id}
    >
      <div className="flex items-center gap-3 px-4 py-2.5">
        {icon ? (
          <img src={icon} alt="" width={28} height={28} className="shrink-0 rounded-[22%]" draggable={false} />
        ) : (
          <div aria-hidden className="flex h-7 w-7 shrink-0 items-center justify-center rounded-lg bg-muted text-muted-foreground">
            <KindIcon size={15} />
          </div>
        )}
        <div className="min-w-0 flex-1">
          <div className={cn("truncate text-sm font-medium", !item.enabled && "text-muted-foreground")} title={item.detail ?? item.path}>
            {name}
          </div>
          <div className="truncate font-mono text-[11px] text-muted-foreground">{line}</div>
          {tags.length > 0 ? (
            <div className="truncate text-[11px] text-muted-foreground" data-startup-limits>
              {tags.join(" · ")}
            </div>
          ) : null}
        </div>
        {item.system && platform === "linux" ? (
          <span className="shrink-0 rounded-full border border-border px-1.5 py-px text-[10.5px] text-muted-foreground">
            {t.systemEntry}
          </span>
        ) : null}
        <span className={cn("shrink-0 text-xs font-medium", item.enabled ? "text-primary" : "text-muted-foreground")}>
          {item.enabled ? t.enabled : t.disabled}
        </span>
        {busy ? <Loader2 size={14} className="shrink-0 animate-spin text-muted-foreground" aria-label={t.busy} /> : null}
        {control === "switch" ? (
          <Switch
            checked={item.enabled}
            busy={busy}
            onChange={onToggle}
            ariaLabel={item.enabled ? t.toggleOff(name) : t.toggleOn(name)}
          />
        ) : control === "remove" ? (
          // Marked busy rather than disabled while it works, so that it keeps the keyboard focus.
          <Button
            variant="outline"
            size="sm"
            onClick={() => {
              if (!busy) onToggle();
            }}
            aria-disabled={busy}
            aria-busy={busy}
            className={busy ? "opacity-45" : undefined}
            aria-label={t.removeLabel(name)}
          >
            {t.removeBtn}
          </Button>
        ) : null}
        {canTrash(item, platform) ? (
          <Button
            variant="ghost"
            size="sm"
            onClick={onTrash}
            disabled={busy}
            aria-label={t.trashLabel(name)}
            title={t.trashBtn}
            data-startup-trash
          >
            <Trash2 size={14} aria-hidden />
          </Button>
        ) : null}
      </div>
      {error ? (
        <RowAlert className="mx-4 mb-2.5 flex gap-2 px-3 py-2 text-xs">
          <TriangleAlert size={13} className="mt-px shrink-0 text-destructive" aria-hidden />
          <div className="min-w-0">
            <div className="break-words">{error}</div>
            {login && platform === "macos" ? <div className="mt-0.5">{t.loginRelabel}</div> : null}
          </div>
        </RowAlert>
      ) : null}
    </li>
  );
}
