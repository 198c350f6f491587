// Loading the switches and flipping one: the wanted state shows at once, then the state the
// system reports after the change; a failure puts the switch back and keeps the text for the row.
import { useCallback, useState } from "react";
import { useListing } from "../shell/useListing";
import { useMounted } from "../shell/useMounted";
import { listTweaks, setTweak } from "./api";
import { replaceState, showWanted } from "./groups";
import type { TweakState } from "./types";

function withoutKey(errs: Readonly<Record<string, string>>, id: string): Record<string, string> {
  const next = { ...errs };
  delete next[id];
  return next;
}

async function fetchTweaks(): Promise<TweakState[]> {
  const list = await listTweaks();
  return Array.isArray(list) ? list : [];
}

const NO_TWEAKS: TweakState[] = [];

export function useTweaks() {
  const mounted = useMounted();
  // Listed at mount and again for every "Try again".
  const listing = useListing(fetchTweaks, NO_TWEAKS);
  const { set: setStates } = listing;
  const [busy, setBusy] = useState<ReadonlySet<string>>(new Set());
  const [errors, setErrors] = useState<Readonly<Record<string, string>>>({});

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
    [mounted, setStates],
  );

  return { status: listing.status, states: listing.value, loadError: listing.error, busy, errors, load: listing.reload, toggle };
}
