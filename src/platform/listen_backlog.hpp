#pragma once
// How many connections a listening socket asks the system to queue before they are accepted.

namespace vornix {

unsigned listen_backlog();

}  // namespace vornix
