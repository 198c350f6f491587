import { describe, expect, it } from "vitest";
import { channelInvoke, type PageChannel } from "./bridge";

// A channel that answers every message with `answer` (or fails with it) and keeps what was sent.
function channel(answer: unknown, fails = false) {
  const sent: string[] = [];
  const ch: PageChannel = {
    postMessage: (m) => {
      sent.push(m);
      return fails ? Promise.reject(answer) : Promise.resolve(answer);
    },
  };
  return { ch, sent };
}

describe("the desktop message channel", () => {
  it("sends the command with its arguments and the token, and resolves to the value", async () => {
    const { ch, sent } = channel(JSON.stringify({ ok: true, value: { cpu: 3 } }));
    await expect(channelInvoke(ch, "get_system_stats", { a: 1 })).resolves.toEqual({ cpu: 3 });
    expect(JSON.parse(sent[0] ?? "")).toEqual({ token: "", command: "get_system_stats", args: { a: 1 } });
    await expect(channelInvoke(channel(JSON.stringify({ ok: true })).ch, "open_main", {})).resolves.toBeNull();
  });

  it.each([
    ["the back end's error", JSON.stringify({ ok: false, error: "command x not found" }), false, "command x not found"],
    ["an error that is not text", JSON.stringify({ ok: false, error: 7 }), false, "Malformed answer"],
    ["an answer that is not JSON", "<html>", false, "Malformed answer"],
    ["the channel's own failure", new Error("page closed"), true, "page closed"],
  ])("rejects with a string on %s", async (_what, answer, fails, expected) => {
    await expect(channelInvoke(channel(answer, fails).ch, "x", {})).rejects.toBe(expected);
  });
});
