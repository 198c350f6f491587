import { lazy, Suspense, type ComponentType, type LazyExoticComponent } from "react";
import { VIEW_LOADERS, type ViewId, type ViewProps } from "./views";

type LazyView = LazyExoticComponent<ComponentType<ViewProps>>;

// One lazy component per built view for the page's life: each chunk is fetched on first visit.
const LAZY_VIEWS = Object.fromEntries(
  Object.entries(VIEW_LOADERS).map(([id, load]) => [id, lazy(async () => ({ default: await load() }))]),
) as Record<ViewId, LazyView>;

/** Only the current view is mounted; leaving a view unmounts it. */
export function ViewSwitch({ view, onNavigate }: { view: ViewId; onNavigate: (id: ViewId) => void }) {
  const View = LAZY_VIEWS[view];
  return (
    <Suspense fallback={<div className="h-full" data-loading-view={view} />}>
      <View key={view} onNavigate={onNavigate} />
    </Suspense>
  );
}
