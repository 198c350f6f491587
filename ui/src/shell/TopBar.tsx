import { Bug } from "lucide-react";
import { frameText } from "./AppFrame.text";
import { Button } from "./components/Button";
import { useText } from "./LocaleProvider";
import { ThemeMenu } from "./ThemeMenu";

export function TopBar({ onReportBug }: { onReportBug: () => void }) {
  const t = useText(frameText);
  return (
    <div className="drag-region flex h-10 shrink-0 items-center justify-end gap-1 px-3">
      <Button variant="ghost" size="icon" aria-label={t.reportBug} title={t.reportBug} onClick={onReportBug}>
        <Bug size={16} aria-hidden />
      </Button>
      <ThemeMenu />
    </div>
  );
}
