// The records the permissions listing answers, with the keys the back end writes.

export interface Permission {
  label: string;
  category: string;
  limited: boolean;
  system: boolean;
}

export interface AppPermissions {
  client: string;
  name: string;
  isPath: boolean;
  installed: boolean;
  permissions: Permission[];
}
