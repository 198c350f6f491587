import { useEffect, useState } from "react";
import { cn } from "../shell/cn";
import { useMounted } from "../shell/useMounted";
import { getAppIconForClient } from "./api";
import { avatarTint, initials } from "./avatar";
import { TILE_CLASSES } from "./categories";
import type { AppPermissions } from "./types";

/** The application's icon once it arrives; until then, or without one, its tinted initials. */
export function AppAvatar({ app }: { app: AppPermissions }) {
  const mounted = useMounted();
  const [icon, setIcon] = useState<string | null>(null);
  useEffect(() => {
    getAppIconForClient(app.client, app.isPath).then(
      (src) => mounted.current && setIcon(typeof src === "string" && src.length > 0 ? src : null),
      () => undefined,
    );
  }, [app.client, app.isPath, mounted]);

  if (icon) return <img src={icon} alt="" className="h-9 w-9 shrink-0 rounded-lg" />;
  return (
    <div
      aria-hidden
      data-tint={avatarTint(app.client)}
      className={cn(
        "flex h-9 w-9 shrink-0 items-center justify-center rounded-lg text-[13px] font-semibold",
        TILE_CLASSES[avatarTint(app.client)],
      )}
    >
      {initials(app.name)}
    </div>
  );
}
