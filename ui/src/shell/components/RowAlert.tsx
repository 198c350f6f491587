import { useEffect, useRef, type ReactNode } from "react";
import { cn } from "../cn";

type Props = { children: ReactNode; className?: string };

/**
 * An error told under the row it belongs to, announced as an alert. It brings itself into view
 * when it appears: a row near the window's bottom would otherwise show it below the edge.
 */
export function RowAlert({ children, className }: Props) {
  const self = useRef<HTMLDivElement>(null);
  useEffect(() => {
    self.current?.scrollIntoView({ block: "nearest" });
  }, []);
  return (
    <div
      ref={self}
      role="alert"
      className={cn("rounded-md border border-destructive/35 bg-destructive/10 break-words", className)}
    >
      {children}
    </div>
  );
}
