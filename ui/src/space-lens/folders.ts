// The folder stack (root first, current folder last) and the changes the view makes to the tree.
// Nodes are shared with the view cache, so a folder loaded or an item removed stays so there too.
import type { LensNode } from "./types";

/** A folder listed with no children although it has entries: its children must be asked for. */
export function needsLoad(node: LensNode): boolean {
  return node.isDir && node.children.length === 0 && node.childrenCount > 0;
}

/** "Open" is offered only for a folder with something in it. */
export function canOpen(node: LensNode): boolean {
  return node.isDir && (node.children.length > 0 || node.childrenCount > 0);
}

export function currentFolder(stack: readonly LensNode[]): LensNode | null {
  return stack.length > 0 ? (stack[stack.length - 1] ?? null) : null;
}

/** The stack up to and including entry `index`. */
export function cutStack(stack: readonly LensNode[], index: number): LensNode[] {
  return stack.slice(0, Math.max(0, index) + 1);
}

/** Takes `node` out of `folder`'s children; the sizes shown are deliberately left as they were. */
export function removeChild(folder: LensNode, node: LensNode): void {
  folder.children = folder.children.filter((c) => c !== node);
}

/** Gives a folder the children a later scan of its own path found. */
export function adoptChildren(folder: LensNode, loaded: LensNode): void {
  folder.children = loaded.children;
}
