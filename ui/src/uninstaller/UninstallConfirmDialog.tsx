import { Trash2 } from "lucide-react";
import { ConfirmDialog } from "../shell/components/ConfirmDialog";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { UninstallPlan } from "./leftovers";
import { isPackageManaged, removalTool } from "./removal";
import type { AppEntry } from "./types";
import { uninstallerLinuxText, uninstallerText } from "./UninstallerView.text";

type Props = { open: boolean; onOpenChange: (open: boolean) => void; app: AppEntry; plan: UninstallPlan; onConfirm: () => void };

export function UninstallConfirmDialog({ open, onOpenChange, app, plan, onConfirm }: Props) {
  const t = useText(uninstallerText, uninstallerLinuxText);
  const name = app.name;
  const size = formatBytes(plan.totalBytes);
  // A package system removes the program itself; only the leftovers go to the Trash.
  if (isPackageManaged(app) && app.kind) {
    const tool = removalTool(app.kind);
    const leftovers = formatBytes(plan.totalBytes - app.bundleBytes);
    return (
      <ConfirmDialog
        open={open}
        onOpenChange={onOpenChange}
        icon={<Trash2 size={18} aria-hidden />}
        title={t.confirmTitle}
        description={
          <>
            <p>
              <strong className="text-foreground">{name}</strong>{" "}
              {app.kind === "flatpak-user" ? t.confirmHandedOverUser(tool) : t.confirmHandedOver(tool)}
              {t.confirmLeftoversToTrash(plan.leftoverCount)}
              {plan.leftoverCount > 0 ? <span className="font-mono text-foreground"> ({leftovers})</span> : null}.
            </p>
            <p>{t.confirmPackageNote}</p>
          </>
        }
        cancelLabel={t.cancel}
        actionLabel={t.removeLabel}
        onAction={onConfirm}
      />
    );
  }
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
