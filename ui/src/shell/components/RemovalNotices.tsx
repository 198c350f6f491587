import type { PutBackOutcome } from "../putBack";
import type { PutBackReport } from "../types";
import type { Removal } from "../useRemoval";
import { Notice } from "./Notice";
import { UndoTrash } from "./UndoTrash";

type Shown = Pick<Removal, "successNotice" | "holdSuccess" | "undoable" | "errorNotice" | "dismissSuccess" | "dismissError">;

type Props = {
  removal: Shown;
  /** The Undo action's outcome, which the view tells in place of the success notice. */
  onUndone: (outcome: PutBackOutcome, report: PutBackReport | null) => void;
  /** Where the view offers them, both notices carry a close button with this label. */
  closeLabel?: string;
};

/** A removal's notices: what moved, with the Undo action while it can be undone, and what failed. */
export function RemovalNotices({ removal: r, onUndone, closeLabel }: Props) {
  const closable = closeLabel !== undefined;
  return (
    <>
      {r.successNotice ? (
        <Notice
          kind="success"
          message={r.successNotice}
          onHold={r.holdSuccess}
          action={r.undoable ? <UndoTrash onDone={onUndone} /> : null}
          onClose={closable ? r.dismissSuccess : undefined}
          closeLabel={closeLabel}
        />
      ) : null}
      {r.errorNotice ? (
        <Notice kind="error" message={r.errorNotice} onClose={closable ? r.dismissError : undefined} closeLabel={closeLabel} />
      ) : null}
    </>
  );
}
