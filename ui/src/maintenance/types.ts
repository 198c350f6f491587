// The records of the back end that only this view reads, with the keys it writes.

export interface SimRuntime {
  identifier: string;
  name: string;
  sizeBytes: number;
  state: string;
  lastUsed: string | null;
  deletable: boolean;
}

export type ActionId = "ram" | "dns" | "spotlight" | "fonts" | "menu";

export type ActionStatus = "idle" | "running" | "success" | "cancelled" | "error";

export interface ActionState {
  status: ActionStatus;
  message: string;
}
