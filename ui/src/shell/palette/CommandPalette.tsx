// Jump to any view by typing part of its name: a combobox over a listbox of the eleven views.
import { Search } from "lucide-react";
import { useEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import { cn } from "../cn";
import { Dialog } from "../components/Dialog";
import { useText } from "../LocaleProvider";
import { SETTINGS_VIEW, SIDEBAR_VIEWS, type ViewDef, type ViewGroup, type ViewId } from "../views";
import { viewsText } from "../views.text";
import { paletteText } from "./CommandPalette.text";
import { rankEntries, stepHighlight } from "./score";

export const LIST_ID = "kelta-cmd-list";
export const optionId = (i: number) => `kelta-cmd-opt-${i}`;

/** The sidebar's entries in order, then Settings under System. */
const ENTRIES: readonly ViewDef[] = [...SIDEBAR_VIEWS, SETTINGS_VIEW];

type Props = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  current: ViewId;
  onChoose: (id: ViewId) => void;
};

export function CommandPalette({ open, onOpenChange, current, onChoose }: Props) {
  const t = useText(paletteText);
  // The body lives only while the dialog is open, so every opening starts afresh.
  return (
    <Dialog
      open={open}
      onOpenChange={onOpenChange}
      title={t.commandTitle}
      titleHidden
      frameClassName="top-[12%] w-[min(560px,calc(100vw-2rem))] overflow-hidden"
      data-testid="command-palette"
    >
      <PaletteBody current={current} onChoose={onChoose} />
    </Dialog>
  );
}

function PaletteBody({ current, onChoose }: Pick<Props, "current" | "onChoose">) {
  const t = useText(paletteText);
  const labels = useText(viewsText);
  const [query, setQuery] = useState("");
  const [active, setActive] = useState(0);
  const listRef = useRef<HTMLDivElement>(null);

  const shown = useMemo(() => rankEntries(ENTRIES, query, (e) => labels[e.id]), [query, labels]);
  const grouped = query.trim() === "";

  useEffect(() => {
    listRef.current?.querySelector(`#${optionId(active)}`)?.scrollIntoView({ block: "nearest" });
  }, [active, shown]);

  const choose = (i: number) => {
    const e = shown[i];
    if (!e) return;
    onChoose(e.id);
  };

  const onKeyDown = (e: KeyboardEvent<HTMLInputElement>) => {
    const n = shown.length;
    switch (e.key) {
      case "ArrowDown":
        setActive(stepHighlight(active, n, 1));
        break;
      case "ArrowUp":
        setActive(stepHighlight(active, n, -1));
        break;
      case "Home":
        setActive(0);
        break;
      case "End":
        setActive(Math.max(0, n - 1));
        break;
      case "Enter":
        choose(active);
        break;
      default:
        return;
    }
    e.preventDefault();
  };

  const option = (v: ViewDef, i: number) => {
    const Icon = v.icon;
    const highlighted = i === active;
    return (
      <div
        key={v.id}
        id={optionId(i)}
        role="option"
        aria-selected={highlighted}
        data-view={v.id}
        onMouseMove={() => highlighted || setActive(i)}
        onClick={() => choose(i)}
        className={cn(
          "flex h-9 cursor-pointer items-center gap-2.5 rounded-md px-2.5 text-[13px]",
          highlighted ? "bg-accent text-foreground" : "text-foreground/90",
        )}
      >
        <Icon size={15} aria-hidden className={highlighted ? "text-primary" : "text-muted-foreground"} />
        <span className="flex-1 truncate">{labels[v.id]}</span>
        {v.id === current ? (
          <span className="text-primary" aria-label={t.current}>
            •
          </span>
        ) : null}
      </div>
    );
  };

  const groups: ViewGroup[] = ["tools", "system"];
  return (
    <>
      <div className="flex items-center gap-2.5 border-b border-border px-4">
        <Search size={16} aria-hidden className="shrink-0 text-muted-foreground" />
        <input
          autoFocus
          value={query}
          onChange={(e) => {
            setQuery(e.target.value);
            setActive(0);
          }}
          onKeyDown={onKeyDown}
          placeholder={t.jumpTo}
          aria-label={t.jumpTo}
          role="combobox"
          aria-expanded
          aria-controls={LIST_ID}
          aria-autocomplete="list"
          aria-activedescendant={shown.length > 0 ? optionId(active) : undefined}
          autoComplete="off"
          spellCheck={false}
          className="h-12 min-w-0 flex-1 bg-transparent text-[14px] text-foreground outline-none placeholder:text-muted-foreground"
        />
      </div>
      <div
        ref={listRef}
        id={LIST_ID}
        role="listbox"
        aria-label={t.commandTitle}
        className="max-h-[min(56vh,360px)] overflow-y-auto p-2"
      >
        {shown.length === 0 ? null : grouped ? (
          groups.map((g) => {
            const members = shown.map((v, i) => [v, i] as const).filter(([v]) => v.group === g);
            return (
              <div key={g} role="group" aria-labelledby={`kelta-cmd-group-${g}`}>
                <div id={`kelta-cmd-group-${g}`} role="presentation" className="eyebrow px-2.5 pt-2 pb-1">
                  {labels[g]}
                </div>
                {members.map(([v, i]) => option(v, i))}
              </div>
            );
          })
        ) : (
          shown.map(option)
        )}
      </div>
      {shown.length === 0 ? (
        <p className="px-2.5 pt-2 pb-8 text-center text-[13px] text-muted-foreground" data-testid="palette-no-matches">
          {t.noMatches}
        </p>
      ) : null}
      <div className="flex items-center gap-1.5 border-t border-border px-4 py-2 text-[11px] text-muted-foreground">
        <Kbd>↑</Kbd>
        <Kbd>↓</Kbd>
        <Kbd>↵</Kbd>
        <span className="flex-1" />
        <Kbd>esc</Kbd>
      </div>
    </>
  );
}

function Kbd({ children }: { children: string }) {
  return <kbd className="num rounded border border-border bg-muted px-1.5 py-0.5 text-[10.5px]">{children}</kbd>;
}
