// Writes tests/sky/body_places_fixture.inc: places of the Moon and the planets from an ephemeris
// of its own, astronomy-engine, which the tests hold the sky's places against (run from this
// folder: node fixture.mjs).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as Astronomy from 'astronomy-engine';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');

// In the order of the sky's SolarSystemBody.
const bodies = ['Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn'];

// Moments from 1950 to 2100 at steps that share no period with any body's motion, so that the
// places fall all round each orbit.
const first = Date.UTC(1950, 0, 1);
const last = Date.UTC(2100, 11, 31);
const count = 151;
const moments = [];
for (let i = 0; i < count; ++i) {
    moments.push(Math.round((first + (i * (last - first)) / (count - 1)) / 1000) + i * 7919);
}

function place(body, unixSeconds) {
    // The J2000 mean equator and equinox, light time allowed for, no aberration: the astrometric
    // place, as the stars' places are.
    const vector = Astronomy.GeoVector(Astronomy.Body[body], new Date(unixSeconds * 1000), false);
    const sphere = Astronomy.SphereFromVector(vector);
    const ra = ((sphere.lon % 360) + 360) % 360;
    return `{SolarSystemBody::${body}, ${unixSeconds}, ${ra.toFixed(6)}, ${sphere.lat.toFixed(6)}, ${vector.Length().toFixed(9)}}`;
}

let out = `// Written by tools/ephemeris/fixture.mjs with astronomy-engine ${JSON.parse(fs.readFileSync(path.join(here, 'node_modules/astronomy-engine/package.json'))).version}; do not edit.
// Body, Unix time, J2000 astrometric right ascension and declination in degrees, distance in
// astronomical units.
`;
for (const moment of moments) {
    for (const body of bodies) {
        out += `${place(body, moment)},\n`;
    }
}
fs.writeFileSync(path.join(root, 'tests/sky/body_places_fixture.inc'), out);

// The Moon at new, first quarter and full in 2026, with the share of its disc that is lit.
let phases = `// Written by tools/ephemeris/fixture.mjs; do not edit.
// Unix time, the Moon's phase angle in degrees (0 full, 180 new), the lit share of its disc.
`;
let search = Astronomy.MakeTime(new Date(Date.UTC(2026, 0, 1)));
for (const [name, longitude] of [['new', 0], ['first quarter', 90], ['full', 180], ['last quarter', 270]]) {
    const time = Astronomy.SearchMoonPhase(longitude, search, 40);
    const illumination = Astronomy.Illumination(Astronomy.Body.Moon, time);
    const unixSeconds = Math.round(time.date.getTime() / 1000);
    phases += `{${unixSeconds}, ${illumination.phase_angle.toFixed(3)}, ${illumination.phase_fraction.toFixed(4)}},  // ${name}, ${time.date.toISOString()}\n`;
}
fs.writeFileSync(path.join(root, 'tests/sky/moon_phases_fixture.inc'), phases);
