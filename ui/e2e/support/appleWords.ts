// Words of the other system that a user of the Linux profile must never read.
export const APPLE_WORDS = /\bMac\b|macOS|Macintosh|Finder|\bDock\b|Spotlight|System Settings|Réglages Système/u;
