// The records of the back end that only this view reads, with the keys it writes.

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
