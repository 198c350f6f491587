// The records of the back end that only this view reads, with the keys it writes.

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
