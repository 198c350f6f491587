// A plug-in call's progress channel: the page names a channel when it calls, and the shell
// sends that call's messages as "plugin://channel" events carrying the channel's id.
import { listen, type UnlistenFn } from "./bridge";

export const CHANNEL_EVENT = "plugin://channel";

export interface Channel {
  id: string;
  close: () => void;
}

let counter = 0;

/** Opens a channel; resolves once its listener is live, so no message can be missed. */
export async function openChannel<T>(onMessage: (message: T) => void): Promise<Channel> {
  counter += 1;
  const id = `ch-${Date.now().toString(36)}-${counter}`;
  let stop: UnlistenFn | null = await listen<{ id?: unknown; message?: unknown }>(CHANNEL_EVENT, (payload) => {
    if (payload && typeof payload === "object" && payload.id === id) onMessage(payload.message as T);
  });
  return {
    id,
    close: () => {
      stop?.();
      stop = null;
    },
  };
}
