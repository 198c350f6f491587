import { FolderOpen } from "lucide-react";
import { memo } from "react";
import { Checkbox } from "../shell/components/Checkbox";
import { formatBytes, formatDate } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import { pathRef } from "../shell/pathRef";
import { duplicatesText, duplicatesLinuxText } from "./DuplicatesView.text";
import { rowFolder } from "./progress";
import type { DupFile } from "./types";

type Props = {
  file: DupFile;
  sizeBytes: number;
  keep: boolean;
  checked: boolean;
  disabled: boolean;
  onToggle: (path: string) => void;
  onReveal: (path: string) => void;
};

/** One copy: the keep copy with its badge and no box, any other with a box to tick. */
export const CopyRow = memo(function CopyRow({ file, sizeBytes, keep, checked, disabled, onToggle, onReveal }: Props) {
  const t = useText(duplicatesText, duplicatesLinuxText);
  const folder = rowFolder(file.path, file.name);
  const date = file.modifiedSecs === null ? t.dateUnknown : formatDate(file.modifiedSecs);
  const body = (
    <>
      <span className="flex w-[18px] shrink-0 justify-center">
        {keep ? null : (
          <Checkbox
            checked={checked}
            disabled={disabled}
            label={t.selectCopy(file.name, folder)}
            onChange={() => onToggle(pathRef(file))}
          />
        )}
      </span>
      <span className="min-w-0 flex-1">
        <span className="flex min-w-0 items-center gap-2">
          <span className="truncate text-sm font-medium">{file.name}</span>
          {keep ? (
            <span className="shrink-0 rounded-full bg-primary px-2 py-px text-[10.5px] font-semibold text-primary-foreground">
              {t.keepBadge}
            </span>
          ) : null}
        </span>
        <span className="num block truncate text-[11.5px] text-muted-foreground" title={file.path}>
          {folder} · {date}
        </span>
      </span>
      <button
        type="button"
        aria-label={t.revealInFinder}
        title={t.revealInFinder}
        onClick={(e) => {
          e.preventDefault();
          onReveal(pathRef(file));
        }}
        className="no-drag shrink-0 rounded-md p-1.5 text-muted-foreground opacity-0 outline-none group-hover/row:opacity-100 hover:bg-accent hover:text-foreground focus-visible:opacity-100 focus-visible:ring-2 focus-visible:ring-ring"
      >
        <FolderOpen size={15} aria-hidden />
      </button>
      <span className="num w-[72px] shrink-0 text-right text-[12.5px]">{formatBytes(sizeBytes)}</span>
    </>
  );
  const row = "group/row flex h-[52px] items-center gap-3 px-4";
  return keep ? (
    <div className={row} data-path={file.path} data-keep="">
      {body}
    </div>
  ) : (
    <label className={`${row} cursor-pointer hover:bg-accent/50`} data-path={file.path}>
      {body}
    </label>
  );
});
