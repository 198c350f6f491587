import { Trash2 } from "lucide-react";
import { ConfirmDialog } from "../shell/components/ConfirmDialog";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { UninstallPlan } from "./leftovers";
import { uninstallerLinuxText, uninstallerText } from "./UninstallerView.text";

type Props = { open: boolean; onOpenChange: (open: boolean) => void; name: string; plan: UninstallPlan; onConfirm: () => void };

export function UninstallConfirmDialog({ open, onOpenChange, name, plan, onConfirm }: Props) {
  const t = useText(uninstallerText, uninstallerLinuxText);
  const size = formatBytes(plan.totalBytes);
  return (
    <ConfirmDialog
      open={open}
      onOpenChange={onOpenChange}
      icon={<Trash2 size={18} aria-hidden />}
      title={t.confirmTitle}
      description={
        <>
          <p>
            <span className="font-mono text-foreground">{size}</span> {t.willBeMoved}{" "}
            <strong className="text-foreground">{name}</strong>
            {plan.leftoverCount > 0 ? t.andLeftovers(plan.leftoverCount) : ""} {t.itemsCount(plan.itemCount)}.
          </p>
          <p>
            {t.nothingDeleted} <strong className="text-foreground">{t.restorable}</strong>.
          </p>
        </>
      }
      cancelLabel={t.cancel}
      actionLabel={t.moveLabel(size)}
      onAction={onConfirm}
    />
  );
}
