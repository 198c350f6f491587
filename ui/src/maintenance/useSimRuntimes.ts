// The simulator runtimes section's state: the list (unknown until it arrives; a failure counts
// as empty), the ticked runtimes and the removal.
import { useMemo, useState } from "react";
import { errorText } from "../shell/describeError";
import { useText } from "../shell/LocaleProvider";
import { useListing } from "../shell/useListing";
import { useMounted } from "../shell/useMounted";
import { deleteSimRuntimes, listSimRuntimes } from "./api";
import { canTick, selectedBytes, selectedIds, toggledId } from "./runtimes";
import { simRuntimesLinuxText, simRuntimesText } from "./SimRuntimesSection.text";
import type { SimRuntime } from "./types";

/** A failure reads as no runtimes, which hides the section. */
async function fetchRuntimes(): Promise<SimRuntime[] | null> {
  try {
    const list = await listSimRuntimes();
    return Array.isArray(list) ? list : [];
  } catch {
    return [];
  }
}

export function useSimRuntimes() {
  const t = useText(simRuntimesText, simRuntimesLinuxText);
  const mounted = useMounted();
  // Listed at mount and after every removal.
  const { value: runtimes, reload } = useListing(fetchRuntimes, null);
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [confirming, setConfirming] = useState(false);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState("");
  const [success, setSuccess] = useState("");

  const bytes = useMemo(() => selectedBytes(runtimes ?? [], selected), [runtimes, selected]);
  const ids = useMemo(() => selectedIds(runtimes ?? [], selected), [runtimes, selected]);

  const toggle = (rt: SimRuntime) => {
    if (!canTick(rt, busy)) return;
    setSelected((s) => toggledId(s, rt.identifier));
  };

  const remove = async () => {
    setConfirming(false);
    setBusy(true);
    setError("");
    setSuccess("");
    try {
      const removed = await deleteSimRuntimes(ids);
      if (!mounted.current) return;
      setSuccess(t.removed(removed.length));
      setSelected(new Set());
      reload();
    } catch (e) {
      if (mounted.current) setError(errorText(e));
    } finally {
      if (mounted.current) setBusy(false);
    }
  };

  return { runtimes, selected, toggle, bytes, count: ids.length, confirming, setConfirming, busy, error, success, remove };
}
