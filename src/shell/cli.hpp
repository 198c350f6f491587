#pragma once
// `vornix call <command> [<json-object>] [--events]`: runs one command in-process.
// Exit 0 with the result JSON on stdout; exit 1 with the error as a JSON string on stdout;
// exit 2 with a message on stderr for an unknown command or unparsable arguments.
// --events prints each event as one JSON line on stderr.

namespace vornix {

int run_call(int argc, char** argv);

}  // namespace vornix
