import { Package } from "lucide-react";
import { useEffect, useSyncExternalStore } from "react";
import { initials } from "./appList";
import type { IconCache } from "./iconCache";

type Props = { path: string; name: string; size: number; cache: IconCache };

/**
 * The application's icon, asked for when the row first shows (rows exist only while visible);
 * until an image arrives, or when there is none, the name's initials on a tinted square.
 */
export function AppIcon({ path, name, size, cache }: Props) {
  const image = useSyncExternalStore(cache.subscribe, () => cache.peek(path));
  useEffect(() => cache.request(path), [cache, path]);

  if (image) {
    return <img src={image} alt="" width={size} height={size} className="shrink-0 rounded-[22%]" draggable={false} />;
  }
  const letters = initials(name);
  return (
    <div
      aria-hidden
      style={{ width: size, height: size, fontSize: Math.round(size * 0.34) }}
      className="flex shrink-0 items-center justify-center rounded-[22%] bg-primary/12 font-semibold text-foreground"
    >
      {letters === "" ? <Package size={Math.round(size * 0.5)} /> : letters}
    </div>
  );
}
