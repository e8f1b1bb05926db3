/*
 * Builds outlines of about unit size around the origin, which placed() scales first and moves
 * afterwards, so that the centre is not scaled along.
 */
#include "art/Emblems.h"

namespace art::emblem {

using namespace platform;

Path star(int points, double waist) {
    std::vector<Point> corners;
    // Tips and notches alternate, starting at the top: 5 points make 10 corners, 36 degrees apart.
    for (int corner = 0; corner < 2 * points; ++corner)
        corners.push_back(Matrix::rotation(180.0 * corner / points).map({0, corner % 2 ? -waist : -1}));
    return Path::polygon(corners);
}

Path bolt() {
    return Path::polygon({{0.36, -1}, {0.14, -0.22}, {0.62, -0.22}, {-0.36, 1}, {-0.14, 0.22}, {-0.62, 0.22}});
}

Path token(int shape) {
    switch (shape) {
    case 0: return Path::circle({}, 0.88);
    // A waist of 1 puts the notches as far out as the tips, which makes four equal corners.
    case 1: return star(2, 1).transformed(Matrix::scaling(1.12));
    case 2: return Path::polygon({{0, -1.05}, {1.05, 0.8}, {-1.05, 0.8}});
    default: return Path::roundedRect({-0.8, -0.8, 1.6, 1.6}, 0.15);
    }
}

Path placed(const Path& emblem, Point centre, double radius) {
    return emblem.transformed(Matrix::scaling(radius).then(Matrix::translation(centre.x, centre.y)));
}

}
