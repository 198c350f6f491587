// Lets a flow play back-end events into the page: the page's event stream is wrapped before it
// opens, and `emitEvent` hands a message to it as if the bridge had sent it. Everything else on
// the stream still comes from the real back end.
import type { Page } from "playwright-core";

export async function installEventTap(page: Page): Promise<void> {
  await page.addInitScript(() => {
    const Real = window.EventSource;
    const streams: EventSource[] = [];
    class Tapped extends Real {
      constructor(url: string | URL, init?: EventSourceInit) {
        super(url, init);
        streams.push(this);
      }
    }
    window.EventSource = Tapped;
    (window as unknown as { __emit: (data: string) => void }).__emit = (data: string) => {
      for (const s of streams) s.dispatchEvent(new MessageEvent("message", { data }));
    };
  });
}

export async function emitEvent(page: Page, event: string, payload: unknown): Promise<void> {
  await page.evaluate((data) => (window as unknown as { __emit: (d: string) => void }).__emit(data), JSON.stringify({ event, payload }));
}
