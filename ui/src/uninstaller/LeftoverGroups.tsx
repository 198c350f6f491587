import { Checkbox } from "../shell/components/Checkbox";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { GAME_CONTAINER, groupByContainer } from "./leftovers";
import type { Residue } from "./types";
import { uninstallerLinuxText, uninstallerText } from "./UninstallerView.text";

type Props = { residues: Residue[]; ticks: ReadonlySet<string>; onToggle: (path: string) => void; disabled: boolean };

/** One card per place the leftovers were found in; clicking a row toggles its tick. */
export function LeftoverGroups({ residues, ticks, onToggle, disabled }: Props) {
  const t = useText(uninstallerText, uninstallerLinuxText);
  return (
    <div className="space-y-3">
      {groupByContainer(residues).map((g) => (
        <section key={g.container} className="overflow-hidden rounded-xl border border-border bg-card">
          <header className="flex items-center justify-between border-b border-border px-4 py-2">
            <h3 className="eyebrow">
              {g.container === GAME_CONTAINER ? t.steamGame : (t.containers[g.container] ?? g.container)}
            </h3>
            <span className="font-mono text-xs tabular-nums text-muted-foreground">{formatBytes(g.totalBytes)}</span>
          </header>
          <ul>
            {g.items.map((r) => (
              <li key={r.path} className="border-b border-border last:border-b-0">
                <label
                  className="flex cursor-pointer items-center gap-3 px-4 py-2 hover:bg-accent/50"
                  data-leftover={r.path}
                >
                  <Checkbox
                    checked={ticks.has(r.path)}
                    onChange={() => onToggle(r.path)}
                    disabled={disabled}
                    label={r.name}
                  />
                  <div className="min-w-0 flex-1">
                    <div className="flex items-center gap-2">
                      <span className="truncate text-sm" title={r.name}>
                        {r.name}
                      </span>
                      {r.matchType === "name" ? (
                        <span className="shrink-0 rounded-full border border-border px-2 py-px text-[11px] text-muted-foreground">
                          {t.byName}
                        </span>
                      ) : null}
                    </div>
                    <div className="truncate font-mono text-[11px] text-muted-foreground" title={r.path}>
                      {r.path}
                    </div>
                  </div>
                  <span className="shrink-0 font-mono text-[13px] tabular-nums">{formatBytes(r.sizeBytes)}</span>
                </label>
              </li>
            ))}
          </ul>
        </section>
      ))}
    </div>
  );
}
