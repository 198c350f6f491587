import { ChevronRight, House } from "lucide-react";
import { Fragment } from "react";
import { useText } from "../shell/LocaleProvider";
import { pathRef } from "../shell/pathRef";
import { spaceLensText, spaceLensLinuxText } from "./SpaceLensView.text";
import type { LensNode } from "./types";

/** One button per folder from the home folder down; the last is where the map is, disabled. */
export function Breadcrumb({ stack, onGo }: { stack: readonly LensNode[]; onGo: (index: number) => void }) {
  const t = useText(spaceLensText, spaceLensLinuxText);
  return (
    <nav aria-label={t.breadcrumbLabel} className="flex min-w-0 flex-wrap items-center gap-0.5 text-[13px]">
      {stack.map((node, i) => {
        const last = i === stack.length - 1;
        return (
          <Fragment key={pathRef(node)}>
            {i > 0 ? <ChevronRight size={14} aria-hidden className="shrink-0 text-muted-foreground" /> : null}
            <button
              type="button"
              disabled={last}
              aria-current={last ? "location" : undefined}
              onClick={() => onGo(i)}
              className="no-drag inline-flex max-w-[220px] items-center gap-1.5 rounded-md px-1.5 py-1 outline-none hover:bg-accent focus-visible:ring-2 focus-visible:ring-ring disabled:font-semibold disabled:hover:bg-transparent"
            >
              {i === 0 ? <House size={14} aria-hidden className="shrink-0" /> : null}
              <span className="truncate">{i === 0 ? t.homeFolder : node.name}</span>
            </button>
          </Fragment>
        );
      })}
    </nav>
  );
}
