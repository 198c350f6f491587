// Three browsers as the listing answers them: Chrome and Firefox idle, Brave running.
import type { BrowserPrivacy } from "./types";

export const BROWSERS: BrowserPrivacy[] = [
  {
    id: "brave",
    name: "Brave",
    running: true,
    items: [{ id: "cache", label: "Cache", sizeBytes: 900, paths: ["/h/brave/Default/Cache"] }],
  },
  {
    id: "chrome",
    name: "Google Chrome",
    running: false,
    items: [
      { id: "cache", label: "Cache", sizeBytes: 5000, paths: ["/h/chrome/Default/Cache", "/h/chrome/GrShaderCache"] },
      { id: "history", label: "Historique", sizeBytes: 300, paths: ["/h/chrome/Default/History"] },
    ],
  },
  {
    id: "firefox",
    name: "Firefox",
    running: false,
    items: [{ id: "cookies", label: "Cookies", sizeBytes: 40, paths: ["/h/ff/p/cookies.sqlite"] }],
  },
];
