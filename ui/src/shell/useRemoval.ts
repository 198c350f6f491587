// One removal life cycle for every view that moves things to the Trash: busy while it runs, the
// success notice with Undo when anything moved, the error notice when it failed, and the Undo
// action's outcome told in place of the notice it was offered in.
import { useCallback, useMemo, useReducer, type Dispatch } from "react";
import type { PutBackOutcome } from "./putBack";
import { NO_REMOVAL, removalReducer, type RemovalAction, type RemovalState } from "./removal";
import { useMounted } from "./useMounted";
import { useTimedNotice } from "./useTimedNotice";

export interface RemovalWords {
  /** The success notice for the paths actually moved. */
  done: (moved: string[]) => string;
  /** The error notice for a failure (the worded error, inside the view's own prefix). */
  failed: (error: unknown) => string;
  /** What the view does with the moved paths while still busy (record them, update its lists). */
  whileBusy?: (moved: string[]) => void | Promise<void>;
}

/**
 * The removal's state and actions; a view whose own reducer holds the removal's fields passes
 * that state and dispatch, any other view gets a reducer of its own.
 */
export function useRemoval(own?: readonly [RemovalState, Dispatch<RemovalAction>]) {
  const mounted = useMounted();
  const local = useReducer(removalReducer<RemovalState>, NO_REMOVAL);
  const [state, dispatch] = own ?? local;
  const [successNotice, showSuccess, holdSuccess] = useTimedNotice();

  /** Moves, then tells the outcome; the moved paths, or null when it failed or the view was left. */
  const remove = useCallback(
    async (move: () => Promise<string[]>, words: RemovalWords): Promise<string[] | null> => {
      dispatch({ type: "opStarted" });
      try {
        const moved = await move();
        if (!mounted.current) return null;
        showSuccess(words.done(moved));
        dispatch({ type: "opMoved", count: moved.length });
        await words.whileBusy?.(moved);
        return moved;
      } catch (e) {
        if (mounted.current) dispatch({ type: "opFailed", notice: words.failed(e) });
        return null;
      } finally {
        if (mounted.current) dispatch({ type: "opEnded" });
      }
    },
    [mounted, dispatch, showSuccess],
  );

  /**
   * The Undo action's outcome replaces the notice it was offered in; an error goes to the error
   * notice unless the view tells it elsewhere.
   */
  const undone = useCallback(
    (outcome: PutBackOutcome, tell?: (message: string) => void) => {
      dispatch({ type: "undoEnded" });
      if (outcome.kind === "success") showSuccess(outcome.message);
      else {
        showSuccess(null);
        if (tell) tell(outcome.message);
        else dispatch({ type: "opFailed", notice: outcome.message });
      }
    },
    [dispatch, showSuccess],
  );

  const actions = useMemo(
    () => ({
      showError: (notice: string) => dispatch({ type: "opFailed", notice }),
      dismissError: () => dispatch({ type: "dismissError" }),
      dismissSuccess: () => showSuccess(null),
      endUndo: () => dispatch({ type: "undoEnded" }),
    }),
    [dispatch, showSuccess],
  );

  return { ...state, successNotice, showSuccess, holdSuccess, remove, undone, ...actions };
}

export type Removal = ReturnType<typeof useRemoval>;
