// Keyboard focus that never falls to the page's body. Lists mark themselves for it:
//   data-focus-list="name"  the list (with its heading inside, marked data-focus-heading);
//   data-focus-row="key"    one row of it, by a key that outlives a reload of the list;
//   data-focus-key="key"    optionally, a control's key within its row (else its accessible name).
// A place is where a control stood; landing on it picks the same control in the same row, else
// the nearest one that survived (nearestSurvivor), else the list's heading, else the view's title.
import { nearestSurvivor } from "./focusLanding";

export type FocusPlace = {
  list: string;
  /** The row's key, null for a control of the list outside its rows. */
  row: string | null;
  rows: string[];
  control: string | null;
  controls: string[];
};

/** How long a landing waits for its list to come back (a reload after the action). */
const WAIT_MS = 5000;

const CANDIDATES = "button, a[href], input, select, textarea, [tabindex]";

/** Focusable by the keyboard and shown; a busy control (aria-disabled) still counts. */
function usable(el: Element): el is HTMLElement {
  return (
    el instanceof HTMLElement &&
    el.isConnected &&
    el !== document.body &&
    el.tabIndex >= 0 &&
    !el.matches(":disabled") &&
    el.getClientRects().length > 0
  );
}

function controlsOf(row: Element): HTMLElement[] {
  const inside = Array.from(row.querySelectorAll(CANDIDATES)).filter(usable);
  return usable(row) ? [row, ...inside] : inside;
}

function controlKey(el: Element): string {
  return (el as HTMLElement).dataset.focusKey ?? el.getAttribute("aria-label") ?? el.textContent?.trim() ?? "";
}

function rowsOf(list: Element): HTMLElement[] {
  return Array.from(list.querySelectorAll<HTMLElement>("[data-focus-row]"));
}

function listNamed(name: string): HTMLElement | null {
  return document.querySelector<HTMLElement>(`[data-focus-list="${CSS.escape(name)}"]`);
}

/**
 * Gives focus to an element that may not take it by itself (a row, a heading); false when it
 * cannot take it (hidden, as a view is while the next one loads).
 */
function take(el: HTMLElement): boolean {
  if (el.tabIndex < 0 && !el.hasAttribute("tabindex")) el.setAttribute("tabindex", "-1");
  el.focus();
  return document.activeElement === el;
}

/** Where `el` stands in a marked list, or null outside every list. */
export function placeOf(el: Element): FocusPlace | null {
  const list = el.closest<HTMLElement>("[data-focus-list]");
  const name = list?.dataset.focusList;
  if (!list || name === undefined) return null;
  const row = el.closest<HTMLElement>("[data-focus-row]");
  const inList = row !== null && list.contains(row);
  return {
    list: name,
    row: inList ? (row.dataset.focusRow ?? null) : null,
    rows: rowsOf(list).map((r) => r.dataset.focusRow ?? ""),
    control: inList && el !== row ? controlKey(el) : null,
    controls: inList ? controlsOf(row).map(controlKey) : [],
  };
}

/** Focuses what stands at `place` now; false while its list is not there (or still loading). */
export function landAt(place: FocusPlace): boolean {
  const list = listNamed(place.list);
  if (!list || list.getAttribute("aria-busy") === "true") return false;
  const rows = rowsOf(list);
  const rowKey = place.row === null ? null : nearestSurvivor(place.rows, place.row, rows.map((r) => r.dataset.focusRow ?? ""));
  const row = rows.find((r) => r.dataset.focusRow === rowKey);
  if (row) {
    const controls = controlsOf(row);
    // The same row keeps the nearest surviving control; another row offers its first one.
    const key =
      rowKey === place.row && place.control !== null
        ? nearestSurvivor(place.controls, place.control, controls.map(controlKey))
        : null;
    const control = controls.find((c) => controlKey(c) === key) ?? (rowKey === place.row ? null : controls[0]);
    return take(control ?? row);
  }
  const heading = list.querySelector<HTMLElement>("[data-focus-heading]");
  return heading !== null && take(heading);
}

/** The current view's title, the last resort before the body. */
function landOnTitle(): boolean {
  // A view left behind while the next one loads is still there, hidden: it cannot take focus.
  return Array.from(document.querySelectorAll<HTMLElement>("main h1")).some(take);
}

function focusIsLost(): boolean {
  return document.activeElement === null || document.activeElement === document.body;
}

/** Tries `land` now and again as the page changes, until it lands, focus goes elsewhere, or time runs out. */
function landSoon(land: () => boolean): void {
  if (land()) return;
  const watch = new MutationObserver(() => {
    if (!focusIsLost() || land()) stop();
  });
  const timer = window.setTimeout(() => {
    stop();
    if (focusIsLost()) landOnTitle();
  }, WAIT_MS);
  function stop() {
    watch.disconnect();
    window.clearTimeout(timer);
  }
  watch.observe(document.body, { childList: true, subtree: true, attributes: true, attributeFilter: ["aria-busy"] });
}

/**
 * Puts focus back after an overlay or an action: on `opener` while it can take it, else at its
 * `place` (waiting for a list that reloads), else on the view's title.
 */
export function giveFocusBack(opener: Element | null, place: FocusPlace | null): void {
  if (opener && usable(opener)) {
    opener.focus();
    return;
  }
  landSoon(() => (place ? landAt(place) : landOnTitle()));
}

/**
 * Watches the page for the focused control going away (a removed row, a button its row no
 * longer shows) and lands focus at the place it had. Returns the function that stops watching.
 */
export function rescueLostFocus(): () => void {
  let last: Element | null = null;
  let place: FocusPlace | null = null;
  const onFocusIn = (e: FocusEvent) => {
    last = e.target instanceof Element ? e.target : null;
    place = last ? placeOf(last) : null;
  };
  // Focus the user moved away (a click on the page's background) is no longer ours to rescue.
  const onFocusOut = (e: FocusEvent) => {
    const left = e.target;
    queueMicrotask(() => {
      if (last === left && left instanceof Element && left.isConnected) {
        last = null;
        place = null;
      }
    });
  };
  const watch = new MutationObserver(() => {
    if (!last || last.isConnected || !place) return;
    const at = place;
    last = null;
    place = null;
    if (focusIsLost()) landSoon(() => landAt(at));
  });
  document.addEventListener("focusin", onFocusIn);
  document.addEventListener("focusout", onFocusOut);
  watch.observe(document.body, { childList: true, subtree: true });
  return () => {
    document.removeEventListener("focusin", onFocusIn);
    document.removeEventListener("focusout", onFocusOut);
    watch.disconnect();
  };
}
