import { Undo2 } from "lucide-react";
import { useRef, useState } from "react";
import { restoreLastTrashed } from "../commands";
import { errorText } from "../describeError";
import { useLocale, useText } from "../LocaleProvider";
import { putBackOutcome, type PutBackOutcome } from "../putBack";
import type { PutBackReport } from "../types";
import { useMounted } from "../useMounted";
import { Button } from "./Button";
import { undoTrashText } from "./UndoTrash.text";

type Props = {
  /** Called once the latest batch was handled; show `outcome.message` where the removal was announced. */
  onDone: (outcome: PutBackOutcome, report: PutBackReport | null) => void;
};

/** The Undo action of a removal's success notice: puts the latest batch moved to the Trash back. */
export function UndoTrash({ onDone }: Props) {
  const t = useText(undoTrashText);
  const { locale } = useLocale();
  const mounted = useMounted();
  const self = useRef<HTMLButtonElement>(null);
  const [busy, setBusy] = useState(false);
  const finish = (outcome: PutBackOutcome, report: PutBackReport | null) => {
    const button = self.current;
    const focused = button !== null && document.activeElement === button;
    onDone(outcome, report);
    // The button goes once it did its work (the view renders after this): keyboard focus moves to
    // the notice around it, which tells the outcome, rather than falling back to the page's top.
    if (focused) button.closest<HTMLElement>("[data-notice]")?.focus();
  };
  const undo = async () => {
    if (busy) return;
    setBusy(true);
    try {
      const report = await restoreLastTrashed();
      if (mounted.current) finish(putBackOutcome(report, t, locale), report);
    } catch (e) {
      if (mounted.current) finish({ kind: "error", message: t.failed(errorText(e)) }, null);
    } finally {
      if (mounted.current) setBusy(false);
    }
  };
  // Marked busy rather than disabled while it works, so that it keeps the keyboard focus.
  return (
    <Button
      ref={self}
      variant="outline"
      size="sm"
      aria-disabled={busy}
      aria-busy={busy}
      className={busy ? "opacity-45" : undefined}
      onClick={() => void undo()}
      data-testid="undo-trash"
    >
      <Undo2 size={13} aria-hidden />
      {busy ? t.undoing : t.undo}
    </Button>
  );
}
