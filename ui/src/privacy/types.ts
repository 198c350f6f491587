// The records the browser-data listing answers, with the keys the back end writes.

export interface PrivacyItem {
  id: "cache" | "history" | "cookies" | string;
  label: string;
  sizeBytes: number;
  paths: string[];
}

export interface BrowserPrivacy {
  id: string;
  name: string;
  running: boolean;
  items: PrivacyItem[];
}
