// The three administrator actions: their order and what their outcome means for the card.
import { errorText } from "../shell/describeError";
import type { ActionId, ActionState } from "./types";

export const ACTION_IDS: readonly ActionId[] = ["ram", "dns", "spotlight"];

/** The back end's answer when the administrator prompt was cancelled; nothing else counts as that. */
export const CANCELLED = "Action annulée.";

export const IDLE: ActionState = { status: "idle", message: "" };
export const RUNNING: ActionState = { status: "running", message: "" };
export const SUCCEEDED: ActionState = { status: "success", message: "" };

export function failedState(e: unknown): ActionState {
  const message = errorText(e);
  return message === CANCELLED ? { status: "cancelled", message } : { status: "error", message };
}

/** Idle and running cards show no status box; the others keep theirs until the next run. */
export function showsStatusBox(s: ActionState): boolean {
  return s.status !== "idle" && s.status !== "running";
}
