// The record the simulator runtimes section reads, as the back end sends it.

export interface SimRuntime {
  identifier: string;
  name: string;
  sizeBytes: number;
  state: string;
  lastUsed: string | null;
  deletable: boolean;
}

export type ActionId = "ram" | "dns" | "spotlight";

export type ActionStatus = "idle" | "running" | "success" | "cancelled" | "error";

export interface ActionState {
  status: ActionStatus;
  message: string;
}
