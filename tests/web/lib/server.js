// A static server of the tests' own over the built site, on the loopback
// address and a free port: it can be stopped in the middle of a test to take
// the network away, and it records every request it answers.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.ico': 'image/x-icon',
    '.mo': 'application/octet-stream',
    '.txt': 'text/plain; charset=utf-8',
};

export function mimeType(file) {
    return TYPES[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
}

// Serves `root`; resolves once listening. `stop()` closes every connection too,
// so that the browser really finds nothing there afterwards.
export async function startServer(root) {
    const requests = [];
    const sockets = new Set();
    const server = http.createServer((req, res) => {
        requests.push(req.url);
        const url = new URL(req.url, 'http://127.0.0.1');
        let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
        if (!file.startsWith(path.normalize(root))) {
            res.writeHead(403).end();
            return;
        }
        if (url.pathname.endsWith('/'))
            file = path.join(file, 'index.html');
        fs.readFile(file, (error, body) => {
            if (error) {
                res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found');
                return;
            }
            res.writeHead(200, { 'Content-Type': mimeType(file), 'Cache-Control': 'no-cache' }).end(body);
        });
    });
    server.on('connection', socket => {
        sockets.add(socket);
        socket.on('close', () => sockets.delete(socket));
    });
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', resolve);
    });
    const { port } = server.address();
    let running = true;
    return {
        url: `http://127.0.0.1:${port}/`,
        origin: `http://127.0.0.1:${port}`,
        requests,
        async stop() {
            if (!running)
                return;
            running = false;
            const closed = new Promise(resolve => server.close(resolve));
            for (const socket of sockets)
                socket.destroy();
            await closed;
        },
    };
}
