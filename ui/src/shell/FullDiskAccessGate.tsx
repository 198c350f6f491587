type Props = {
  /** True while the frame's probe answered that access is missing and the gate has not ended. */
  open: boolean;
  /** Access granted or the user skipped: the gate ends for the page's life. */
  onDone: () => void;
};

/**
 * Covers the whole window (a fixed layer over the frame) while `open`. Until its screen exists it
 * lets the frame through; the views explain missing access on their own error screens.
 */
export function FullDiskAccessGate(props: Props) {
  void props;
  return null;
}
