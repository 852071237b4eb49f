// A screenshot's pixels: the 8-bit RGB or RGBA, non-interlaced PNG the
// browsers write, read with Node's own zlib.
import zlib from 'node:zlib';

const SIGNATURE = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// { width, height, at(x, y) -> [r, g, b] } of a PNG's bytes.
export function readPng(bytes) {
    if (!bytes.subarray(0, 8).equals(SIGNATURE))
        throw new Error('not a PNG');
    let width = 0, height = 0, channels = 0;
    const data = [];
    for (let at = 8; at < bytes.length;) {
        const length = bytes.readUInt32BE(at);
        const type = bytes.toString('latin1', at + 4, at + 8);
        const body = bytes.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const [depth, colorType, , , interlace] = body.subarray(8, 13);
            channels = { 2: 3, 6: 4 }[colorType];
            if (depth !== 8 || !channels || interlace)
                throw new Error(`a PNG of depth ${depth}, colour type ${colorType}, interlace ${interlace}`);
        } else if (type === 'IDAT') {
            data.push(body);
        }
        at += 12 + length;
    }
    const raw = zlib.inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? pixels[y * stride + i - channels] : 0;
            const b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
            const c = i >= channels && y > 0 ? pixels[(y - 1) * stride + i - channels] : 0;
            const predicted = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
            pixels[y * stride + i] = (line[i] + predicted) & 0xFF;
        }
    }
    return {
        width, height,
        at(x, y) {
            const i = Math.round(y) * stride + Math.round(x) * channels;
            return [pixels[i], pixels[i + 1], pixels[i + 2]];
        },
    };
}
