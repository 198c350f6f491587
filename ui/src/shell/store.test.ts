import { describe, expect, it, vi } from "vitest";
import { createStore, partReader, sameFields } from "./store";

describe("store parts", () => {
  it("computes a part once per value and keeps its object while the part is equal", () => {
    const store = createStore({ cpu: 10, mem: 50 });
    const select = vi.fn((s: { cpu: number; mem: number }) => ({ mem: s.mem }));
    const read = partReader(store, select, sameFields);
    const first = read();
    expect(read()).toBe(first);
    expect(select).toHaveBeenCalledTimes(1);

    store.set({ cpu: 20, mem: 50 }); // only another part changed
    expect(read()).toBe(first);
    store.set({ cpu: 20, mem: 60 });
    expect(read()).toEqual({ mem: 60 });
    expect(read()).not.toBe(first);
  });

  it("tells listeners of a new value only, and not after they left", () => {
    const value = { n: 1 };
    const store = createStore(value);
    const heard = vi.fn();
    const leave = store.subscribe(heard);
    store.set(value);
    expect(heard).not.toHaveBeenCalled();
    store.set({ n: 2 });
    expect(heard).toHaveBeenCalledTimes(1);
    leave();
    store.set({ n: 3 });
    expect(heard).toHaveBeenCalledTimes(1);
  });

  it.each([
    [{ a: 1, b: "x" }, { a: 1, b: "x" }, true],
    [{ a: 1, b: "x" }, { a: 1, b: "y" }, false],
    [{ a: 1 }, { a: 1, b: undefined }, false],
    [{ a: NaN }, { a: NaN }, true],
  ])("%j and %j are the same fields: %s", (a, b, same) => {
    expect(sameFields<object>(a, b)).toBe(same);
  });
});
