// The commands only Tweaks calls.
import { invoke } from "../shell/bridge";
import type { TweakState } from "./types";

export const listTweaks = () => invoke<TweakState[]>("list_tweaks");
export const setTweak = (id: string, enabled: boolean) => invoke<TweakState>("set_tweak", { id, enabled });
