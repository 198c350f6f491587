// A record that names a file gives its path as readable text, plus the exact path as a file URI
// where that text is lossy (a name that is not UTF-8). Whatever goes back to the back end about
// the file — selection, removal, reveal, a folder to open — is this reference, never the text,
// so that a look-alike name can never be the one acted on.

export interface NamesPath {
  path: string;
  pathUri?: string;
}

/** The string that names this very file for the back end. */
export const pathRef = (r: NamesPath): string => r.pathUri ?? r.path;
