// One tab at a time writes the profile: the tab that holds the Web Lock "orbsiege-profile" for as long as it is
// open. A tab that finds the lock held says so (the game shows it on the title screen and saves nothing) and queues
// for it; when the other tab closes, the lock passes here and the game may take the profile over. The browser lets
// go of a lock when its tab closes or crashes.
(function () {
  const state = { heldElsewhere: false, granted: false };
  window.orbsiegeProfileLock = state;
  if (!navigator.locks) {
    state.granted = true;  // a browser without Web Locks has nothing to coordinate with
    return;
  }
  const holdForever = () => new Promise(() => {});
  navigator.locks.request('orbsiege-profile', { ifAvailable: true }, (lock) => {
    if (lock) {
      state.granted = true;
      return holdForever();
    }
    state.heldElsewhere = true;
    navigator.locks.request('orbsiege-profile', () => {
      state.granted = true;
      return holdForever();
    });
    return undefined;
  });
})();
