#pragma once
// Permission checks cannot be made as root, who reads everything. When the suite runs as root,
// such a check runs in a child process of this test binary that has dropped to the unprivileged
// user "nobody" (65534) and runs one named test; the parent waits for its verdict.
#include <map>
#include <string>

namespace vornix::testing {

// True in the unprivileged child started by run_test_unprivileged.
bool in_unprivileged_child();

// Runs the test `test_name` ("Suite.Name") as a separate process of this binary, as "nobody"
// when we are root (as ourselves otherwise), with the extra environment `env`. Returns its
// exit status (0 when the test passed). Files the child must reach have to be readable by it.
int run_test_unprivileged(const std::string& test_name, const std::map<std::string, std::string>& env);

// Called by the child test when it reached its end; without it the parent sees a failure
// (a filter that matched nothing also exits 0).
void mark_unprivileged_child_done();

// Makes the test's own temporary folders traversable by other users (the child runs as one).
void open_test_root_to_others();

// The uid the permission checks run under.
unsigned unprivileged_uid();

}  // namespace vornix::testing
