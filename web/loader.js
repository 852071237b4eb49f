"use strict";
// Starts the calculator: checks that the browser runs the core's WebAssembly,
// loads the core, picks the catalogue of the reader's language and hands it
// over, then lets the service worker keep the site for the next visit.
// Written in the JavaScript every browser reads, so that one too old for the
// core still reaches the sentence that says so.
(function () {
    // Run as a worker by the page (below): the browser's first number format
    // is slow to make, and once made on this thread it is quick on the
    // page's, where the core reads the separators.
    if (typeof document === "undefined") {
        try {
            new Intl.NumberFormat(navigator.language).formatToParts(12345.6);
        } catch (error) {
            // The page's own reading meets it too, and reports it.
        }
        close();
        return;
    }

    // The smallest module that throws and catches: one type () -> (), one
    // function, one tag and a body "try; throw 0; catch 0; end". The core is
    // built with these instructions; a browser that refuses them cannot run it.
    var exceptionsModule = new Uint8Array([
        0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,  // "\0asm", version 1
        0x01, 0x04, 0x01, 0x60, 0x00, 0x00,              // types: () -> ()
        0x03, 0x02, 0x01, 0x00,                          // functions: one of type 0
        0x0d, 0x03, 0x01, 0x00, 0x00,                    // tags: one exception of type 0
        0x0a, 0x0b, 0x01, 0x09, 0x00,                    // code: one body, no locals
        0x06, 0x40, 0x08, 0x00, 0x07, 0x00, 0x0b, 0x0b   // try, throw 0, catch 0, end, end
    ]);

    // The languages the site holds a catalogue of, as the build found them.
    var catalogues = [@RESONAUT_SITE_CATALOGUES@];

    function show(id) {
        document.getElementById(id).hidden = false;
    }

    function runsTheCore() {
        try {
            return typeof WebAssembly === "object" && typeof Uint8Array === "function"
                && WebAssembly.validate(exceptionsModule);
        } catch (error) {
            return false;
        }
    }

    // Past this point the browser runs the core, so it has promises too.

    // The reader's catalogues that the site holds, fetched together, by
    // name; one that does not arrive (not kept, and no network) is left out.
    // Which of them is used, the first that reads as one, the core decides.
    function fetchCatalogues(names) {
        var held = names.filter(function (name) { return catalogues.indexOf(name) >= 0; });
        var fetched = {};
        return Promise.all(held.map(function (name) {
            return fetch("locale/" + encodeURIComponent(name) + "/LC_MESSAGES/resonaut.mo")
                .then(function (response) {
                    return response.ok ? response.arrayBuffer() : null;
                })
                .then(function (bytes) {
                    if (bytes) {
                        fetched[name] = new Uint8Array(bytes);
                    }
                }, function () {
                    // Left out: the next language, else English.
                });
        })).then(function () { return fetched; });
    }

    // A new build's worker waits until this page has all its files, so that
    // the page never mixes two builds; it takes over for the next load.
    function keepForNextVisit() {
        if (!("serviceWorker" in navigator)) {
            return;
        }
        function promote(worker) {
            if (worker && worker.state === "installed") {
                worker.postMessage("take over");
            }
        }
        navigator.serviceWorker.register("service_worker.js").then(function (registration) {
            promote(registration.waiting);
            registration.addEventListener("updatefound", function () {
                var worker = registration.installing;
                if (worker) {
                    worker.addEventListener("statechange", function () { promote(worker); });
                }
            });
            // Asked at once, not only when the browser gets round to it, so
            // that the load after a new build shows it.
            return registration.update().catch(function () {
                // No network: the kept build stays.
            });
        }).catch(function (error) {
            // The page works without it, only not offline.
            console.warn("The page will not be kept for offline use:", error);
        });
    }

    // While the core downloads and compiles, another thread makes the
    // browser's number formats ready (this file's first lines).
    function prepareNumberFormats() {
        try {
            if (typeof Worker === "function" && document.currentScript) {
                new Worker(document.currentScript.src);
            }
        } catch (error) {
            // Only slower: the core makes them itself.
        }
    }

    function start() {
        if (!runsTheCore()) {
            show("unsupported");
            return;
        }
        prepareNumberFormats();
        var module = null;
        var languages = [];
        new Promise(function (resolve) {
            if (typeof createResonaut !== "function") {
                throw new Error("resonaut.js did not load");
            }
            resolve(createResonaut());
        }).then(function (loaded) {
            module = loaded;
            languages = navigator.languages && navigator.languages.length
                ? Array.prototype.slice.call(navigator.languages) : [navigator.language];
            return fetchCatalogues(module.catalogueNames(languages));
        }).then(function (fetched) {
            module.start(languages, fetched);
            document.documentElement.dataset.ready = "1";
        }).catch(function (error) {
            console.error("The calculator could not be loaded:", error);
            show("failed");
        }).then(keepForNextVisit);
    }

    start();
})();
