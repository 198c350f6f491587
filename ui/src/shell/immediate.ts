// React's scheduler hands its work on to the next task through `setImmediate` where the page has
// one, else through a `MessageChannel`. In WebKit a message on a channel goes by way of the network
// process, so every render of a view that refreshes itself wakes that process too; a zero-delay
// timer stays within the page. Imported before React, which looks for the function once, as it loads.
const scope = globalThis as { setImmediate?: (run: () => void) => unknown };
if (typeof scope.setImmediate !== "function") scope.setImmediate = (run: () => void) => setTimeout(run, 0);

export {};
