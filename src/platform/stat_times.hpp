#pragma once
// The times of a status record, which each system spells its own way.
#include <sys/stat.h>

#include <ctime>

namespace vornix {

timespec modified_time(const struct stat& st);
timespec changed_time(const struct stat& st);

}  // namespace vornix
