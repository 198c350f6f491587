import { Skeleton } from "../shell/components/Skeleton";

/** Pulsing blocks shaped like the layout: a hero, the storage card, five small cards, a row. */
export function DashboardSkeleton() {
  return (
    <div className="flex flex-col gap-3" data-testid="overview-loading">
      <Skeleton className="h-[88px] rounded-xl" />
      <Skeleton className="h-[118px] rounded-xl" />
      <div className="grid grid-cols-2 gap-3 @min-[640px]:grid-cols-3">
        {Array.from({ length: 5 }, (_, i) => (
          <Skeleton key={i} className="h-[128px] rounded-xl" />
        ))}
      </div>
      <Skeleton className="h-[66px] rounded-xl" />
    </div>
  );
}
