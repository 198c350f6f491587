import { Folder, FolderPlus, X } from "lucide-react";
import { Button } from "../components/Button";
import { useText } from "../LocaleProvider";
import { invoke } from "../bridge";
import { chipLabel, exclusionStore } from "./exclusions";
import { exclusionListText } from "./ExclusionList.text";
import { useExclusions } from "./useExclusions";

const pickFolder = (title: string) =>
  invoke<string | null>("plugin:dialog|open", { directory: true, multiple: false, title });

/** The folders the duplicate scan skips, as chips, with "Add folder…" through the folder picker. */
export function ExclusionList() {
  const t = useText(exclusionListText);
  const list = useExclusions();
  const add = async () => {
    try {
      const picked = await pickFolder(t.add);
      if (typeof picked === "string") exclusionStore.add(picked);
    } catch {
      // No picker here: nothing changes.
    }
  };
  return (
    <div className="flex flex-wrap items-center gap-2" data-testid="exclusion-list">
      {list.length === 0 ? <span className="text-[12.5px] text-muted-foreground">{t.empty}</span> : null}
      {list.map((path) => {
        const label = chipLabel(path);
        return (
          <span
            key={path}
            title={path}
            data-exclusion={path}
            className="inline-flex max-w-[260px] items-center gap-1.5 rounded-full border border-border bg-secondary py-1 pr-1 pl-2.5 text-[12.5px]"
          >
            <Folder size={13} aria-hidden className="shrink-0 text-muted-foreground" />
            <span className="truncate">{label}</span>
            <button
              type="button"
              aria-label={t.removeNamed(label)}
              title={t.remove}
              onClick={() => exclusionStore.remove(path)}
              className="no-drag rounded-full p-0.5 text-muted-foreground outline-none hover:bg-accent hover:text-foreground focus-visible:ring-2 focus-visible:ring-ring"
            >
              <X size={12} aria-hidden />
            </button>
          </span>
        );
      })}
      <Button variant="outline" size="sm" onClick={() => void add()}>
        <FolderPlus size={14} aria-hidden />
        {t.add}
      </Button>
    </div>
  );
}
