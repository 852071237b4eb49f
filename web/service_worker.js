"use strict";
// Keeps every file of the site, so that after one visit the calculator opens
// and works with no network. The build writes the list of files and names the
// store after their content: a new build brings a new store and drops the old.
const STORE = "resonaut-@RESONAUT_SITE_HASH@";
const FILES = [@RESONAUT_SITE_FILES@];

self.addEventListener("install", (event) => {
    // Asked of the server again (answered "not modified" for what the page has
    // just loaded), so that no copy from an earlier build enters the store.
    event.waitUntil(caches.open(STORE).then((store) =>
        store.addAll(FILES.map((file) => new Request(file, {cache: "no-cache"})))));
});

// A new build waits until the page that found it has loaded all its files.
self.addEventListener("message", (event) => {
    if (event.data === "take over") {
        self.skipWaiting();
    }
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names
            .filter((name) => name.startsWith("resonaut-") && name !== STORE)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The site's own files from the store; anything else as the network answers.
self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    event.respondWith(caches.open(STORE)
        .then((store) => store.match(request, {ignoreSearch: true}))
        .then((kept) => kept || fetch(request).catch(() => Response.error())));
});
