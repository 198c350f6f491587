#pragma once
// The shapes of Flatpak names, checked strictly before a name reaches a path, a bus call or a
// tool's argument vector: application ids ("org.gnome.Maps"), the ids the desktop's permission
// store files snaps under ("snap.firefox"), and runtime refs ("runtime/org.gnome.Platform/x86_64/44").
#include <string_view>

namespace vornix {

// Two or more dot-separated elements of ASCII letters, digits, "_" and "-", each starting with
// a letter or "_"; at most 255 characters. Never "/", "..", spaces or empty parts.
bool is_flatpak_app_id(std::string_view id);

// A Flatpak application id, or "snap." followed by a snap's name (lower-case letters, digits and
// "-", at most 40 characters).
bool is_portal_app_id(std::string_view id);

// "runtime/" id "/" arch "/" branch: an id as above; an arch of ASCII letters, digits and "_";
// a branch of ASCII letters, digits, "_", "-" and ".", not starting with "." or "-".
bool is_runtime_ref(std::string_view ref);

}  // namespace vornix
