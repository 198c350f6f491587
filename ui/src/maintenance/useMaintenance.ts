// The Maintenance view's state: one status per administrator action and the pending
// confirmation.
import { useState } from "react";
import { useMounted } from "../shell/useMounted";
import { ACTION_COMMANDS } from "./api";
import { IDLE, RUNNING, failedState, succeededState } from "./actions";
import type { ActionId, ActionState } from "./types";

const START: Record<ActionId, ActionState> = { ram: IDLE, dns: IDLE, spotlight: IDLE, fonts: IDLE, menu: IDLE };

export function useMaintenance() {
  const mounted = useMounted();
  const [states, setStates] = useState<Record<ActionId, ActionState>>(START);
  const [confirming, setConfirming] = useState<ActionId | null>(null);

  const put = (id: ActionId, s: ActionState) => setStates((all) => ({ ...all, [id]: s }));

  const run = async (id: ActionId) => {
    setConfirming(null);
    put(id, RUNNING);
    try {
      // The back end's own success text is not shown: the card has its own (and one for a
      // machine with no DNS cache to flush).
      const answer = await ACTION_COMMANDS[id]();
      if (mounted.current) put(id, succeededState(answer));
    } catch (e) {
      if (mounted.current) put(id, failedState(e));
    }
  };

  return { states, confirming, setConfirming, run };
}
