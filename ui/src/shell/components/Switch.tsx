import * as RSwitch from "@radix-ui/react-switch";

type Props = {
  id?: string;
  checked: boolean;
  onChange: (checked: boolean) => void;
  disabled?: boolean;
  /** Working on a change: presses are ignored, but the switch keeps the keyboard focus. */
  busy?: boolean;
  /** Names the switch when no <label htmlFor> points at `id`. */
  ariaLabel?: string;
  "data-testid"?: string;
};

/** An on/off switch, primary when on. */
export function Switch({ id, checked, onChange, disabled, busy, ariaLabel, ...rest }: Props) {
  return (
    <RSwitch.Root
      id={id}
      checked={checked}
      disabled={disabled}
      aria-disabled={busy || undefined}
      aria-busy={busy || undefined}
      aria-label={ariaLabel}
      data-testid={rest["data-testid"]}
      onCheckedChange={(next) => {
        if (!busy) onChange(next);
      }}
      className="no-drag relative h-5 w-9 shrink-0 rounded-full bg-input outline-none focus-visible:ring-2 focus-visible:ring-ring disabled:opacity-50 aria-disabled:opacity-50 data-[state=checked]:bg-primary"
    >
      <RSwitch.Thumb className="block h-4 w-4 translate-x-0.5 rounded-full bg-white shadow transition-transform data-[state=checked]:translate-x-[18px] dark:data-[state=checked]:bg-primary-foreground" />
    </RSwitch.Root>
  );
}
