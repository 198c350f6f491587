// The page's only way to the back end: `invoke` a named command with a JSON object of
// arguments, `listen` to a named event, `unlisten`. Both windows and `vornix --serve` load the
// page from the loopback bridge (POST /ipc/<command>, GET /events) with the token it was opened
// with. In the desktop windows commands go instead over the web view's message channel, which
// skips the socket and the engine's network process. A rejection always carries the back end's
// error value (a string) as it came.

export type UnlistenFn = () => void;
export type EventHandler<T> = (payload: T) => void;

const TOKEN_KEY = "vornix.token";

let token: string | null = null;

/**
 * Takes the token from the address (`?token=`), keeps it for this tab's session and drops it
 * from the address bar, so it does not linger in history or screenshots.
 */
export function captureToken(): void {
  const url = new URL(window.location.href);
  const given = url.searchParams.get("token");
  if (given) {
    token = given;
    try {
      sessionStorage.setItem(TOKEN_KEY, given);
    } catch {
      // Without session storage the token lives in memory only.
    }
    url.searchParams.delete("token");
    window.history.replaceState(window.history.state, "", url.pathname + url.search + url.hash);
  }
}

function currentToken(): string {
  if (token === null) {
    try {
      token = sessionStorage.getItem(TOKEN_KEY);
    } catch {
      token = null;
    }
  }
  return token ?? "";
}

async function loopbackInvoke(command: string, args: Record<string, unknown>): Promise<unknown> {
  let res: Response;
  try {
    res = await fetch(`/ipc/${encodeURIComponent(command)}`, {
      method: "POST",
      headers: { "Content-Type": "application/json", "X-Vornix-Token": currentToken() },
      body: JSON.stringify(args),
    });
  } catch (e) {
    throw e instanceof Error ? e.message : String(e);
  }
  const body = await res.text();
  let value: unknown;
  try {
    value = body === "" ? null : JSON.parse(body);
  } catch {
    value = body;
  }
  if (!res.ok) throw typeof value === "string" ? value : `HTTP ${res.status}`;
  return value;
}

/** The desktop web view's message channel: one message out, its answer back. */
export interface PageChannel {
  postMessage(message: string): Promise<unknown>;
}

function desktopChannel(): PageChannel | null {
  const handler = (window as { webkit?: { messageHandlers?: Record<string, unknown> } }).webkit?.messageHandlers?.vornix;
  return handler && typeof (handler as PageChannel).postMessage === "function" ? (handler as PageChannel) : null;
}

/** A command over the channel; its answer is `{"ok":true,"value":…}` or `{"ok":false,"error":…}`. */
export async function channelInvoke(channel: PageChannel, command: string, args: Record<string, unknown>): Promise<unknown> {
  let answer: unknown;
  try {
    answer = await channel.postMessage(JSON.stringify({ token: currentToken(), command, args }));
  } catch (e) {
    throw e instanceof Error ? e.message : String(e);
  }
  let parsed: { ok?: unknown; value?: unknown; error?: unknown };
  try {
    parsed = JSON.parse(String(answer)) as typeof parsed;
  } catch {
    throw "Malformed answer";
  }
  if (parsed.ok === true) return parsed.value ?? null;
  throw typeof parsed.error === "string" ? parsed.error : "Malformed answer";
}

// One event stream per page, shared by every listener, opened at the first `listen`.
const handlers = new Map<string, Set<(payload: unknown) => void>>();
let source: EventSource | null = null;
let opened: Promise<void> | null = null;

function openStream(): Promise<void> {
  if (opened) return opened;
  opened = new Promise<void>((resolve) => {
    source = new EventSource(`/events?token=${encodeURIComponent(currentToken())}`);
    source.onopen = () => resolve();
    source.onmessage = (msg: MessageEvent<string>) => {
      let parsed: { event?: unknown; payload?: unknown };
      try {
        parsed = JSON.parse(msg.data) as typeof parsed;
      } catch {
        return;
      }
      if (typeof parsed.event !== "string") return;
      const set = handlers.get(parsed.event);
      if (!set) return;
      for (const h of [...set]) h(parsed.payload);
    };
    // A stream that cannot open must not hold a scan back forever; EventSource keeps retrying.
    setTimeout(resolve, 3000);
  });
  return opened;
}

async function loopbackListen(event: string, handler: (payload: unknown) => void): Promise<UnlistenFn> {
  let set = handlers.get(event);
  if (!set) {
    set = new Set();
    handlers.set(event, set);
  }
  const own = (p: unknown) => handler(p);
  set.add(own);
  await openStream();
  return () => {
    handlers.get(event)?.delete(own);
  };
}

export function invoke<T = unknown>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  const channel = desktopChannel();
  return (channel ? channelInvoke(channel, command, args) : loopbackInvoke(command, args)) as Promise<T>;
}

/** Resolves once the listener is live, so a command invoked afterwards cannot outrun it. */
export function listen<T>(event: string, handler: EventHandler<T>): Promise<UnlistenFn> {
  return loopbackListen(event, handler as (payload: unknown) => void);
}

export function unlisten(stop: UnlistenFn | null | undefined): void {
  if (stop) stop();
}

/** The label of this page's window: `?window=` of the address, else "main". */
export function currentWindowLabel(): string {
  return new URL(window.location.href).searchParams.get("window") ?? "main";
}
