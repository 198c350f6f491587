import { createElement } from "react";
import { blockIcon, stripIcon } from "./categories";

type Props = { id: string; on: "block" | "strip"; size: number; className?: string };

export function CategoryIcon({ id, on, size, className }: Props) {
  return createElement(on === "block" ? blockIcon(id) : stripIcon(id), { size, className, "aria-hidden": true });
}
