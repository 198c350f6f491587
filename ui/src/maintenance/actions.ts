// The maintenance actions of each profile: their order and what their outcome means for the card.
import { errorText } from "../shell/describeError";
import { onPlatform, type Platform } from "../shell/platform";
import type { ActionId, ActionState } from "./types";

/** macOS runs three administrator scripts; Linux adds the font cache and the applications menu. */
export function actionIds(platform?: Platform): readonly ActionId[] {
  return onPlatform({ macos: ["ram", "dns", "spotlight"], linux: ["ram", "dns", "spotlight", "fonts", "menu"] }, platform);
}

/** Whether the system asks for an administrator password: every macOS action, only freeing memory on Linux. */
export function needsAdmin(id: ActionId, platform?: Platform): boolean {
  return onPlatform({ macos: true, linux: id === "ram" }, platform);
}

/** The Linux back end's answer when there is no local DNS cache: a success, worded by the card. */
export const NO_DNS_CACHE = "No local DNS cache to flush.";

/** The back end's answer when the administrator prompt was cancelled; nothing else counts as that. */
export const CANCELLED = "Action annulée.";

export const IDLE: ActionState = { status: "idle", message: "" };
export const RUNNING: ActionState = { status: "running", message: "" };
export const SUCCEEDED: ActionState = { status: "success", message: "" };

export function succeededState(answer: unknown): ActionState {
  return answer === NO_DNS_CACHE ? { status: "success", message: NO_DNS_CACHE } : SUCCEEDED;
}

export function failedState(e: unknown): ActionState {
  const message = errorText(e);
  return message === CANCELLED ? { status: "cancelled", message } : { status: "error", message };
}

/** Idle and running cards show no status box; the others keep theirs until the next run. */
export function showsStatusBox(s: ActionState): boolean {
  return s.status !== "idle" && s.status !== "running";
}
