import { Hourglass } from "lucide-react";
import { frameText } from "./AppFrame.text";
import { EmptyState } from "./components/EmptyState";
import { useText } from "./LocaleProvider";

/** The menu-bar panel's page until its own view arrives. */
export function PanelPage() {
  const t = useText(frameText);
  return (
    <div className="flex h-full flex-col rounded-xl border border-border bg-background/95 text-foreground">
      <EmptyState icon={Hourglass} title={t.comingTitle} description={t.comingDesc} />
    </div>
  );
}
