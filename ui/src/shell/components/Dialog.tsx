import * as RDialog from "@radix-ui/react-dialog";
import { X } from "lucide-react";
import type { ReactNode } from "react";
import { cn } from "../cn";

type Props = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  title: ReactNode;
  /** Read to assistive technology; hidden visually when `describe` is false. */
  description?: ReactNode;
  closeLabel: string;
  children?: ReactNode;
  className?: string;
};

/** A modal dialog that Escape, the close button or a click outside closes. */
export function Dialog({ open, onOpenChange, title, description, closeLabel, children, className }: Props) {
  return (
    <RDialog.Root open={open} onOpenChange={onOpenChange}>
      <RDialog.Portal>
        <RDialog.Overlay className="fixed inset-0 z-40 bg-black/40" />
        <RDialog.Content
          className={cn(
            "fixed top-[12%] left-1/2 z-50 w-[min(460px,calc(100vw-2rem))] -translate-x-1/2 rounded-xl border border-border bg-popover p-5 text-foreground shadow-2xl outline-none",
            className,
          )}
        >
          <div className="flex items-start justify-between gap-3">
            <RDialog.Title className="text-[15px] font-semibold">{title}</RDialog.Title>
            <RDialog.Close
              aria-label={closeLabel}
              className="rounded-md p-1 text-muted-foreground outline-none hover:bg-accent hover:text-foreground focus-visible:ring-2 focus-visible:ring-ring"
            >
              <X size={15} aria-hidden />
            </RDialog.Close>
          </div>
          {description ? (
            <RDialog.Description className="mt-2 text-sm text-muted-foreground">{description}</RDialog.Description>
          ) : (
            <RDialog.Description className="sr-only">{title}</RDialog.Description>
          )}
          {children}
        </RDialog.Content>
      </RDialog.Portal>
    </RDialog.Root>
  );
}
