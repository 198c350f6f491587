// The commands only Tweaks calls. Failures reach the view as the back end worded them.
import { invoke } from "../shell/bridge";
import type { TweakState } from "./types";

export const listTweaks = () => invoke<TweakState[]>("list_tweaks");
/** Answers the tweak's state as the system reports it after the change. */
export const setTweak = (id: string, enabled: boolean) => invoke<TweakState>("set_tweak", { id, enabled });
