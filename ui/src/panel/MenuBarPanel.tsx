// The menu-bar panel's page: an always-dark summary of the disk, the machine's figures and the
// Trash, two quick actions, and two ways into the main window.
import { BatteryMedium, Cpu, MemoryStick, Sparkles, Thermometer, Trash2, Zap } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { emptyTrash, purgeRam } from "../shell/commands";
import { Button } from "../shell/components/Button";
import { cn } from "../shell/cn";
import { formatBytes } from "../shell/format";
import { useText } from "../shell/LocaleProvider";
import type { ViewId } from "../shell/viewTypes";
import { hidePanel, openMain } from "./api";
import { DiskSummary } from "./DiskSummary";
import { temperatureTone } from "./donut";
import { panelText, panelLinuxText } from "./MenuBarPanel.text";
import { Tile } from "./Tile";
import { usePanelData } from "./usePanelData";

/** How long a first press on "Empty" waits for the confirming second one. */
export const ARM_MS = 3000;

const TONE = { none: "text-white", ok: "text-emerald-400", warm: "text-amber-400", hot: "text-red-400" } as const;

type Busy = "mem" | "trash" | null;

export function MenuBarPanel() {
  const t = useText(panelText, panelLinuxText);
  const { stats, breakdown, trashBytes, refreshStats } = usePanelData();
  const [busy, setBusy] = useState<Busy>(null);
  const [armed, setArmed] = useState(false);
  const armTimer = useRef<number | null>(null);
  const live = useRef(true);

  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
      if (armTimer.current !== null) window.clearTimeout(armTimer.current);
    };
  }, []);

  const freeMemory = async () => {
    setBusy("mem");
    try {
      await purgeRam();
    } catch {
      /* the figures below show what happened */
    }
    await refreshStats();
    if (live.current) setBusy(null);
  };

  const pressEmpty = async () => {
    if (!armed) {
      setArmed(true);
      armTimer.current = window.setTimeout(() => {
        armTimer.current = null;
        if (live.current) setArmed(false);
      }, ARM_MS);
      return;
    }
    if (armTimer.current !== null) window.clearTimeout(armTimer.current);
    armTimer.current = null;
    setArmed(false);
    setBusy("trash");
    try {
      await emptyTrash();
    } catch {
      /* the size read below tells */
    }
    await refreshStats();
    if (live.current) setBusy(null);
  };

  const goMain = async (view: ViewId | null) => {
    try {
      await openMain(view);
    } catch {
      /* the main window may still come up */
    }
    try {
      await hidePanel();
    } catch {
      /* nothing to hide in a browser tab */
    }
  };

  const temp = stats?.cpu.temperatureC ?? null;
  const tone = TONE[temperatureTone(temp)];
  const battery = stats?.battery ?? null;
  const batteryState = !battery
    ? "—"
    : battery.state === "charging"
      ? t.charging
      : battery.state === "full"
        ? t.full
        : t.onBattery;

  return (
    <div
      className="flex h-full flex-col gap-3 overflow-hidden rounded-2xl border border-white/10 bg-[#111113]/95 p-4 text-white backdrop-blur-xl"
      data-testid="menu-bar-panel"
    >
      <DiskSummary breakdown={breakdown} />

      <div className="grid grid-cols-2 gap-2">
        {temp !== null ? (
          <Tile
            icon={Thermometer}
            iconClassName={tone}
            label={t.temperature}
            value={`${Math.round(temp)}\u00a0°C`}
            valueClassName={tone}
            className="col-span-2"
            testId="panel-temperature"
          />
        ) : null}
        <Tile
          icon={MemoryStick}
          label={t.memory}
          value={stats ? formatBytes(stats.memory.usedBytes) : "—"}
          testId="panel-memory"
          foot={
            <PanelAction onClick={freeMemory} disabled={busy === "mem"} icon={<Zap size={12} aria-hidden />}>
              {t.free}
            </PanelAction>
          }
        />
        <Tile
          icon={Cpu}
          label={t.processor}
          value={stats ? `${Math.round(stats.cpu.usagePercent)} %` : "—"}
          foot={<span className="block truncate">{stats?.cpu.brand || "—"}</span>}
          testId="panel-cpu"
        />
        <Tile
          icon={BatteryMedium}
          label={t.battery}
          value={battery ? `${Math.round(battery.chargePercent)} %` : "—"}
          foot={batteryState}
          testId="panel-battery"
        />
        <Tile
          icon={Trash2}
          label={t.trash}
          value={trashBytes !== null ? formatBytes(trashBytes) : "—"}
          testId="panel-trash"
          foot={
            <PanelAction onClick={pressEmpty} disabled={busy === "trash"} armed={armed} data-armed={armed}>
              {armed ? t.confirm : t.empty}
            </PanelAction>
          }
        />
      </div>

      <div className="mt-auto flex flex-col gap-2">
        <Button
          onClick={() => void goMain("smart-scan")}
          className="h-10 w-full bg-[#5E6AD2]! text-white! hover:bg-[#5360c9]! hover:opacity-100! focus-visible:ring-white! focus-visible:ring-offset-[#111113]!"
        >
          <Sparkles size={15} aria-hidden />
          {t.scan}
        </Button>
        <Button
          variant="outline"
          onClick={() => void goMain(null)}
          className="h-10 w-full border-white/15! text-white! hover:bg-white/10! focus-visible:ring-white! focus-visible:ring-offset-[#111113]!"
        >
          {t.openApp}
        </Button>
      </div>
    </div>
  );
}

type ActionProps = {
  onClick: () => void;
  disabled: boolean;
  armed?: boolean;
  icon?: React.ReactNode;
  children: React.ReactNode;
  "data-armed"?: boolean;
};

function PanelAction({ onClick, disabled, armed, icon, children, ...data }: ActionProps) {
  return (
    <Button
      size="sm"
      variant="outline"
      onClick={onClick}
      disabled={disabled}
      // Armed and plain colours are whole alternatives: a plain hover rule left beside the armed
      // one would win over it under the pointer that just pressed the button.
      className={cn(
        "h-6! w-full px-2! text-[11px]! text-white! focus-visible:ring-white! focus-visible:ring-offset-[#111113]!",
        armed ? "border-transparent! bg-red-600! hover:bg-red-700!" : "border-white/15! hover:bg-white/10!",
      )}
      {...data}
    >
      {icon}
      {children}
    </Button>
  );
}
