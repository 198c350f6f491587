// Application icons for the life of the view: each path is asked for once, when its row first
// shows; the answer (an image, or nothing after a failure) is kept and shared by every row.

export type IconAnswer = string | null;

export interface IconCache {
  /** The cached answer, or undefined while none has arrived. */
  peek(path: string): IconAnswer | undefined;
  /** Asks for the icon unless it was asked for before. */
  request(path: string): void;
  /** Called after every answer that arrives. */
  subscribe(listener: () => void): () => void;
}

export function createIconCache(fetchIcon: (path: string) => Promise<IconAnswer>): IconCache {
  const answers = new Map<string, IconAnswer>();
  const asked = new Set<string>();
  const listeners = new Set<() => void>();
  const settle = (path: string, answer: IconAnswer) => {
    answers.set(path, answer);
    for (const l of listeners) l();
  };
  return {
    peek: (path) => answers.get(path),
    request(path) {
      if (asked.has(path)) return;
      asked.add(path);
      fetchIcon(path).then(
        (a) => settle(path, typeof a === "string" && a !== "" ? a : null),
        () => settle(path, null),
      );
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}
