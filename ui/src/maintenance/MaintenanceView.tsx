import { AppWindow, MemoryStick, Search, ShieldCheck, Type, Wifi, type LucideIcon } from "lucide-react";
import { ViewHeader } from "../shell/components/ViewHeader";
import { useText } from "../shell/LocaleProvider";
import { ActionCard } from "./ActionCard";
import { ActionConfirmDialog } from "./ActionConfirmDialog";
import { actionIds } from "./actions";
import { maintenanceLinuxText, maintenanceText } from "./MaintenanceView.text";
import { SimRuntimesSection } from "./SimRuntimesSection";
import type { ActionId } from "./types";
import { useMaintenance } from "./useMaintenance";

const ICONS: Record<ActionId, LucideIcon> = {
  ram: MemoryStick,
  dns: Wifi,
  spotlight: Search,
  fonts: Type,
  menu: AppWindow,
};

export function MaintenanceView() {
  const t = useText(maintenanceText, maintenanceLinuxText);
  const m = useMaintenance();
  return (
    <div className="flex h-full flex-col">
      <ViewHeader eyebrow={t.eyebrow} title={t.title} />
      <div className="flex flex-1 flex-col gap-4 overflow-y-auto px-7 py-5">
        <div className="flex items-center gap-2.5 rounded-lg bg-muted px-3.5 py-2.5 text-sm text-muted-foreground">
          <ShieldCheck size={15} className="shrink-0" aria-hidden />
          {t.adminNote}
        </div>
        {actionIds().map((id) => (
          <ActionCard key={id} id={id} icon={ICONS[id]} state={m.states[id]} onRun={() => m.setConfirming(id)} />
        ))}
        <SimRuntimesSection />
        <div className="flex-1" />
        <p className="font-mono text-[11px] text-muted-foreground">{t.footNote}</p>
      </div>
      <ActionConfirmDialog
        id={m.confirming}
        icon={m.confirming ? ICONS[m.confirming] : null}
        onClose={() => m.setConfirming(null)}
        onRun={(id) => void m.run(id)}
      />
    </div>
  );
}
