import { Loader2, RotateCcw, SlidersHorizontal } from "lucide-react";
import { AccessFailure } from "../shell/AccessFailure";
import { RowAlert } from "../shell/components/RowAlert";
import { Skeleton } from "../shell/components/Skeleton";
import { Switch } from "../shell/components/Switch";
import { ViewHeader } from "../shell/components/ViewHeader";
import { useText } from "../shell/LocaleProvider";
import { onPlatform } from "../shell/platform";
import { GROUP_ORDERS, groupTweaks, isUnavailable, tweakCopy } from "./groups";
import { tweaksLinuxText, tweaksText } from "./TweaksView.text";
import type { TweakState } from "./types";
import { useTweaks } from "./useTweaks";

function TweakRow({
  tweak,
  busy,
  error,
  onToggle,
}: {
  tweak: TweakState;
  busy: boolean;
  error: string | undefined;
  onToggle: () => void;
}) {
  const t = useText(tweaksText, tweaksLinuxText);
  const { label, desc } = tweakCopy(t.tweaks, tweak.id);
  const id = `tweak-${tweak.id}`;
  const unavailable = isUnavailable(tweak);
  return (
    <div className="px-4 py-3" data-tweak={tweak.id} data-unavailable={unavailable || undefined} aria-busy={busy}>
      <div className="flex items-center justify-between gap-6">
        <div className="min-w-0">
          {unavailable ? (
            <span className="text-[13.5px] font-medium text-muted-foreground">{label}</span>
          ) : (
            <label htmlFor={id} className="text-[13.5px] font-medium">
              {label}
            </label>
          )}
          {desc ? <p className="mt-0.5 text-[12px] text-muted-foreground">{desc}</p> : null}
          {unavailable ? (
            <p className="mt-0.5 text-[12px] text-muted-foreground" data-unavailable-reason>
              {t.unavailableWhy(tweak.reason, tweak.setting ?? "")}
            </p>
          ) : null}
        </div>
        <div className="flex shrink-0 items-center gap-2.5">
          {busy ? <Loader2 size={14} className="animate-spin text-muted-foreground" aria-hidden /> : null}
          {unavailable ? (
            <span className="rounded-full border border-border px-2 py-0.5 text-[11px] text-muted-foreground">
              {t.unavailable}
            </span>
          ) : (
            <Switch id={id} checked={tweak.enabled} busy={busy} onChange={onToggle} />
          )}
        </div>
      </div>
      {error ? (
        <RowAlert className="mt-2 px-2.5 py-1.5 text-[12px]">{error}</RowAlert>
      ) : null}
    </div>
  );
}

/** The preference switches in their groups, each read back from the system after a change. */
export function TweaksView() {
  const t = useText(tweaksText, tweaksLinuxText);
  const s = useTweaks();

  let body;
  if (s.status === "loading") {
    body = (
      <div className="flex flex-col gap-4" data-testid="tweaks-loading">
        <Skeleton className="h-12" />
        <Skeleton className="h-40" />
        <Skeleton className="h-40" />
      </div>
    );
  } else if (s.status === "error") {
    body = (
      <AccessFailure
        icon={SlidersHorizontal}
        title={t.errorTitle}
        description={s.loadError}
        offerAccess={false}
        onRetry={() => void s.load()}
      />
    );
  } else {
    body = (
      <div className="flex flex-col gap-6">
        <div className="flex items-start gap-2.5 rounded-lg border border-border bg-muted/60 px-3.5 py-2.5 text-[13px] text-muted-foreground">
          <RotateCcw size={15} className="mt-0.5 shrink-0" aria-hidden />
          <p>{t.intro}</p>
        </div>
        {groupTweaks(s.states, onPlatform(GROUP_ORDERS)).map((g) => (
          <section key={g.group} aria-labelledby={`tweak-group-${g.group}`}>
            <h2 id={`tweak-group-${g.group}`} className="eyebrow mb-2">
              {t.groups[g.group] ?? g.group}
            </h2>
            <div className="divide-y divide-border rounded-xl border border-border bg-card">
              {g.tweaks.map((tw) => (
                <TweakRow
                  key={tw.id}
                  tweak={tw}
                  busy={s.busy.has(tw.id)}
                  error={s.errors[tw.id]}
                  onToggle={() => void s.toggle(tw)}
                />
              ))}
            </div>
          </section>
        ))}
      </div>
    );
  }

  return (
    <div className="flex h-full flex-col">
      <ViewHeader eyebrow={t.eyebrow} title={t.title} />
      <div className="min-h-0 flex-1 overflow-y-auto px-7 py-6">
        <div className="mx-auto flex max-w-[48rem] flex-col">{body}</div>
      </div>
    </div>
  );
}
