/*
 * On Linux the two times come straight from the st_mtim and st_ctim fields.
 */
#include "platform/stat_times.hpp"

namespace vornix {

timespec modified_time(const struct stat& st) { return st.st_mtim; }
timespec changed_time(const struct stat& st) { return st.st_ctim; }

}  // namespace vornix
