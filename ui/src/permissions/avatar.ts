// The tile shown while (or when) an application has no icon: a tint chosen by its client, so
// the same client always looks the same, and the initials of its name.

export const AVATAR_PALETTE = ["amber", "rose", "violet", "sky", "indigo", "teal", "primary"] as const;
export type Tint = (typeof AVATAR_PALETTE)[number];

/** hash = hash × 31 + code unit, kept to 32 bits unsigned; the tint is hash mod 7. */
export function avatarTint(client: string): Tint {
  let hash = 0;
  for (let i = 0; i < client.length; i += 1) hash = (Math.imul(hash, 31) + client.charCodeAt(i)) >>> 0;
  return AVATAR_PALETTE[hash % AVATAR_PALETTE.length] ?? "primary";
}

/** No word: "?"; one word: its first two characters; more: the first character of the first two. */
export function initials(name: string): string {
  const words = name.trim().split(/\s+/u).filter((w) => w.length > 0);
  const [first, second] = words;
  if (first === undefined) return "?";
  const chars = (w: string) => Array.from(w);
  const text = second === undefined ? chars(first).slice(0, 2).join("") : (chars(first)[0] ?? "") + (chars(second)[0] ?? "");
  return text.toUpperCase();
}
