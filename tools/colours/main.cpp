// Measures, over pictures of the real game, how well a player tells apart the zones, the atom kinds, the pending
// walls and the floors, and black wall from floor under lava, with full colour vision and without each kind of cone,
// and prints every figure beside the least that it should reach.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Vision.h"
#include "game/BoardView.h"
#include "game/Zones.h"
#include "playfield/PlayArea.h"
#include "rules/Cell.h"
#include "support/Driver.h"

namespace {

// The measured pictures hold two by two pixels for each game pixel, and patchAt and atomFaceAt
// scale their positions by the same figure.
constexpr int pixelsPerGamePixel = 2, seedsPerFloor = 3;
// The first is a CIEDE2000 difference, the second a contrast ratio; they are not interchangeable.
constexpr double leastDifference = 10, leastContrast = 3;

// In the order of the floor setting, which counts from 1: index 0 names floor 1. The loops over
// floors run to 7, so a new name needs them changed too.
constexpr const char* floorNames[] = {"Retro 4-bit", "Retro Clean", "Zigzag", "Dark", "Diamonds", "Waves", "Hexagons"};

struct Kind {
    const char* name;
    C::Gfx gfx;
};
// The index of a kind also sets its column on the board, through atomSpot, and its place in the
// sums of main.
constexpr Kind atomKinds[] = {
    {"Plain", C::GFX_BALL},           {"Blue", C::GFX_BALL_BLUEWHITE}, {"Medkit", C::GFX_BALL_MEDKIT},
    {"Bonus", C::GFX_BALL_BONUS},     {"Freeze", C::GFX_BALL_FREEZE},  {"General", C::GFX_BALL_GENERAL},
    {"Missile", C::GFX_BALL_MISSILE}, {"Dash", C::GFX_BALL_DASH},      {"Adrenaline", C::GFX_BALL_ADRENALINE},
};

/// The chamber is a room whose corners are goals, so that a goal and a zone that loses the room share a tint.
constexpr const char* chamberRoom = "R79";
struct ZoneKind {
    const char* name;
    const char* key;
    /// An end that enters it loses the room, and an atom in the room's red zones loses it too.
    bool hazard = false;
    // Only picks the pairs for the last table of the report; chamber does not read it.
    bool goal = false;
};
// The attribute of a hazard is added by key and not by place, so the red goal needs a key other
// than the red hazard's.
constexpr ZoneKind zoneKinds[] = {{"blue goal", "0000ff", false, true},
                                  {"red goal", "f10000", false, true},
                                  {"red hazard", "ff0000", true},
                                  {"yellow", "ffff00"},
                                  {"green", "00cc00"},
                                  {"purple hazard", "aa00ff", true},
                                  {"lava", "ff8800"}};

struct WallKind {
    const char* name;
    C::Content content;
};
constexpr WallKind pendingWalls[] = {{"red", C::CONTENT_RED_WALL},
                                     {"blue", C::CONTENT_BLUE_WALL},
                                     {"yellow", C::CONTENT_YELLOW_WALL},
                                     {"green", C::CONTENT_GREEN_WALL}};

// The bands must not overlap: zones fill rows 6 to 8, lava rows 14 to 17, and black wall
// everything from row 16 down. The bare floor is sampled at row 10 and the black wall at row 18,
// clear of both.
constexpr int atomRow = 2, zoneRow = 6, pendingRow = 12, blackRow = 16;
constexpr Spot bareFloor{26, 10}, blackWall{14, 18};

/// Each kind of lava lies over floor and black wall alike, in a block of two rows of each.
struct LavaBlock {
    const char* name;
    const char* key;
    int column;
};
// Six columns wide, the blocks fill columns 1 to 6, 8 to 13 and 15 to 20, with a free column
// between neighbours.
constexpr LavaBlock lavaBlocks[] = {{"still", "ff8800", 1}, {"east", "ff8801", 8}, {"south", "ff8802", 15}};
// Starting two rows above the black wall, four rows of lava cover rows 14 and 15 of floor and rows
// 16 and 17 of wall.
constexpr int lavaRow = blackRow - 2, lavaWidth = 6, lavaHeight = 4;
/// Cells within the block, so that no edge falls on them.
Spot lavaOverFloor(const LavaBlock& block) {
    return {block.column + 2, lavaRow + 1};
}
// Row 16, directly below the floor sample at row 15, so that both are taken from the same column
// of one block.
Spot lavaOverWall(const LavaBlock& block) {
    return {block.column + 2, lavaRow + 2};
}
/// Lava churns, so it is seen at moments this far apart.
constexpr platform::Millis lavaMoment = 370;
// Counts the first picture too, so chamber adds three later ones.
constexpr int lavaMoments = 4;

// Every third column: the ninth kind stands in column 25.
Spot atomSpot(int index) {
    return {1 + 3 * index, atomRow};
}
/// The middle of a block of three by three, so that no edge falls on it.
Spot zoneSpot(int index) {
    return {2 + 4 * index, zoneRow + 1};
}
// The middle of the three cells that chamber shows for each wall: for index 3, column 14 of 13 to
// 15.
Spot pendingSpot(int index) {
    return {2 + 4 * index, pendingRow};
}

/// One cell of a picture, at a pixel a game pixel.
struct Patch {
    static constexpr int width = C::CELL_WIDTH, height = C::CELL_HEIGHT;
    std::vector<Linear> pixels = std::vector<Linear>(width * height);

