import { Compass } from "lucide-react";
import { useLayoutEffect, useRef } from "react";
import { Progress } from "../shell/components/Progress";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { ScanProgress } from "../shell/types";
import { prepareSurface } from "./mapSurface";
import { spaceLensText, spaceLensLinuxText } from "./SpaceLensView.text";

/** Share of the bar after n progress events: it approaches but never reaches the end. */
export function barFraction(events: number): number {
  return Math.min(0.95, 1 - Math.exp(-events / 12));
}

/** The walk sends no progress of its own, so this mostly reads "preparing…" until it ends. */
export function ScanningPane({ last, count }: { last: ScanProgress | null; count: number }) {
  const t = useText(spaceLensText, spaceLensLinuxText);
  // The map will take this place: its drawing surface is made now, empty, rather than when it
  // is first drawn.
  const surfaceHost = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => (surfaceHost.current ? prepareSurface(surfaceHost.current) : undefined), []);
  return (
    <div className="relative flex flex-1 flex-col items-center justify-center px-8 py-10 text-center" data-testid="lens-scanning">
      <div ref={surfaceHost} aria-hidden className="pointer-events-none absolute inset-0 overflow-hidden" />
      <div className="mb-4 flex h-14 w-14 items-center justify-center rounded-full bg-muted text-primary ring-1 ring-border">
        <Compass size={24} aria-hidden className="animate-pulse" />
      </div>
      <h2 className="text-[17px] font-semibold tracking-tight">{t.scanningTitle}</h2>
      {/* The bar fills its box; the box gives it the width of the labels under it. */}
      <div className="mt-5 w-[360px] max-w-full">
        <Progress fraction={barFraction(count)} label={t.scanningTitle} />
      </div>
      <div className="num mt-2.5 flex w-[360px] max-w-full justify-between text-[11px] text-muted-foreground">
        <span className="truncate uppercase">{last?.category ? last.category : t.preparing}</span>
        <span>{last ? formatBytes(last.bytes) : ""}</span>
      </div>
      <p className="mt-4 max-w-[440px] text-sm text-muted-foreground">{t.scanningNote}</p>
    </div>
  );
}
