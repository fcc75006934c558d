import { openSite } from './browser.mjs';
import { press } from './page-driver.mjs';
const site = await openSite(process.env.TOVK_PAGE_DIR);
const page = await site.open('?seed=1');
page.on('console', (m) => console.log(m.text()));
await page.waitForFunction(() => window.tovkSound.speechStarted, { timeout: 20000 });
await page.click('#section-map');
await new Promise((r) => setTimeout(r, 500));
for (let i = 0; i < 4; i++) {
  const t = await page.evaluate(() => performance.timeOrigin + performance.now());
  await press(page, i % 2 ? 'Repeat' : 'Call CQ');
  await page.waitForFunction((since) => window.tovkSound.speechHanded > since, { timeout: 10000 }, t).catch(() => {});
  console.log('latency', await page.evaluate((since) => window.tovkSound.speechHanded - since, t));
  await new Promise((r) => setTimeout(r, 2000));
}
await site.close();
