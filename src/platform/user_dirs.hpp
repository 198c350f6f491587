#pragma once
// The user's own folders of a Linux desktop (Downloads, Videos, ...), which are localised per
// user and named in ~/.config/user-dirs.dirs (`XDG_DOWNLOAD_DIR="$HOME/Téléchargements"`). The
// file is read, never the environment: HOME stays the only variable the program reads.
#include <filesystem>
#include <optional>
#include <string_view>

namespace vornix {

enum class UserDir { Desktop, Documents, Download, Music, Pictures, PublicShare, Templates, Videos };

struct UserDirs {
  std::optional<std::filesystem::path> desktop, documents, download, music, pictures, public_share, templates, videos;
};

// The folders named in the text of a user-dirs.dirs file. A value is `"$HOME/..."` or an
// absolute path in double quotes; any other line, an unknown key, a relative path, a ".."
// step or a NUL byte is ignored. At most the first 64 KiB and 256 lines are looked at.
UserDirs parse_user_dirs(std::string_view text, const std::filesystem::path& home);

// The file under `home` parsed; unreadable, absent or odd: no folder named.
UserDirs read_user_dirs(const std::filesystem::path& home);

// The folder the file names for `which`, else its default under home ("Downloads", ...).
std::filesystem::path user_dir(const UserDirs& dirs, UserDir which, const std::filesystem::path& home);

// The same, only when the folder lies strictly inside home below a visible name (neither home
// itself nor under a hidden folder): the form rules that admit or guard a folder may trust.
// Otherwise the default under home.
std::filesystem::path user_dir_in_home(const UserDirs& dirs, UserDir which, const std::filesystem::path& home);

}  // namespace vornix
