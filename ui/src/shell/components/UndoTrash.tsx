import { Undo2 } from "lucide-react";
import { useState } from "react";
import { restoreLastTrashed } from "../commands";
import { errorText } from "../describeError";
import { useText } from "../LocaleProvider";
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
  const mounted = useMounted();
  const [busy, setBusy] = useState(false);
  const undo = async () => {
    setBusy(true);
    try {
      const report = await restoreLastTrashed();
      if (mounted.current) onDone(putBackOutcome(report, t), report);
    } catch (e) {
      if (mounted.current) onDone({ kind: "error", message: t.failed(errorText(e)) }, null);
    } finally {
      if (mounted.current) setBusy(false);
    }
  };
  return (
    <Button variant="outline" size="sm" disabled={busy} aria-busy={busy} onClick={() => void undo()} data-testid="undo-trash">
      <Undo2 size={13} aria-hidden />
      {busy ? t.undoing : t.undo}
    </Button>
  );
}
