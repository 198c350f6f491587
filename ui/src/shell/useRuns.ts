import { useState } from "react";
import { createRuns, type Runs } from "./runs";
import { useMounted } from "./useMounted";

/** The runs of one kind of work in a view: leaving the view ends them all. */
export function useRuns(): Runs {
  const mounted = useMounted();
  const [runs] = useState(() => createRuns(() => mounted.current));
  return runs;
}
