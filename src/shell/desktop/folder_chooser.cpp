/*
 * Shows a modal GTK folder chooser over the given parent and returns the chosen local path, or
 * nullopt when the user cancels, closes the dialog or no filename comes back.
 */
#include "shell/desktop/folder_chooser.hpp"

namespace vornix {

std::optional<std::string> choose_folder(GtkWindow* parent, const std::string& title) {
  GtkWidget* dialog = gtk_file_chooser_dialog_new(title.empty() ? "Choose a Folder" : title.c_str(), parent,
                                                  GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "_Cancel",
                                                  GTK_RESPONSE_CANCEL, "_Open", GTK_RESPONSE_ACCEPT, nullptr);
  gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(dialog), TRUE);
  std::optional<std::string> picked;
  // gtk_dialog_run blocks in a nested main loop until a response, and any response other than Open
  // leaves the result empty.
  if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
      picked = name;
      g_free(name);
    }
  }
  gtk_widget_destroy(dialog);
  return picked;
}

}  // namespace vornix
