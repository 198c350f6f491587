import { describe, expect, it } from "vitest";
import { clipboardReport, diagnosticsLine, mailtoUrl, reportBody } from "./report";

const D = { appVersion: "0.1.57", os: "Debian GNU/Linux 12", kernel: "6.1.0", arch: "x86_64" };

describe("bug report", () => {
  it("writes the diagnostics line with the kernel only when known", () => {
    expect(diagnosticsLine(D, "fr")).toBe("Vornix 0.1.57 · Debian GNU/Linux 12 · x86_64 · kernel 6.1.0 · fr");
    expect(diagnosticsLine({ ...D, kernel: "" }, "en")).toBe("Vornix 0.1.57 · Debian GNU/Linux 12 · x86_64 · en");
    expect(diagnosticsLine(null, "en")).toBe("");
  });
  it("puts a placeholder first when nothing was typed", () => {
    expect(reportBody("   ", "L")).toBe("(describe the problem)\n\n— Diagnostics —\nL");
    expect(reportBody("  It froze ", "")).toBe("It froze\n\n— Diagnostics —\n");
  });
  it("percent-encodes subject and body in the mail link", () => {
    expect(mailtoUrl("a@b.c", "x & y\n")).toBe("mailto:a@b.c?subject=Vornix%20bug%20report&body=x%20%26%20y%0A");
  });
  it("heads the copied report with the address and subject", () => {
    expect(clipboardReport("a@b.c", "B")).toBe("To: a@b.c\nSubject: Vornix bug report\n\nB");
  });
});
