"use strict";
// Starts the calculator: checks that the browser runs the core's WebAssembly,
// loads the core, picks the catalogue of the reader's language and hands it
// over, then lets the service worker keep the site for the next visit.
(function () {
    // The smallest module that throws and catches: one type () -> (), one
    // function, one tag and a body "try; throw 0; catch 0; end". The core is
    // built with these instructions; a browser that refuses them cannot run it.
    const exceptionsModule = new Uint8Array([
        0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,  // "\0asm", version 1
        0x01, 0x04, 0x01, 0x60, 0x00, 0x00,              // types: () -> ()
        0x03, 0x02, 0x01, 0x00,                          // functions: one of type 0
        0x0d, 0x03, 0x01, 0x00, 0x00,                    // tags: one exception of type 0
        0x0a, 0x0b, 0x01, 0x09, 0x00,                    // code: one body, no locals
        0x06, 0x40, 0x08, 0x00, 0x07, 0x00, 0x0b, 0x0b,  // try, throw 0, catch 0, end, end
    ]);

    // The languages the site holds a catalogue of, as the build found them.
    const catalogues = [@RESONAUT_SITE_CATALOGUES@];

    function show(id) {
        document.getElementById(id).hidden = false;
    }

    function runsTheCore() {
        try {
            return typeof WebAssembly === "object" && WebAssembly.validate(exceptionsModule);
        } catch (error) {
            return false;
        }
    }

    // The first of the reader's catalogues the site holds, or null (English).
    async function catalogue(names) {
        for (const name of names.filter((name) => catalogues.includes(name))) {
            try {
                const response = await fetch("locale/" + encodeURIComponent(name) + "/LC_MESSAGES/resonaut.mo");
                if (response.ok) {
                    return new Uint8Array(await response.arrayBuffer());
                }
            } catch (error) {
                // Not kept and no network: the next language, else English.
            }
        }
        return null;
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
        navigator.serviceWorker.register("service_worker.js").then((registration) => {
            promote(registration.waiting);
            registration.addEventListener("updatefound", () => {
                const worker = registration.installing;
                if (worker) {
                    worker.addEventListener("statechange", () => promote(worker));
                }
            });
            // Asked at once, not only when the browser gets round to it, so
            // that the load after a new build shows it.
            return registration.update().catch(() => {
                // No network: the kept build stays.
            });
        }).catch((error) => {
            // The page works without it, only not offline.
            console.warn("The page will not be kept for offline use:", error);
        });
    }

    async function start() {
        if (!runsTheCore()) {
            show("unsupported");
            return;
        }
        try {
            if (typeof createResonaut !== "function") {
                throw new Error("resonaut.js did not load");
            }
            const module = await createResonaut();
            const languages = navigator.languages && navigator.languages.length
                ? Array.from(navigator.languages) : [navigator.language];
            const bytes = await catalogue(module.catalogueNames(languages));
            module.start(bytes);
            document.documentElement.dataset.ready = "1";
        } catch (error) {
            console.error("The calculator could not be loaded:", error);
            show("failed");
        } finally {
            keepForNextVisit();
        }
    }

    start();
})();