    // Averaged in linear light, as fine patterns blend in the eye; a mean of encoded channels
    // would give another colour.
    Linear mean() const {
        Linear sum;
        for (const Linear& pixel : pixels) sum += pixel;
        return sum / static_cast<double>(pixels.size());
    }
};

// Works only on a picture of chamber's default size, since a spot is turned into pixels by
// pixelsPerGamePixel alone. Each entry of the patch is the mean of four pixels.
Patch patchAt(const platform::Bitmap& picture, Spot spot) {
    Patch patch;
    for (int y = 0; y < Patch::height; ++y)
        for (int x = 0; x < Patch::width; ++x) {
            Linear sum;
            for (int dy = 0; dy < pixelsPerGamePixel; ++dy)
                for (int dx = 0; dx < pixelsPerGamePixel; ++dx) {
                    // For x = 3 the two columns read are 6 and 7 pixels from the cell's left edge.
                    const int px = (spot.column * C::CELL_WIDTH + x) * pixelsPerGamePixel + dx;
                    const int py = (spot.row * C::CELL_HEIGHT + y) * pixelsPerGamePixel + dy;
                    sum += linearOf(picture.row(py)[px]);
                }
            patch.pixels[y * Patch::width + x] = sum / (pixelsPerGamePixel * pixelsPerGamePixel);
        }
    return patch;
}

/// The atom's face, short of its rim, which is where it meets the floor.
Linear atomFaceAt(const platform::Bitmap& picture, Spot spot) {
    // In game pixels, so the radius below is 18 pixels of the picture.
    constexpr double reach = 9;
    const double cx = (spot.column + 0.5) * C::CELL_WIDTH * pixelsPerGamePixel;
    const double cy = (spot.row + 0.5) * C::CELL_HEIGHT * pixelsPerGamePixel;
    const int r = static_cast<int>(reach * pixelsPerGamePixel);
    Linear sum;
    int count = 0;
    for (int y = -r; y < r; ++y)
        for (int x = -r; x < r; ++x) {
            // Measured from pixel centres, which run evenly from -17.5 to 17.5 about the middle. A
            // corner of the square, at 612.5 against 324, is left out.
            if ((x + 0.5) * (x + 0.5) + (y + 0.5) * (y + 0.5) > r * r) continue;
            sum += linearOf(picture.row(static_cast<int>(cy) + y)[static_cast<int>(cx) + x]);
            ++count;
        }
    return sum / count;
}

// The lambda copies the floor and scale because it is called after this function has returned.
Driver::Options onFloor(int floor, std::uint64_t seed, int renderScale) {
    return {.seed = seed, .configure = [=](Profile& profile) {
                profile.set(setting::bgType, floor);
                profile.set(setting::gameRenderScale, renderScale);
            }};
}

/// The chamber as it is first shown. Given a list, it adds the pictures of the lava's later moments to it.
platform::Bitmap chamber(int floor, std::uint64_t seed, int renderScale = pixelsPerGamePixel,
                         platform::Size window = {C::GAME_WIDTH * pixelsPerGamePixel,
                                                  C::GAME_HEIGHT* pixelsPerGamePixel},
                         std::vector<platform::Bitmap>* later = nullptr) {
    std::vector<Board::Atom> atoms;
    for (int index = 0; index < std::ssize(atomKinds); ++index)
        atoms.push_back({atomSpot(index), C::DIRECTION_SOUTH_EAST, atomKinds[index].gfx});
    // The wall fills every row from blackRow to the bottom, which gives the black sample and the
    // lower half of each lava block.
    Board board{
        .atoms = atoms, .walls = {{{0, blackRow}, {C::COLUMNS - 1, C::ROWS - 1}}}, .mods = chamberRoom, .level = 9};
    Driver play = Driver::resuming(board, onFloor(floor, seed, renderScale));
    play.frames();
    Level& level = play.level();
    // Only the zones measured here.
    level.zones().highlightArea(0, 0, C::COLUMNS, C::ROWS, "");
    // Laid after the call that spans the whole board, since that one covers these squares as well.
    for (int index = 0; index < std::ssize(zoneKinds); ++index) {
        level.zones().highlightArea(1 + 4 * index, zoneRow, 3, 3, zoneKinds[index].key);
        if (zoneKinds[index].hazard)
            level.zones().addAttributeToArea(C::HIGHLIGHT_ATTRIBUTE_GAME_OVER_IF_WALLBUILDER_ENTER,
                                             zoneKinds[index].key);
    }
    for (const LavaBlock& block : lavaBlocks)
        level.zones().highlightArea(block.column, lavaRow, lavaWidth, lavaHeight, block.key);
    // Comes after every zone and attribute is in place, so that one drawing takes in all of them.
    level.renderHighlights();
    // The walls are put straight into the view by their content, three cells each, so no builder
    // has to run and they stand still for the picture.
    for (int index = 0; index < std::ssize(pendingWalls); ++index)
        for (int column = 1; column <= 3; ++column)
            level.boardView().show(level.playArea().grid, Spot{column + 4 * index, pendingRow}.cell(),
                                   pendingWalls[index].content);
    play.frames();
    const auto picture = [&] { return play.picture(static_cast<int>(window.width), static_cast<int>(window.height)); };
    // Taken before any waiting, so the returned picture shows the same moment whether or not a
    // list is given.
    platform::Bitmap first = picture();
    // Without a list the loop does not run at all and no further time is played.
    for (int moment = 1; later && moment < lavaMoments; ++moment) {
        play.wait(lavaMoment);
        later->push_back(picture());
    }
    return first;
}

// Works on a copy and leaves the given picture alone. The result is opaque whatever the alpha was.
platform::Bitmap seenWith(Vision vision, const platform::Bitmap& picture) {
    platform::Bitmap seen = picture;
    // One pointer walks the whole image, which relies on the rows following one another without a
    // gap.
    std::uint32_t* pixel = seen.edit(seen.rect());
    // The inverse of the decoding in linearOf, rounded to the nearest channel value, so that full
    // colour vision gives back the channels it was given.
    const auto encoded = [](double c) {
        const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
        return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
    };
    for (int i = 0; i < seen.width() * seen.height(); ++i, ++pixel) {
        const Linear c = seenWith(vision, linearOf(*pixel));
        *pixel = 0xff000000 | encoded(c.r) << 16 | encoded(c.g) << 8 | encoded(c.b);
    }
    return seen;
}

/// The chamber on every floor at two sizes of window, as each kind of eye sees it. Says whether every picture was kept.
bool keepPictures(const std::string& folder) {
    // With an error code the call reports a failure instead of throwing, and a folder that already
    // exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool kept = !error;
    struct Window {
        const char* name;
        int renderScale;
        platform::Size size;
    };
    constexpr Window windows[] = {{"1280", 2, {1280, 720}}, {"3840", 5, {3840, 2160}}};
    for (int floor = 1; floor <= 7; ++floor)
        for (const Window& window : windows) {
            // Drawn once for each floor and window, then reused for every kind of eye.
            const platform::Bitmap picture = chamber(floor, 1, window.renderScale, window.size);
            for (const Vision vision : visions) {
                // The large window is kept for full colour vision only, so each floor yields five
                // files, 35 in all.
                if (vision != Vision::Normal && window.renderScale != 2) continue;
                const std::string path =
                    folder + "/floor-" + std::to_string(floor) + "-" + window.name + "-" + nameOf(vision) + ".png";
                // A failure is noted and the loop goes on, so the other pictures are still kept.
                if (!seenWith(vision, picture).save(path)) {
                    std::fprintf(stderr, "could not keep %s\n", path.c_str());
                    kept = false;
                }
            }
        }
    return kept;
}

/// Patterns are told apart even where their mean colours agree: the least mean difference, pixel by pixel, over
/// every way of laying one cell upon the other.
double textureDifference(const Patch& one, const Patch& other, Vision vision) {
    // Both cells are converted once, before the shifts, as every overlay reads the same Lab values
    // again.
    std::vector<Lab> a, b;
    for (const Linear& pixel : one.pixels) a.push_back(labOf(seenWith(vision, pixel)));
    for (const Linear& pixel : other.pixels) b.push_back(labOf(seenWith(vision, pixel)));
    // The second cell wraps round like a tile: with a shift of one, the last column of the first
    // cell meets column 0 of the second. Two cells with the same pattern merely moved therefore
    // come out near 0.
    const auto over = [&](int sx, int sy, const std::function<double(const Lab&, const Lab&)>& difference) {
        double sum = 0;
        for (int y = 0; y < Patch::height; ++y)
            for (int x = 0; x < Patch::width; ++x)
                sum += difference(a[y * Patch::width + x],
                                  b[(y + sy) % Patch::height * Patch::width + (x + sx) % Patch::width]);
        return sum / (Patch::width * Patch::height);
    };
    // The rough difference finds the likeliest overlays, and the fine one measures them.
    std::vector<std::pair<double, int>> rough;
    // Each shift is packed into one number, row times width plus column, and unpacked below by
    // division and remainder.
    for (int sy = 0; sy < Patch::height; ++sy)
        for (int sx = 0; sx < Patch::width; ++sx)
            rough.push_back(
                {over(sx, sy, [](const Lab& p, const Lab& q) { return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b); }),
                 sy * Patch::width + sx});
    // Only the twelve smallest need to be in order, and CIEDE2000 is worked out for those alone
    // because it costs far more than a plain distance. A cell must have at least twelve pixels.
    std::ranges::partial_sort(rough, rough.begin() + 12);
    double least = 1e9;
    for (int i = 0; i < 12; ++i)
        least = std::min(least, over(rough[i].second % Patch::width, rough[i].second / Patch::width, deltaE2000));
    return least;
}

