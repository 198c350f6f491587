// The commands only the Overview calls.
import { invoke } from "../shell/bridge";

/** Answers the number of bytes freed. */
export const reclaimMemory = () => invoke<number>("reclaim_memory");
