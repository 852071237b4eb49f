// The value fields' key filter cases every window types,
// tests/data/key_filter_cases.txt (the file says what its columns are), read
// as the core's and the desktop's tests read them.
import { readFileSync } from 'node:fs';

const FILE = new URL('../../data/key_filter_cases.txt', import.meta.url);

// "\xHH" written for a control character becomes the character.
function unescaped(text, where) {
    return text.replace(/\\(x[0-7][0-9a-fA-F])?/g, (escape, hex) => {
        if (!hex)
            throw new Error(`${where}: a backslash not followed by xHH (below x80)`);
        return String.fromCharCode(parseInt(hex.slice(1), 16));
    });
}

function choice(text, yes, no, where) {
    if (text === yes || text === no)
        return text === yes;
    throw new Error(`${where}: "${text}" is neither ${yes} nor ${no}`);
}

// Every case: { name, before, selected, typed, after, highlightKept }, the
// texts with "." as the decimal separator.
export function keyFilterCases() {
    const cases = [];
    readFileSync(FILE, 'utf8').split('\n').forEach((raw, index) => {
        const line = raw.replace(/\r$/, '');
        const where = `${FILE.pathname}:${index + 1}`;
        if (/^ *(#|$)/.test(line))
            return;
        const columns = line.split('|').map(column => column.replace(/^ +| +$/g, ''));
        if (columns.length !== 6 || columns[0] === '')
            throw new Error(`${where}: not six columns with a name`);
        const [name, before, selected, typed, after, highlight] = columns;
        cases.push({
            name,
            before: unescaped(before, where),
            selected: choice(selected, 'yes', 'no', where),
            typed: unescaped(typed, where),
            after: unescaped(after, where),
            highlightKept: choice(highlight, 'kept', 'withdrawn', where),
        });
    });
    if (cases.length === 0)
        throw new Error(`${FILE.pathname} holds no case`);
    return cases;
}
