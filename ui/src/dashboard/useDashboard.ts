// The Overview's data: statistics polled every 2 s with the CPU history, the reclaimed totals and
// the Trash size read once, and the three quick actions. Late answers after leaving are dropped.
// The statistics live in a store, not in the view's state: each part of the page reads its own
// share of them, so a refresh renders only the parts whose figures changed.
import { useCallback, useEffect, useState } from "react";
import { emptyTrash, flushDns, getCleanedStats, getSystemStats, getTrashSize } from "../shell/commands";
import { errorText } from "../shell/describeError";
import { createStore } from "../shell/store";
import type { CleanedStats } from "../shell/types";
import { useMounted } from "../shell/useMounted";
import { usePoll } from "../shell/usePoll";
import { reclaimMemory } from "./api";
import { nextLive, NO_LIVE } from "./dashboard";
import { useActionStatus } from "./useActionStatus";

export const POLL_MS = 2000;
/** The back end's answer when the administrator prompt was cancelled. */
const CANCELLED = "Action annulée.";

export function useDashboard() {
  const mounted = useMounted();
  const [live] = useState(() => createStore(NO_LIVE));
  const [cleaned, setCleaned] = useState<CleanedStats | null>(null);
  const [trashSize, setTrashSize] = useState(0);
  const [freedBytes, setFreedBytes] = useState(0);
  const [confirmOpen, setConfirmOpen] = useState(false);
  const [trashStatus, setTrashStatus] = useActionStatus();
  const [ramStatus, setRamStatus] = useActionStatus();
  const [dnsStatus, setDnsStatus] = useActionStatus();

  usePoll(getSystemStats, POLL_MS, (o) => live.set(nextLive(live.get(), o)));

  useEffect(() => {
    getCleanedStats().then(
      (c) => mounted.current && setCleaned(c),
      () => undefined,
    );
    getTrashSize().then(
      (n) => mounted.current && setTrashSize(typeof n === "number" ? n : 0),
      () => undefined,
    );
  }, [mounted]);

  const confirmEmpty = useCallback(async () => {
    setConfirmOpen(false);
    setTrashStatus("running");
    try {
      await emptyTrash();
      const size = await getTrashSize().catch(() => 0);
      if (!mounted.current) return;
      setTrashSize(size);
      setTrashStatus("success");
    } catch {
      if (mounted.current) setTrashStatus("error");
    }
  }, [mounted, setTrashStatus]);

  const freeRam = useCallback(async () => {
    setRamStatus("running");
    try {
      const freed = await reclaimMemory();
      if (!mounted.current) return;
      setFreedBytes(typeof freed === "number" ? freed : 0);
      setRamStatus("success");
    } catch {
      if (mounted.current) setRamStatus("error");
    }
  }, [mounted, setRamStatus]);

  const flush = useCallback(async () => {
    setDnsStatus("running");
    try {
      await flushDns();
      if (mounted.current) setDnsStatus("success");
    } catch (e) {
      if (mounted.current) setDnsStatus(errorText(e) === CANCELLED ? "cancelled" : "error");
    }
  }, [mounted, setDnsStatus]);

  return {
    live,
    cleaned,
    trashSize,
    freedBytes,
    confirmOpen,
    setConfirmOpen,
    trash: { status: trashStatus, confirm: confirmEmpty },
    ram: { status: ramStatus, run: freeRam },
    dns: { status: dnsStatus, run: flush },
  };
}
