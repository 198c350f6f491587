import * as Select from "@radix-ui/react-select";
import { Check, ChevronDown } from "lucide-react";

type Option = { value: string; label: string };
type Props = { id: string; value: string; options: readonly Option[]; onChange: (v: string) => void; testId?: string };

/** A 160 px select bound to a store. */
export function SettingSelect({ id, value, options, onChange, testId }: Props) {
  return (
    <Select.Root value={value} onValueChange={onChange}>
      <Select.Trigger
        id={id}
        data-testid={testId}
        className="inline-flex h-8 w-[160px] items-center justify-between rounded-md border border-input bg-background px-2.5 text-[13px] outline-none focus-visible:ring-2 focus-visible:ring-ring"
      >
        <Select.Value />
        <Select.Icon>
          <ChevronDown size={14} aria-hidden className="text-muted-foreground" />
        </Select.Icon>
      </Select.Trigger>
      <Select.Portal>
        <Select.Content
          position="popper"
          sideOffset={4}
          className="z-50 w-[160px] overflow-hidden rounded-lg border border-border bg-popover p-1 text-[13px] shadow-xl"
        >
          <Select.Viewport>
            {options.map((o) => (
              <Select.Item
                key={o.value}
                value={o.value}
                className="flex h-8 cursor-default items-center gap-2 rounded-md px-2 outline-none select-none data-[highlighted]:bg-accent"
              >
                <span className="flex w-4 justify-center">
                  <Select.ItemIndicator>
                    <Check size={13} aria-hidden />
                  </Select.ItemIndicator>
                </span>
                <Select.ItemText>{o.label}</Select.ItemText>
              </Select.Item>
            ))}
          </Select.Viewport>
        </Select.Content>
      </Select.Portal>
    </Select.Root>
  );
}
