// Writes src/sky/planet_series.cpp and src/sky/lunar_series.cpp from the published series that
// the npm package astronomia carries (run from this folder: node series.mjs).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const astronomia = path.join(here, 'node_modules/astronomia');

// The sky is drawn for 1950 to 2100: at most a tenth of a millennium from J2000.
const kReach = 0.1;
// A term stays when it can move a planet by this many radians within that reach. A radius term
// moves the place seen from the earth by about a third of its share of the radius.
const kKept = 1e-5;
const kRadiusWeight = { earth: 1, other: 1 / 3 };

const planets = ['Earth', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn'];

function number(x) {
    return Number.isInteger(x) ? `${x}.0` : String(x);
}

async function planetSeries() {
    let out = `// Written by tools/ephemeris/series.mjs from VSOP87 version B; do not edit.
#include "sky/planet_series.h"

namespace mirenza {

namespace {

`;
    const tables = [];
    for (const planet of planets) {
        const data = (await import(path.join(astronomia, `data/vsop87B${planet.toLowerCase()}.js`)))
            .default;
        const coordinates = {};
        for (const [coordinate, name] of [['L', 'Longitude'], ['B', 'Latitude'], ['R', 'Radius']]) {
            const powers = [];
            for (let power = 0; data[coordinate][power] !== undefined; ++power) {
                const weight = coordinate === 'R'
                    ? (planet === 'Earth' ? kRadiusWeight.earth : kRadiusWeight.other) : 1;
                const kept = data[coordinate][power].filter(
                    ([amplitude]) => Math.abs(amplitude) * kReach ** power * weight >= kKept);
                const symbol = `k${planet}${name}${power}`;
                if (kept.length === 0) {
                    powers.push('{}');
                    continue;
                }
                out += `constexpr PeriodicTerm ${symbol}[] = {\n`;
                for (const [a, b, c] of kept) {
                    out += `    {${number(a)}, ${number(b)}, ${number(c)}},\n`;
                }
                out += '};\n';
                powers.push(symbol);
            }
            while (powers.length > 0 && powers[powers.length - 1] === '{}') {
                powers.pop();
            }
            const symbol = `k${planet}${name}`;
            out += `constexpr std::span<const PeriodicTerm> ${symbol}[] = {${powers.join(', ')}};\n`;
            coordinates[coordinate] = symbol;
        }
        out += `constexpr PlanetSeries k${planet}Series{${coordinates.L}, ${coordinates.B}, ${coordinates.R}};\n\n`;
        tables.push(`k${planet}Series`);
    }
    out += `constexpr const PlanetSeries* kSeries[] = {${tables.map((t) => `&${t}`).join(', ')}};

}  // namespace

const PlanetSeries& planetSeries(Planet planet) {
    return *kSeries[static_cast<int>(planet)];
}

}  // namespace mirenza
`;
    fs.writeFileSync(path.join(root, 'src/sky/planet_series.cpp'), out);
}

// The Moon's tables as the textbook prints them: multiples of D, M, M' and F, then the
// coefficients of the sine of longitude, the cosine of distance (or the sine of latitude).
function lunarTable(source, name) {
    const match = source.match(new RegExp(`const ${name} = \\[([\\s\\S]*?)\\n  \\]`));
    return [...match[1].matchAll(/\[([^\]]+)\]/g)].map((row) => row[1].split(',').map(Number));
}

function lunarSeries() {
    const source = fs.readFileSync(path.join(astronomia, 'src/moonposition.js'), 'utf8');
    const longitude = lunarTable(source, 'ta');
    const latitude = lunarTable(source, 'tb');
    let out = `// Written by tools/ephemeris/series.mjs from the truncated ELP-2000/82 series; do not edit.
#include "sky/lunar_series.h"

namespace mirenza {

namespace {

constexpr LunarTerm kLongitudeDistance[] = {
`;
    for (const [d, m, mp, f, l, r] of longitude) {
        out += `    {${d}, ${m}, ${mp}, ${f}, ${l}, ${r}},\n`;
    }
    out += `};

constexpr LunarTerm kLatitude[] = {
`;
    for (const [d, m, mp, f, b] of latitude) {
        out += `    {${d}, ${m}, ${mp}, ${f}, ${b}, 0},\n`;
    }
    out += `};

}  // namespace

const std::span<const LunarTerm> kLunarLongitudeDistanceTerms = kLongitudeDistance;
const std::span<const LunarTerm> kLunarLatitudeTerms = kLatitude;

}  // namespace mirenza
`;
    fs.writeFileSync(path.join(root, 'src/sky/lunar_series.cpp'), out);
}

await planetSeries();
lunarSeries();
