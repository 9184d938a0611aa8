#pragma once

namespace mirenza::skygen {

// The night the program icon shows, on a grid of 32 x 32 cells: the 16-colour pixel art lights
// whole cells from it, and the true-colour images rasterise the same shapes at their own size.
inline constexpr int kIconGrid = 32;

// How bright a shape is: the 16-colour image's white, silver and grey.
enum class Light { Grey = 1, Silver = 2, White = 3 };

// A four-pointed sparkle centred on cell (x, y), whose arms narrow to a point: a spot's distance
// from the centre is measured as (sqrt|dx| + sqrt|dy|)^2, which grows fast off the axes, so the
// lit area is a concave diamond. It is white within `white` of the centre, then silver, then
// grey out to `grey`.
struct IconSparkle {
    int x;
    int y;
    double white;
    double silver;
    double grey;
};

// A point star filling cell (x, y).
struct IconPointStar {
    int x;
    int y;
    Light light;
};

inline constexpr IconSparkle kIconSparkles[] = {
    // The bright star the eye lands on first, a little above and left of the middle. Its thick
    // heart keeps it bright when the icon is shown small, where thin arms fade to grey.
    {12, 12, 5.5, 7.5, 9.5},
    // A smaller companion low on the right balances it.
    {24, 23, 2.5, 3.5, 4.5},
    // Two small glints in the remaining corners.
    {25, 6, 1.5, 1.5, 2.5},
    {6, 25, 1.5, 1.5, 2.5},
};

// Brightest to faintest, kept clear of the sparkles' arms.
inline constexpr IconPointStar kIconPointStars[] = {
    {3, 4, Light::White},   {19, 2, Light::White},  {29, 14, Light::White}, {16, 27, Light::White},
    {28, 30, Light::White}, {2, 16, Light::Silver}, {8, 30, Light::Silver}, {21, 17, Light::Silver},
    {30, 2, Light::Silver}, {8, 1, Light::Grey},    {27, 18, Light::Grey},  {9, 21, Light::Grey},
    {1, 10, Light::Grey},   {17, 7, Light::Grey},   {22, 29, Light::Grey},  {5, 20, Light::Grey},
};

}  // namespace mirenza::skygen
