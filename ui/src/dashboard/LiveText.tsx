import type { HTMLAttributes } from "react";

/**
 * A figure that the refresh rewrites, drawn as a fresh element whenever its text changes rather
 * than edited in place (which is what React does with a changed text). WebKit keeps its display
 * link running for about half a second after a text node is edited, waking both processes at
 * the display's rate, but not after a node is replaced: one refresh every 2 s then costs one
 * frame instead of some thirty.
 */
export function LiveText({ text, ...rest }: { text: string } & HTMLAttributes<HTMLSpanElement>) {
  return (
    <span key={text} {...rest}>
      {text}
    </span>
  );
}
