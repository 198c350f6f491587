#pragma once
#include <gtk/gtk.h>

#include <optional>
#include <string>

namespace vornix {

// A modal folder chooser; nullopt when the user cancels. Interface thread only.
std::optional<std::string> choose_folder(GtkWindow* parent, const std::string& title);

}  // namespace vornix
