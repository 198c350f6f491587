import { createElement } from "react";
import { X } from "lucide-react";
import { Tooltip } from "../shell/components/Tooltip";
import { cn } from "../shell/cn";
import { useText } from "../shell/LocaleProvider";
import { categoryFamily, categoryIcon, CHIP_CLASSES } from "./categories";
import { permissionsLinuxText, permissionsText } from "./PermissionsView.text";
import type { Permission } from "./types";

function CategoryIcon({ category }: { category: string }) {
  return createElement(categoryIcon(category), { size: 13, "aria-hidden": true });
}

type Props = { permission: Permission; onReveal: () => void; onRevoke: (() => void) | null };

/** A pill in its category's colours that opens the System Settings pane; a cross when revocable. */
export function PermissionChip({ permission: p, onReveal, onRevoke }: Props) {
  const t = useText(permissionsText, permissionsLinuxText);
  return (
    <span
      data-chip={p.category}
      className={cn("inline-flex items-center rounded-full border text-[12px]", CHIP_CLASSES[categoryFamily(p.category)])}
    >
      <Tooltip content={t.reveal}>
        <button
          type="button"
          onClick={onReveal}
          className="no-drag inline-flex items-center gap-1.5 rounded-full py-1 pr-1.5 pl-2.5 outline-none hover:underline focus-visible:ring-2 focus-visible:ring-ring"
        >
          <CategoryIcon category={p.category} />
          <span>
            {p.label}
            {p.limited ? ` · ${t.limited}` : ""}
          </span>
        </button>
      </Tooltip>
      {onRevoke ? (
        <Tooltip content={t.revoke}>
          <button
            type="button"
            onClick={onRevoke}
            aria-label={`${t.revoke} — ${p.label}`}
            className="no-drag mr-1 rounded-full p-0.5 outline-none hover:bg-black/10 focus-visible:ring-2 focus-visible:ring-ring dark:hover:bg-white/15"
          >
            <X size={12} aria-hidden />
          </button>
        </Tooltip>
      ) : (
        <span className="w-1" />
      )}
    </span>
  );
}
