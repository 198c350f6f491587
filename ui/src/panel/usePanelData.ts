// What the panel shows and how it stays fresh: figures at start, every 2 s while the panel is
// shown (nothing at all while it is hidden) and whenever it gains focus; the cached disk
// breakdown at start and on focus, a new measurement at most once a minute, and every breakdown
// the back end announces.
import { useCallback, useEffect, useRef, useState } from "react";
import { listen, unlisten, type UnlistenFn } from "../shell/bridge";
import { getSystemStats, getTrashSize } from "../shell/commands";
import type { SystemStats } from "../shell/types";
import { usePoll } from "../shell/usePoll";
import { getDiskBreakdown, refreshDiskBreakdown } from "./api";
import { BREAKDOWN_REFRESH_MS, makeThrottle } from "./throttle";
import type { DiskBreakdown } from "./types";

export const STATS_POLL_MS = 2000;

export interface PanelData {
  stats: SystemStats | null;
  breakdown: DiskBreakdown | null;
  trashBytes: number | null;
  /** The figures and the Trash size again (after an action). */
  refreshStats: () => Promise<void>;
}

export function usePanelData(): PanelData {
  const [stats, setStats] = useState<SystemStats | null>(null);
  const [breakdown, setBreakdown] = useState<DiskBreakdown | null>(null);
  const [trashBytes, setTrashBytes] = useState<number | null>(null);
  const live = useRef(true);
  const mayRefresh = useRef(makeThrottle(BREAKDOWN_REFRESH_MS));

  // Every failure keeps the last values.
  const refreshStats = useCallback(async () => {
    try {
      const s = await getSystemStats();
      if (live.current) setStats(s);
    } catch {
      /* keep the last figures */
    }
    try {
      const t = await getTrashSize();
      if (live.current) setTrashBytes(t);
    } catch {
      /* keep the last size */
    }
  }, []);

  usePoll(refreshStats, STATS_POLL_MS, () => undefined);

  useEffect(() => {
    live.current = true;
    const loadBreakdown = () =>
      getDiskBreakdown().then(
        (b) => live.current && setBreakdown(b),
        () => undefined,
      );
    const requestMeasurement = () => {
      if (!mayRefresh.current()) return;
      refreshDiskBreakdown().then(
        (b) => live.current && setBreakdown(b),
        () => undefined,
      );
    };
    const onFocus = () => {
      void refreshStats();
      void loadBreakdown();
      requestMeasurement();
    };
    // The figures at start come from the poll.
    void loadBreakdown();
    requestMeasurement();
    window.addEventListener("focus", onFocus);
    let stop: UnlistenFn | null = null;
    listen<DiskBreakdown>("disk-breakdown://updated", (b) => {
      if (live.current && b && typeof b === "object") setBreakdown(b);
    }).then((u) => {
      if (live.current) stop = u;
      else u();
    });
    return () => {
      live.current = false;
      window.removeEventListener("focus", onFocus);
      unlisten(stop);
    };
  }, [refreshStats]);

  return { stats, breakdown, trashBytes, refreshStats };
}
