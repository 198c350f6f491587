import type { LucideIcon } from "lucide-react";
import { accessFailureText } from "./AccessFailure.text";
import { openFdaSettings } from "./commands";
import { Button } from "./components/Button";
import { EmptyState } from "./components/EmptyState";
import { useText } from "./LocaleProvider";
import { currentPlatform } from "./platform";

type Props = {
  icon: LucideIcon;
  title: string;
  /** What failed and what to do, with the back end's message after it. */
  description: string;
  onRetry: () => void;
  /** The view's own words for trying again, where they are not the shared ones. */
  retryLabel?: string;
  /** Whether missing Full Disk Access may be the cause; only macOS has such a setting to open. */
  offerAccess?: boolean;
};

/** A view's screen for a listing or scan that failed: the way to Full Disk Access, and a retry. */
export function AccessFailure({ icon, title, description, onRetry, retryLabel, offerAccess = true }: Props) {
  const t = useText(accessFailureText);
  return (
    <EmptyState
      icon={icon}
      title={title}
      description={description}
      actions={
        <>
          {offerAccess && currentPlatform() === "macos" ? (
            <Button onClick={() => void openFdaSettings().catch(() => undefined)}>{t.openFda}</Button>
          ) : null}
          <Button variant="outline" onClick={onRetry}>
            {retryLabel ?? t.retry}
          </Button>
        </>
      }
    />
  );
}
