import { Checkbox } from "../shell/components/Checkbox";
import type { CheckState } from "./selection";

type Props = { state: CheckState; disabled: boolean; label: string; onToggle: () => void };

/** A category's checkbox; using it never expands the block around it. */
export function BlockCheckbox({ state, disabled, label, onToggle }: Props) {
  const checked = state === "all" ? true : state === "some" ? "indeterminate" : false;
  return <Checkbox checked={checked} disabled={disabled} label={label} onChange={onToggle} isolate />;
}
