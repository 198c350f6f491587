// Loading the switches and flipping one: the wanted state shows at once, then the state the
// system reports after the change; a failure puts the switch back and keeps the text for the row.
import { useCallback, useEffect, useState } from "react";
import { useMounted } from "../shell/useMounted";
import { listTweaks, setTweak } from "./api";
import { replaceState, showWanted } from "./groups";
import type { TweakState } from "./types";

function withoutKey(errs: Readonly<Record<string, string>>, id: string): Record<string, string> {
  const next = { ...errs };
  delete next[id];
  return next;
}

export type TweaksStatus = "loading" | "ready" | "error";

export function useTweaks() {
  const mounted = useMounted();
  const [status, setStatus] = useState<TweaksStatus>("loading");
  const [states, setStates] = useState<TweakState[]>([]);
  const [loadError, setLoadError] = useState("");
  const [busy, setBusy] = useState<ReadonlySet<string>>(new Set());
  const [errors, setErrors] = useState<Readonly<Record<string, string>>>({});

  const load = useCallback(async () => {
    setStatus("loading");
    try {
      const list = await listTweaks();
      if (!mounted.current) return;
      setStates(Array.isArray(list) ? list : []);
      setStatus("ready");
    } catch (e) {
      if (!mounted.current) return;
      setLoadError(String(e));
      setStatus("error");
    }
  }, [mounted]);

  useEffect(() => {
    void load();
  }, [load]);

  const toggle = useCallback(
    async (tweak: TweakState) => {
      const wanted = !tweak.enabled;
      setErrors((errs) => withoutKey(errs, tweak.id));
      setBusy((b) => new Set(b).add(tweak.id));
      setStates((s) => showWanted(s, tweak.id, wanted));
      try {
        const next = await setTweak(tweak.id, wanted);
        if (!mounted.current) return;
        setStates((s) => replaceState(s, next));
      } catch (e) {
        if (!mounted.current) return;
        setStates((s) => showWanted(s, tweak.id, tweak.enabled));
        setErrors((errs) => ({ ...errs, [tweak.id]: String(e) }));
      }
      setBusy((b) => {
        const n = new Set(b);
        n.delete(tweak.id);
        return n;
      });
    },
    [mounted],
  );

  return { status, states, loadError, busy, errors, load, toggle };
}
