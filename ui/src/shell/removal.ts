// A removal's life cycle as state: busy while it runs, the error notice of what failed, and
// whether the notice's Undo action is offered for what was just moved. The success notice is
// timed and lives beside it (`useTimedNotice`); `useRemoval` runs the whole cycle.

export interface RemovalState {
  busy: boolean;
  /** The latest removal moved something that the Undo action can put back. */
  undoable: boolean;
  errorNotice: string | null;
}

export const NO_REMOVAL: RemovalState = { busy: false, undoable: false, errorNotice: null };

export type RemovalAction =
  | { type: "opStarted" }
  | { type: "opMoved"; count: number }
  | { type: "opFailed"; notice: string }
  | { type: "opEnded" }
  | { type: "undoEnded" }
  | { type: "dismissError" };

/** Works on any view state that holds a removal's fields, so a view's own reducer can hand these actions on. */
export function removalReducer<S extends RemovalState>(s: S, a: RemovalAction): S {
  switch (a.type) {
    case "opStarted":
      // A new removal ends what the last one offered: its error and its Undo.
      return { ...s, busy: true, errorNotice: null, undoable: false };
    case "opMoved":
      // Nothing moved, nothing to put back.
      return { ...s, undoable: a.count > 0 };
    case "opFailed":
      return { ...s, errorNotice: a.notice };
    case "opEnded":
      return { ...s, busy: false };
    case "undoEnded":
      return { ...s, undoable: false };
    case "dismissError":
      return { ...s, errorNotice: null };
  }
}
