// Shortcut hints name the modifier the user's keyboard has: ⌘ on a Mac, Ctrl elsewhere.

export function isMacPlatform(platform: string = typeof navigator === "undefined" ? "" : navigator.platform): boolean {
  return /^(Mac|iPhone|iPad|iPod)/u.test(platform);
}

/** The key cap of Command-K or Control-K as this platform writes it. */
export function modKeyHint(key: string, mac: boolean = isMacPlatform()): string {
  return mac ? `⌘${key}` : `Ctrl ${key}`;
}
