import { Search } from "lucide-react";
import { cn } from "./cn";
import { modKeyHint } from "./shortcutHint";
import { frameText } from "./AppFrame.text";
import { useText } from "./LocaleProvider";
import { SETTINGS_VIEW, SIDEBAR_VIEWS, type ViewDef, type ViewGroup, type ViewId } from "./views";
import { viewsText } from "./views.text";

type Props = {
  current: ViewId;
  onSelect: (id: ViewId) => void;
  onSearch: () => void;
  version: string;
  /** The architecture the program was built for, from the diagnostics; empty until known. */
  arch: string;
};

const GROUPS: readonly ViewGroup[] = ["tools", "system"];

export function Sidebar({ current, onSelect, onSearch, version, arch }: Props) {
  const t = useText(frameText);
  const labels = useText(viewsText);
  const item = (v: ViewDef) => {
    const Icon = v.icon;
    const active = v.id === current;
    return (
      <li key={v.id}>
        <button
          type="button"
          data-view={v.id}
          aria-current={active ? "page" : undefined}
          onClick={() => onSelect(v.id)}
          className={cn(
            "no-drag flex h-8 w-full items-center gap-2.5 rounded-md px-2.5 text-[13px] outline-none focus-visible:ring-2 focus-visible:ring-ring",
            active
              ? "bg-sidebar-accent font-medium text-foreground"
              : "text-sidebar-foreground hover:bg-sidebar-accent/60",
          )}
        >
          <Icon size={15} aria-hidden className={active ? "text-primary" : "text-muted-foreground"} />
          <span className="truncate">{labels[v.id]}</span>
        </button>
      </li>
    );
  };
  return (
    <aside className="grid w-[224px] shrink-0 grid-rows-[auto_auto_minmax(0,1fr)_auto_auto] border-r border-sidebar-border bg-sidebar">
      <div className="drag-region h-10 shrink-0" />
      <div className="px-3">
        <button
          type="button"
          onClick={onSearch}
          aria-keyshortcuts="Meta+K Control+K"
          className="no-drag flex h-8 w-full items-center gap-2 rounded-md border border-sidebar-border bg-background/40 px-2.5 text-[13px] text-muted-foreground outline-none hover:text-foreground focus-visible:ring-2 focus-visible:ring-ring"
        >
          <Search size={14} aria-hidden />
          <span className="flex-1 text-left">{t.search}</span>
          <kbd className="num rounded border border-sidebar-border px-1 text-[10.5px]">{modKeyHint("K")}</kbd>
        </button>
      </div>
      <nav className="mt-4 overflow-y-auto px-3">
        {GROUPS.map((g) => (
          <div key={g} className="mb-4">
            <div className="eyebrow px-2.5 pb-1.5">{labels[g]}</div>
            <ul className="space-y-0.5">{SIDEBAR_VIEWS.filter((v) => v.group === g).map(item)}</ul>
          </div>
        ))}
      </nav>
      <div className="px-3 pb-2">
        <ul>{item(SETTINGS_VIEW)}</ul>
      </div>
      <div className="num flex items-center justify-between border-t border-sidebar-border px-4 py-2.5 text-[11px] text-muted-foreground">
        <span>Vornix {version}</span>
        <span data-testid="build-arch">{arch}</span>
      </div>
    </aside>
  );
}