// Takes colours already averaged in linear light, and applies the eye before the change to Lab,
// which is no longer linear.
double colourDifference(Linear one, Linear other, Vision vision) {
    return deltaE2000(labOf(seenWith(vision, one)), labOf(seenWith(vision, other)));
}

// Shared by Tally::print and the tables in main, which add to it as they print; it decides the
// last line and the exit status.
int missed = 0;

/// Prints the closest pair and every pair short of the target.
struct Tally {
    std::string title;
    double target;
    // When false, the closest pair is printed for information, the target is ignored and nothing
    // can be missed.
    bool hasTarget = true;
    std::string closestPair;
    // Larger than any figure compared, so the first pair added always replaces it.
    double closest = 1e9;
    std::vector<std::string> short_;

    void add(const std::string& pair, double figure) {
        if (figure < closest) closest = figure, closestPair = pair;
        // A figure equal to the target meets it. The comparison comes before rounding, so 9.96
        // against 10 is short although it is printed as 10.0.
        if (hasTarget && figure < target) {
            char line[160];
            std::snprintf(line, sizeof line, "%s %.1f", pair.c_str(), figure);
            short_.push_back(line);
        }
    }
    // Also adds to missed, so call it once for each tally, after the last add; a second call would
    // count the same pairs again.
    void print() const {
        if (!hasTarget) {
            std::printf("  %-44s closest %-22s %6.1f\n", title.c_str(), closestPair.c_str(), closest);
            return;
        }
        std::printf("  %-44s closest %-22s %6.1f  target %4.1f  %s\n", title.c_str(), closestPair.c_str(), closest,
                    target, short_.empty() ? "met" : "MISSED");
        for (const std::string& line : short_) std::printf("      short: %s\n", line.c_str());
        // Counts pairs, not tallies: three short pairs under one title add three.
        missed += static_cast<int>(short_.size());
    }
};

}

