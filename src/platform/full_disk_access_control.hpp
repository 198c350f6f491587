#pragma once
// Whether the system keeps private data behind a Full Disk Access control that the program may
// lack. macOS does; Linux has no such control, so there the program always has that access and
// nothing asks the user to grant it.
namespace vornix {

bool has_full_disk_access_control();

}  // namespace vornix
