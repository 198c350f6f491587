import { Hourglass } from "lucide-react";
import { frameText } from "./AppFrame.text";
import { EmptyState } from "./components/EmptyState";
import { ViewHeader } from "./components/ViewHeader";
import { useText } from "./LocaleProvider";
import type { ViewId } from "./views";
import { viewsText } from "./views.text";

/** The honest stand-in for a view that a coming version brings. */
export function PlaceholderView({ id }: { id: ViewId }) {
  const t = useText(frameText);
  const labels = useText(viewsText);
  return (
    <div className="flex h-full flex-col">
      <ViewHeader title={labels[id]} />
      <EmptyState icon={Hourglass} title={t.comingTitle} description={t.comingDesc} />
    </div>
  );
}
