import { PackageMinus, TriangleAlert } from "lucide-react";
import { Skeleton } from "../shell/components/Skeleton";
import { useText } from "../shell/LocaleProvider";
import { removalTool } from "./removal";
import type { AppEntry } from "./types";
import type { ApplicationsState } from "./useApplications";
import { uninstallerLinuxText, uninstallerText } from "./UninstallerView.text";

/** What the package system will remove for an application it installed, and who asks for what. */
export function RemovalPreviewCard({ s, app }: { s: ApplicationsState; app: AppEntry }) {
  const t = useText(uninstallerText, uninstallerLinuxText);
  const tool = removalTool(app.kind ?? "");
  return (
    <section className="space-y-2" data-testid="removal-preview">
      <h2 className="eyebrow">{t.removalTitle}</h2>
      {s.previewStatus === "loading" ? (
        <Skeleton className="h-16 w-full" />
      ) : s.previewStatus === "error" ? (
        <div role="alert" className="flex gap-3 rounded-xl border border-destructive/35 bg-destructive/10 px-4 py-3 text-sm">
          <TriangleAlert size={16} className="mt-0.5 shrink-0 text-destructive" aria-hidden />
          <div className="min-w-0">
            <div className="font-medium">{t.removalErrorTitle}</div>
            <p className="mt-1 font-mono text-[11px] break-words text-muted-foreground">{s.previewError}</p>
          </div>
        </div>
      ) : s.preview ? (
        <div className="flex gap-3 rounded-xl border border-border bg-card px-4 py-3 text-sm">
          <PackageMinus size={16} className="mt-0.5 shrink-0 text-primary" aria-hidden />
          <div className="min-w-0 space-y-1">
            <div className="font-medium">{t.removalBy(tool)}</div>
            <p className="text-muted-foreground">{s.preview.needsAuthorisation ? t.removalAsks : t.removalUser}</p>
            <p className="text-muted-foreground">{t.removalPackages(s.preview.packages.length)}</p>
            <ul className="flex flex-wrap gap-1.5" aria-label={t.removalPackages(s.preview.packages.length)}>
              {s.preview.packages.map((p) => (
                <li key={p} className="rounded-md border border-border px-2 py-0.5 font-mono text-[12px]">
                  {p}
                </li>
              ))}
            </ul>
          </div>
        </div>
      ) : null}
    </section>
  );
}
