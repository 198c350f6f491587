import { Compass, Flame, Globe } from "lucide-react";
import { browserIcon } from "./selection";

// Chrome's own mark, drawn in its four colours: three sectors around a blue core.
function ChromeLogo({ size }: { size: number }) {
  return (
    <svg width={size} height={size} viewBox="0 0 48 48" aria-hidden>
      <circle cx="24" cy="24" r="22" fill="#db4437" />
      <path d="M24 24 L43.05 13 A22 22 0 0 1 24 46 Z" fill="#fbbc05" />
      <path d="M24 24 L24 46 A22 22 0 0 1 4.95 13 Z" fill="#0f9d58" />
      <circle cx="24" cy="24" r="10" fill="#fff" />
      <circle cx="24" cy="24" r="7.5" fill="#4285f4" />
    </svg>
  );
}

export function BrowserIcon({ id, size = 18 }: { id: string; size?: number }) {
  switch (browserIcon(id)) {
    case "chrome":
      return <ChromeLogo size={size} />;
    case "compass":
      return <Compass size={size} aria-hidden />;
    case "flame":
      return <Flame size={size} aria-hidden className="text-orange-500" />;
    default:
      return <Globe size={size} aria-hidden />;
  }
}
