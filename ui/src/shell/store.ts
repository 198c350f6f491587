import { useMemo, useSyncExternalStore } from "react";

// A value held outside React that components read a part of: a change of the value renders only
// the components whose part changed, not the one that owns the store.

export interface Store<S> {
  get: () => S;
  set: (next: S) => void;
  subscribe: (listener: () => void) => () => void;
}

export function createStore<S>(initial: S): Store<S> {
  let value = initial;
  const listeners = new Set<() => void>();
  return {
    get: () => value,
    set(next) {
      if (Object.is(next, value)) return;
      value = next;
      for (const l of [...listeners]) l();
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}

/** Two flat objects with the same keys and the same values (by `Object.is`). */
export function sameFields<T extends object>(a: T, b: T): boolean {
  const ka = Object.keys(a) as (keyof T)[];
  if (ka.length !== Object.keys(b).length) return false;
  return ka.every((k) => Object.is(a[k], b[k]));
}

// Reads the part from the store's current value, computing it once per value and keeping the
// previous object while the part is equal.
export function partReader<S, T>(store: Store<S>, select: (s: S) => T, equal: (a: T, b: T) => boolean) {
  let last: { from: S; part: T } | null = null;
  return () => {
    const from = store.get();
    if (last && last.from === from) return last.part;
    const part = select(from);
    last = { from, part: last && equal(last.part, part) ? last.part : part };
    return last.part;
  };
}

/**
 * The part of a store's value that `select` picks: the component renders again only when
 * `equal` finds the part changed. `select` may change between renders (it may read the current
 * texts, say); the new one applies from that render on.
 */
export function useSelected<S, T>(store: Store<S>, select: (s: S) => T, equal: (a: T, b: T) => boolean = Object.is): T {
  const read = useMemo(() => partReader(store, select, equal), [store, select, equal]);
  return useSyncExternalStore(store.subscribe, read, read);
}