int main(int count, char** arguments) {
    // Given a folder, it keeps there the picture of the chamber on each floor.
    const std::string folder = count > 1 ? arguments[1] : "";
    std::vector<platform::Bitmap> pictures;
    // One sum for each kind, over every floor and seed, so that the mean face does not lean on a
    // single picture.
    std::vector<Linear> atomSum(std::size(atomKinds));
    int atomSamples = 0;
    // What the tables need from one floor, so the pictures themselves can be dropped after
    // sampling.
    struct FloorLook {
        Patch bare, black;
        std::vector<Patch> zones, walls;
        /// By kind of lava, at each moment: what it makes of the floor and of black wall.
        std::vector<std::vector<std::pair<Linear, Linear>>> lava = decltype(lava)(std::size(lavaBlocks));
    };
    std::vector<FloorLook> floors;
    for (int floor = 1; floor <= 7; ++floor) {
        FloorLook look;
        for (std::uint64_t seed = 1; seed <= seedsPerFloor; ++seed) {
            std::vector<platform::Bitmap> moments;
            const platform::Bitmap picture =
                chamber(floor, seed, pixelsPerGamePixel,
                        {C::GAME_WIDTH * pixelsPerGamePixel, C::GAME_HEIGHT * pixelsPerGamePixel},
                        seed == 1 ? &moments : nullptr);
            for (int index = 0; index < std::ssize(atomKinds); ++index)
                atomSum[index] += atomFaceAt(picture, atomSpot(index));
            // Each picture holds every kind once, so one count serves all kinds: 7 floors by 3
            // seeds make 21.
            ++atomSamples;
            // The further seeds serve only the atoms; floor, walls, zones and lava are taken from
            // the first.
            if (seed != 1) continue;
            look.bare = patchAt(picture, bareFloor);
            look.black = patchAt(picture, blackWall);
            for (int index = 0; index < std::ssize(zoneKinds); ++index)
                look.zones.push_back(patchAt(picture, zoneSpot(index)));
            for (int index = 0; index < std::ssize(pendingWalls); ++index)
                look.walls.push_back(patchAt(picture, pendingSpot(index)));
            // Completes the four moments. It goes in last, which does no harm, since only the
            // least over them is used.
            moments.push_back(picture);
            for (const platform::Bitmap& moment : moments)
                for (std::size_t block = 0; block < std::size(lavaBlocks); ++block)
                    look.lava[block].push_back({patchAt(moment, lavaOverFloor(lavaBlocks[block])).mean(),
                                                patchAt(moment, lavaOverWall(lavaBlocks[block])).mean()});
        }
        // From here on index 0 stands for floor 1.
        floors.push_back(std::move(look));
    }
    // The pictures are written before any table, and a failure to keep one ends the run with
    // status 1 and no figures.
    if (!folder.empty() && !keepPictures(folder)) return 1;
    std::vector<Linear> atoms;
    for (const Linear& sum : atomSum) atoms.push_back(sum / atomSamples);

    std::printf("Floors against black wall (contrast ratio of mean colours)\n");
    for (int floor = 0; floor < 7; ++floor) {
        const double ratio = contrastRatio(floors[floor].bare.mean(), floors[floor].black.mean());
        const bool met = ratio >= leastContrast;
        missed += !met;
        std::printf("  %d %-12s %5.2f:1  target %.2f:1  %s\n", floor + 1, floorNames[floor], ratio, leastContrast,
                    met ? "met" : "MISSED");
    }

    std::printf("\nFloors against black wall under lava (contrast ratio of mean colours, the least of %d moments)\n",
                lavaMoments);
    for (int floor = 0; floor < 7; ++floor) {
        std::printf("  %d %-12s", floor + 1, floorNames[floor]);
        bool met = true;
        for (std::size_t block = 0; block < std::size(lavaBlocks); ++block) {
            // Floor and wall are compared within the same moment, and the worst moment stands for
            // the block.
            double least = 1e9;
            for (const auto& [overFloor, overWall] : floors[floor].lava[block])
                least = std::min(least, contrastRatio(overFloor, overWall));
            met = met && least >= leastContrast;
            // Each kind of lava counts by itself, so one floor can add up to three although its
            // line says MISSED once.
            missed += least < leastContrast;
            std::printf("  %s %5.2f:1", lavaBlocks[block].name, least);
        }
        std::printf("  target %.2f:1  %s\n", leastContrast, met ? "met" : "MISSED");
    }

    std::printf("\nFloors told apart from each other (CIEDE2000 of mean colours)\n");
    for (int floor = 0; floor < 7; ++floor) {
        const Lab lab = labOf(floors[floor].bare.mean());
        std::printf("  %-12s L %4.1f a %5.1f b %5.1f\n", floorNames[floor], lab.l, lab.a, lab.b);
    }
    {
        // Within fifteen of middle grey.
        constexpr double darkest = 35, lightest = 65;
        constexpr int fewest = 2, most = 3;
        int midTones = 0;
        for (int floor = 0; floor < 7; ++floor) {
            const double lightness = labOf(floors[floor].bare.mean()).l;
            // Both ends count, so a floor at exactly 35 or 65 is a mid-tone.
            midTones += lightness >= darkest && lightness <= lightest;
        }
        const bool met = midTones >= fewest && midTones <= most;
        missed += !met;
        std::printf("  on a mid-tone base (L %.0f to %.0f): %d floors  target %d to %d  %s\n", darkest, lightest,
                    midTones, fewest, most, met ? "met" : "MISSED");
    }
    for (const Vision vision : visions) {
        Tally tally{.title = nameOf(vision), .target = leastDifference};
        // Starting the inner loop one further on takes each pair once, 21 for seven floors, and
        // never sets a floor against itself, which would give 0.
        for (int one = 0; one < 7; ++one)
            for (int other = one + 1; other < 7; ++other)
                tally.add(std::string(floorNames[one]) + "-" + floorNames[other],
                          colourDifference(floors[one].bare.mean(), floors[other].bare.mean(), vision));
        tally.print();
    }

    std::printf("\nAtom kinds told apart (CIEDE2000 of the mean colour of each face)\n");
    for (int kind = 0; kind < std::ssize(atomKinds); ++kind) {
        const Lab lab = labOf(atoms[kind]);
        std::printf("  %-10s L %4.1f a %5.1f b %5.1f\n", atomKinds[kind].name, lab.l, lab.a, lab.b);
    }
    for (const Vision vision : visions) {
        Tally tally{.title = nameOf(vision), .target = leastDifference};
        // Nine kinds make 36 pairs for each kind of eye.
        for (int one = 0; one < std::ssize(atomKinds); ++one)
            for (int other = one + 1; other < std::ssize(atomKinds); ++other)
                tally.add(std::string(atomKinds[one].name) + "-" + atomKinds[other].name,
                          colourDifference(atoms[one], atoms[other], vision));
        tally.print();
    }

    std::printf("\nAtom kinds against each floor (CIEDE2000) and against black wall (contrast ratio)\n");
    std::printf(
        "  (an atom is plain on a floor when the mean colour of its face lies at least %.0f from the floor's)\n",
        leastDifference);
    for (int floor = 0; floor < 7; ++floor) {
        for (const Vision vision : visions) {
            // Here each entry is a kind against the floor rather than a pair of kinds, so a short
            // line carries only the kind's name.
            Tally tally{.title = std::string(floorNames[floor]) + ", " + nameOf(vision), .target = leastDifference};
            for (int kind = 0; kind < std::ssize(atomKinds); ++kind)
                tally.add(atomKinds[kind].name, colourDifference(atoms[kind], floors[floor].bare.mean(), vision));
            tally.print();
        }
    }
    {
        // The same tally holds contrast ratios here, so it takes the other target. Black wall is
        // taken from the first floor alone.
        Tally tally{.title = "black wall (ratio)", .target = leastContrast};
        for (int kind = 0; kind < std::ssize(atomKinds); ++kind)
            tally.add(atomKinds[kind].name, contrastRatio(atoms[kind], floors[0].black.mean()));
        tally.print();
    }

    std::printf("\nPending walls told apart (CIEDE2000 of mean colours, on Retro Clean)\n");
    // Index 1 is Retro Clean, the second floor. Four walls make six pairs for each eye.
    for (const Vision vision : visions) {
        Tally tally{.title = nameOf(vision), .target = leastDifference};
        for (int one = 0; one < std::ssize(pendingWalls); ++one)
            for (int other = one + 1; other < std::ssize(pendingWalls); ++other)
                tally.add(std::string(pendingWalls[one].name) + "-" + pendingWalls[other].name,
                          colourDifference(floors[1].walls[one].mean(), floors[1].walls[other].mean(), vision));
        tally.print();
    }

    std::printf("\nZones told apart from each other and from the bare floor\n");
    std::printf(
        "  (mean: CIEDE2000 of the mean colours, what colour alone tells; pattern: least mean CIEDE2000 pixel by "
        "pixel)\n");
    for (int floor = 0; floor < 7; ++floor) {
        const FloorLook& look = floors[floor];
        // The pointers lead into floors, which must not grow or move while they are in use. With
        // the bare floor first there are eight items, so 28 pairs.
        std::vector<std::pair<std::string, const Patch*>> items{{"floor", &look.bare}};
        for (int index = 0; index < std::ssize(zoneKinds); ++index)
            items.push_back({zoneKinds[index].name, &look.zones[index]});
        for (const Vision vision : visions) {
            const std::string where = std::string(floorNames[floor]) + ", " + nameOf(vision);
            // Has no target, since zones may share a mean colour and still differ in pattern; only
            // the second tally can add to missed.
            Tally mean{.title = where + ", mean", .target = 0, .hasTarget = false};
            Tally pattern{.title = where + ", pattern", .target = leastDifference};
            for (std::size_t one = 0; one < items.size(); ++one)
                for (std::size_t other = one + 1; other < items.size(); ++other) {
                    const std::string pair = items[one].first + "-" + items[other].first;
                    mean.add(pair, colourDifference(items[one].second->mean(), items[other].second->mean(), vision));
                    pattern.add(pair, textureDifference(*items[one].second, *items[other].second, vision));
                }
            mean.print();
            pattern.print();
        }
    }

    std::printf("\nGoal zones told apart from hazard zones (least pattern difference on any floor, to any eye)\n");
    for (int goal = 0; goal < std::ssize(zoneKinds); ++goal)
        for (int hazard = 0; hazard < std::ssize(zoneKinds); ++hazard) {
            // Two goals against two hazards give four tallies of 28 figures, one for each floor
            // and eye. Lava is not marked as a hazard and stays out. These pairs were also in the
            // tables above, so one that is short is counted in both places.
            if (!zoneKinds[goal].goal || !zoneKinds[hazard].hazard) continue;
            Tally tally{.title = std::string(zoneKinds[goal].name) + " - " + zoneKinds[hazard].name,
                        .target = leastDifference};
            for (int floor = 0; floor < 7; ++floor)
                for (const Vision vision : visions)
                    tally.add(std::string(floorNames[floor]) + ", " + nameOf(vision),
                              textureDifference(floors[floor].zones[goal], floors[floor].zones[hazard], vision));
            tally.print();
        }

    if (missed == 0)
        std::printf("\nEvery target met.\n");
    else
        std::printf("\n%d figures short of their targets.\n", missed);
    // Any single figure short of its target makes the run fail, so a script can rely on the status
    // without reading the tables.
    return missed == 0 ? 0 : 1;
}
