// The success notice a removal leaves, with its Undo.
import type { Locator, Page } from "playwright-core";

/**
 * Confirms the open removal dialog, waits for the success notice with its Undo and holds the
 * notice under the pointer (it would leave after 6 s otherwise); answers the Undo button.
 */
export async function confirmAndHoldUndo(page: Page): Promise<Locator> {
  await page.getByRole("alertdialog").getByRole("button").last().click();
  const notice = page.locator('[data-notice="success"]');
  const undo = notice.getByTestId("undo-trash");
  await undo.waitFor({ timeout: 20_000 });
  await notice.hover();
  return undo;
}
