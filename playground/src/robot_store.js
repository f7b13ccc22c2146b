// The robots kept in the browser (localStorage): each with its files and settings, so
// that a visit finds the work of the last, and several robots can be kept side by side.
// A store that cannot be read or written (private browsing, a full quota) leaves the page
// working without it.
const STORE_KEY = 'zq1c-playground';

// { robots: [{ id, files: [[name, text]...], width, debug }...], current: id } or null.
export function loadStore(storage = globalThis.localStorage) {
  try {
    const stored = JSON.parse(storage.getItem(STORE_KEY));
    if (!stored || !Array.isArray(stored.robots)) return null;
    const robots = stored.robots.filter((robot) => robot && typeof robot.id === 'string' && Array.isArray(robot.files) &&
      robot.files.length > 0 && robot.files.every((f) => Array.isArray(f) && typeof f[0] === 'string' && typeof f[1] === 'string'));
    return robots.length ? { robots, current: stored.current } : null;
  } catch {
    return null;
  }
}

// Saves the robots; false when the browser refused.
export function saveStore(store, storage = globalThis.localStorage) {
  try {
    storage.setItem(STORE_KEY, JSON.stringify(store));
    return true;
  } catch {
    return false;
  }
}

export function newRobotId() {
  return `r${Date.now().toString(36)}${Math.floor(Math.random() * 1e6).toString(36)}`;
}
