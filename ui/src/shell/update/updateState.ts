// The update banner's states and how the download's channel messages move them.

export type UpdateState =
  | { kind: "idle" }
  | { kind: "checking" }
  | { kind: "uptodate" }
  | { kind: "downloading"; version: string; expected: number; received: number; percent: number }
  | { kind: "ready"; version: string }
  | { kind: "error"; message: string };

/** One message of the download's progress channel, as the shell sends it. */
export type DownloadEvent =
  | { event: "Started"; data?: { contentLength?: number | null } }
  | { event: "Progress"; data: { chunkLength: number } }
  | { event: "Finished" };

export function downloading(version: string): UpdateState {
  return { kind: "downloading", version, expected: 0, received: 0, percent: 0 };
}

/** Percentage of an expected length, capped at 100; 0 while the length is unknown. */
export function percentOf(received: number, expected: number): number {
  if (!(expected > 0)) return 0;
  return Math.min(100, Math.round((received / expected) * 100));
}

export function onDownloadEvent(state: UpdateState, e: DownloadEvent): UpdateState {
  if (state.kind !== "downloading") return state;
  switch (e.event) {
    case "Started": {
      const expected = e.data?.contentLength ?? 0;
      return { ...state, expected, percent: percentOf(state.received, expected) };
    }
    case "Progress": {
      const received = state.received + (Number.isFinite(e.data.chunkLength) ? e.data.chunkLength : 0);
      return { ...state, received, percent: percentOf(received, state.expected) };
    }
    case "Finished":
      return { kind: "ready", version: state.version };
    default:
      return state;
  }
}

/** Only these states show the banner. */
export function bannerVisible(state: UpdateState): boolean {
  return state.kind === "checking" || state.kind === "downloading" || state.kind === "ready";
}
