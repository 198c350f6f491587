import type { LucideIcon } from "lucide-react";
import { ConfirmDialog } from "../shell/components/ConfirmDialog";
import { useText } from "../shell/LocaleProvider";
import { needsAdmin } from "./actions";
import { maintenanceLinuxText, maintenanceText } from "./MaintenanceView.text";
import type { ActionId } from "./types";

type Props = { id: ActionId | null; icon: LucideIcon | null; onClose: () => void; onRun: (id: ActionId) => void };

export function ActionConfirmDialog({ id, icon: Icon, onClose, onRun }: Props) {
  const t = useText(maintenanceText, maintenanceLinuxText);
  const a = id ? t.actions[id] : null;
  return (
    <ConfirmDialog
      open={id !== null}
      onOpenChange={(open) => {
        if (!open) onClose();
      }}
      icon={Icon ? <Icon size={18} aria-hidden /> : null}
      title={a ? t.confirmTitle(a.title) : ""}
      description={
        <>
          <p>{a ? t.confirmIntro(a.confirmVerb) : ""}</p>
          {id && needsAdmin(id) ? <p>{t.confirmPassword}</p> : null}
        </>
      }
      cancelLabel={t.cancel}
      actionLabel={t.run}
      onAction={() => {
        if (id) onRun(id);
      }}
    />
  );
}
