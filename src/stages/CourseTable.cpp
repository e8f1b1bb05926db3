#include "stages/Courses.h"

// clang-format off
namespace {

constexpr StageMap blueberry =
    "............................"
    "............................"
    "............................"
    "............................"
    "..........O......O.........."
    "............................"
    "............................"
    "............................"
    "............................"
    "......O......O.............."
    ".....................O......"
    "............................"
    "............................"
    "............................"
    "............................"
    "..........O......O.........."
    "............................"
    "............................"
    "............................"
    "............................";

constexpr StageMap plus =
    "............................"
    "............................"
    "....O......................."
    "............................"
    ".....................O......"
    "............................"
    ".............XX............."
    ".............XX............."
    ".............XX............."
    "........XXXXXXXXXXXX........"
    "........XXXXXXXXXXXX........"
    ".............XX............."
    ".............XX............."
    ".............XX............."
    ".....O......................"
    "............................"
    "............................"
    "......................O....."
    "............................"
    "............................";

constexpr StageMap plus2 =
    ".............XX............."
    ".............XX............."
    ".............XX............."
    ".....O.......XX............."
    "............................"
    "....................O......."
    "............................"
    "............................"
    "............................"
    "XXXXX..................XXXXX"
    "XXXXX..................XXXXX"
    "............................"
    "............................"
    "............................"
    ".......O...................."
    ".......................O...."
    ".............XX............."
    ".............XX............."
    ".............XX............."
    ".............XX.............";

// Two grottoes and a crawl between them, with a stray of each colour in an alcove of the wrong one. The alcoves' necks
// and the squeeze in the crawl are a single cell, which no atom gets through, so the groups keep to their places until
// a wall shuts each of the three, and then they stand apart.
constexpr StageMap cave =
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXX.....XXXXXXXXXXXXXXXXXXX"
    "XXXX.O......OXXXXXX.....XXXX"
    "XXX.......X..XXXXX.......XXX"
    "XXX.O.....XXXXXXXX.......XXX"
    "XXX......................XXX"
    "XXX...........X..........XXX"
    "XXX.O.....XXXXXXXX...O...XXX"
    "XXX.......XXXXX....O...O.XXX"
    "XXXXX...XXXXXXX.OXX.....XXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX";

constexpr StageMap tube =
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXX......XXXX"
    "XXXXXXXXXXXXXXXX..........XX"
    "XXXXXXXXXXXXXXX............X"
    ".XXXXXXXXXXXX.......O......."
    "..XXXXXXXXXX................"
    "....XXXXXX.................."
    "................O........O.."
    "..O........O................"
    "..................XXXXXX...."
    "................XXXXXXXXXX.."
    ".......O.......XXXXXXXXXXXX."
    "X............XXXXXXXXXXXXXXX"
    "XX..........XXXXXXXXXXXXXXXX"
    "XXXX......XXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX";

// The atoms all stand on one colour of the chessboard. Two of different colours would jam side by side for good.
// Along the corridor they stand far enough apart that, whichever way each sets out, no two of them run in step a
// few cells behind one another, where no wall would part them.
constexpr StageMap corridor =
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XX..O.....O...............XX"
    "XX...............O.....O..XX"
    "XXXXXXXXXXXXXXXXXXXXXXXX..XX"
    "XXXXXXXXXXXXXXXXXXXXXXXX..XX"
    "XXXXXXXXXXXXXXXXXXXXXXXX..XX"
    "XX.............O......XX..XX"
    "XXO.....O.............XXO.XX"
    "XX..XXXXXXXXXXXXXXXX.OXX..XX"
    "XX..XXXXXXXXXXXXXXXX..XX..XX"
    "XX..XXXXX.............XX..XX"
    "XX..XXXXX.O.....O.....XX..XX"
    "XX..XXXXXXXXXXXXXXXXXXXX..XX"
    "XXO.XXXXXXXXXXXXXXXXXXXXO.XX"
    "XX..XXXXXXXXXXXXXXXXXXXX..XX"
    "XX..................O.....XX"
    "XX.....O.....O............XX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX";

// The posts stand a cell off each zone's corners, so that three short walls make a zone a pen of its own.
constexpr StageMap redAgainstBlue =
    "............................"
    "............................"
    "........O..................."
    "............................"
    ".................O.........."
    "............................"
    "............................"
    "............................"
    "..X......................X.."
    "............................"
    "............................"
    "..X......................X.."
    "............................"
    "............................"
    "............................"
    "..........O................."
    "............................"
    "...................O........"
    "............................"
    "............................";

// The colours are apart from the start, so only the crossing of their lines keeps the level going.
constexpr StageMap sides =
    "....X..................X...."
    "....X..................X...."
    "....X..................X...."
    "....X..................X...."
    "....X.......O..........X...."
    "....X..................X...."
    "....X..................X...."
    "..O.X..................X...."
    "....X..................X...."
    "....X..................X...."
    "....XXXXXXXXXXXXXXXXXXXX...."
    "....X..................X...."
    "....X..................X.O.."
    "....X..................X...."
    "....X..................X...."
    "....X..................X...."
    "....X.............O....X...."
    "....X..................X...."
    "....X..................X...."
    "....X..................X....";

// A ring of six sections. Shutting a doorway takes two cells, so the twenty cells that a room may leave to build
// shut every doorway and some to spare: the art is in the moment, not in the count.
constexpr StageMap sections =
    ".........X........X........."
    ".........X........X........."
    ".........X....O...X........."
    "........XX........X........."
    "............................"
    "....O......................."
    "........XX........X........."
    ".........X........X........."
    ".........X........X........."
    "XXX..XXXXXXXXXXXXXXXXXX..XXX"
    "XXX..XXXXXXXXXXXXXXXXXX..XXX"
    ".........X........X........."
    ".........X........X........."
    ".........X........XX........"
    ".......................O...."
    "............................"
    ".........X........XX........"
    ".........X...O....X........."
    ".........X........X........."
    ".........X........X.........";

// A booth for every atom.
constexpr StageMap miniRooms =
    "......X......XX......X......"
    "..O...X...O..XX..O...X...O.."
    "......X......XX......X......"
    "X....XXX....XXXX....XXX....X"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "X....XXX....XXXX....XXX....X"
    "......X......XX......X......"
    "..O...X...O..XX..O...X...O.."
    "......X......XX......X......";

// The cage is the zone itself, sealed, with a red atom in it that keeps it from being filled. The blue atom and the
// free red one start in a chute two cells wide beside the cage, under a corridor two wide along the top edge; a cell
// of one joins the two to the room, which no atom gets through. Two atoms side by side in a corridor two wide are
// stuck, so the pair is pinned where it meets, low in the chute, and two short walls across the chute shut it in two
// cells beside the cage.
constexpr StageMap cell =
    "..................X........."
    "............................"
    "..................XXXXXXXX.."
    ".........................XO."
    ".........................XO."
    ".........................X.."
    ".........................X.."
    ".......................XXX.."
    "......................X..X.."
    "......................X.OX.."
    ".......................XXX.."
    "..........................XX"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................";

// The prison wall is a single cell thick, so a blue atom that is stuck against another, with every free cell near it
// filled, jumps through it to the yard with the zone. A ledge under the top edge makes a niche by the wall to squeeze a
// pair in. At the wall's foot a cell two wide, with rock three thick to its left and over it, holds a red atom and a
// blue one. An atom that moves in a cell two wide changes its column every key frame, so two of them stand side by
// side, and stick, only while their columns differ; a jump out of such a pair lands the blue one in step with the red
// or on the red's colour of the chessboard, and they never stick again. The cell's pair starts in step, and a notch
// low in the rock puts them out of step, so that they meet at the top of the cell a second and a half in and stick
// there for a second: two short walls across the cell, above and below them, then shut them in where they stand, and
// the blue one jumps the wall.
constexpr StageMap cell2 =
    "...................X......XX"
    "...................X..O....."
    "...................X........"
    "....O...........XXXX........"
    "...................X........"
    "...................X........"
    "..........O........X........"
    "..............XXXXXX........"
    "..............XXXXXX........"
    "...O.........XXXXXXX........"
    "..............XXXO.X........"
    "..............XXXO.X........"
    "..............XXX..X........"
    "..............XXX..X........"
    "..............XXX..X........"
    "..............XXX..X........"
    "..............XX...X........"
    "..............XXX..X.....O.."
    "..............XXX..X........"
    "..............XXX..X........";

// A booth's door is a single cell, which no atom gets through, so a wall of one cell shuts a booth; the four atoms in
// the middle, two beside each post, are the ones to part.
constexpr StageMap miniRooms2 =
    ".....X.....X....X.....X....."
    "..O..X..O..X..O.X..O..X..O.."
    "XX.XXXXX.XXXXX.XXXX.XXXXX.XX"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "......X..............X......"
    "....O.X.O..........O.X.O...."
    "......X..............X......"
    "......X..............X......"
    "......X..............X......"
    "............................"
    "............................"
    "............................"
    "............................"
    "XX.XXXXX.XXXX.XXXXX.XXXXX.XX"
    "..O..X..O..X.O..X..O..X..O.."
    ".....X.....X....X.....X.....";

// A shelf over or under each corner zone makes it a pen that one short wall from the edge shuts. The notches on
// the edges send the atoms on long rounds past all four corners, so that an atom comes by each pen.
constexpr StageMap unsmoothEdges =
    "............................"
    "........X..................."
    "............................"
    "............................"
    "XXXXX..................XXXXX"
    "..........................X."
    "............................"
    "............................"
    "X.........O...O...........XX"
    "............................"
    "............O...O..........."
    "............................"
    "............................"
    "............................"
    "............................"
    "XXXXX..................XXXXX"
    "............................"
    "............................"
    ".....X............X.X......."
    "........X..........X........";

constexpr StageMap maze =
    ".....X..XX...XXXXXXXXXXXXXXX"
    ".....X..................XXXX"
    ".....X......O...........X.bb"
    ".....X44X..X...X.....X..X..."
    ".....X..r..X...X.....X..X2.."
    ".....X..X..X...X.....X..X2.."
    ".....X..r..X..XX.....X..X2.."
    ".....X..X..X...X.....X..X222"
    ".....X..r..X...X.....X..X..."
    "..r..X..X..X..XX.....X..X..."
    "..X..X..r..X..XX.....X..X..."
    "11X..X..X..X..XX.....X..X..X"
    "11X.....X.....XX.....X..X..."
    "..X.....X.....XX.....X..X..."
    ".....X..XXXXXXXX.....X..X..."
    "..X..X..XX..ggXr.....X..X..."
    "..X..X........rr..X..X..X..."
    "O.X..X........rr.....X33...."
    "XXX..r........XX.....X33...."
    "XXXrrrrrXXXXXXXX............";

// Posts keep each atom on a track of its own until the player lays a floor under the blue one.
constexpr StageMap gateway =
    "rrrrrrrrrrrrrrrrrr..bbbbbbbb"
    "rrrrrrrrrrrrrrrrrrr..bbbbbbb"
    "rrrrrrrrrrrrrrrrrrrrX.bbbbbb"
    "rrrrrrrrrrrrrrrrrrrX..bbbbbb"
    "rrrr....X.......rrX....bbbbb"
    "rrr..............X......bbbb"
    "r.........................bb"
    ".X.......................X.b"
    "........................Xr.."
    ".............O.........Xrrr."
    "......................Xrrrrr"
    ".......................rrrrr"
    "........................rrrr"
    ".................X.......rrr"
    ".................X........rr"
    ".................X.........r"
    "..........O......X.........."
    ".................X.........."
    ".................X.........."
    ".............X...X..........";

constexpr StageMap gateway2 =
    "rrrrrrrrrrrrrrrrrr....bbbbbb"
    "rrrrrrrrrrrrrrrrrrr....bbbbb"
    "rrrrrrrrrrrrrrrrrrrr...bbbbb"
    "rrr............rrrrrr...bbbb"
    "rr......X.......rrrrr....bbb"
    ".................rrr.......b"
    "..................r........."
    ".X.....................rr..."
    "......................rrrr.."
    ".............O.......rrrrrr."
    "......................rrrrrr"
    ".......................rrrrr"
    "........................rrrr"
    ".................X.......rrr"
    "..........................rr"
    "...........................r"
    "..........O................."
    "............................"
    "............................"
    ".............X...X..........";

// Three booths above the slanting hall of the Z and three below, each with a door three cells wide: an atom shut in
// a booth of its own colour, alone, is home.
constexpr StageMap z =
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXrrrrrrXrrrrrrXrrrrrrXXXX"
    "XXXXrOrrrrXrrrrrrXrrrrOrXXXX"
    "XXXXrrrrrrXOrrrrrXrrrrrrXXXX"
    "XXXXXXXrrrXXXrrrXXXrrrXXXXXX"
    "XXXXXXXrrrrrrrrrrrrrrrrrXXXX"
    "XXXXXXrrrrrrrrrrrrrrrrrrXXXX"
    "XXXXXrrrrrrrrrrrrrrrrrrXXXXX"
    "XXXXbbbbbbbbbbbbbbbbbbXXXXXX"
    "XXXXbbbbbbbbbbbbbbbbbXXXXXXX"
    "XXXXXXbbbXXXbbbXXXbbbXXXXXXX"
    "XXXXbbbbbbXbbbbbbXbbbbbbXXXX"
    "XXXXbbbbbbXbbbbbOXbbbbbbXXXX"
    "XXXXbObbbbXbbbbbbXbbbbObXXXX"
    "XXXXbbbbbbXbbbbbbXbbbbbbXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX";

// The room's red river runs in row 9. The boulders above it stop the ends that bridge it. A rock covers the lone red
// cell at the top of the climb from the lower gorge, into which an atom leaving the climb north-east would run.
constexpr StageMap gorge =
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX"
    "XX.....XXXXXXXXXXXXXXXXXXXXX"
    "XX.......XXXXX......XXXXXXXX"
    "...........................X"
    "...........................X"
    "...........................X"
    ".....X.....................X"
    "...........................X"
    "....X.........X.........XX.X"
    "....X......................X"
    "....XXXXXXXXXXXXXXXXXXXXXXXX"
    ".......XXXXXXXXXXXXXXXXXXXXX"
    "..........XXXXX.....XXXXXXXX"
    "..........O..........XXXXXXX"
    "........................XXXX"
    ".........................XXX"
    "X.........................XX"
    "X........................XXX"
    "XX.......................XXX"
    "XXXXX.................XXXXXX";

// No boulder stops an end in the second half of this gorge. Rocks cover the lone red cell at the top of the climb and
// the foot of the red ledge, into which the end of a wall laid under the ledge would run.
constexpr StageMap gorge2 =
    "XXXXXXXXXXXXXXXXXX.........X"
    "XXXX.....XXXXXXXXX.XXX.....X"
    "X..........XXXXXXX.XX......X"
    "..................XX.......X"
    "...........................X"
    "...........................X"
    ".....X.....................X"
    "...........................X"
    "....X......X...............X"
    "....X......................X"
    "....XXXXXXXXXXXXXXXXXXXXXXXX"
    "........XXXXXXXXXXXXXXXXXXXX"
    "....................XXXXXXXX"
    "......................XXXXXX"
    ".........................XXX"
    "........O.................XX"
    "..........................XX"
    "X..........................X"
    "XX........................XX"
    "XXX.....................XXXX";

// The dots are the corners of the steps in PAINTING_004.
constexpr StageMap dotDot =
    "............................"
    "............................"
    ".....O......................"
    ".............O.............."
    ".......................O...."
    "............................"
    "........X..................."
    "..............O............."
    ".....................O......"
    "............................"
    "............................"
    "..................X........."
    ".........................O.."
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................";

constexpr StageMap dot =
    "............................"
    "............................"
    "............................"
    "..............O............."
    "............................"
    "............................"
    "............................"
    "......O..............O......"
    "............................"
    ".............XX............."
    ".............XX............."
    "............................"
    "............................"
    "............................"
    "............................"
    ".........O.........O........"
    "............................"
    "............................"
    "............................"
    "............................";

constexpr StageMap four =
    "............................"
    "............................"
    "...X....................X..."
    "............................"
    "............................"
    ".................O.........."
    ".........O.................."
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "............................"
    "..................O........."
    "..........O................."
    "............................"
    "............................"
    "...X....................X..."
    "............................"
    "............................";

constexpr Course courses[] = {
    {"001", "Blueberry", "R-- R-- R-- B-- R-- R-- R--", blueberry},
    {"002", "Plus", "RSE BSW BNE RNW", plus},
    {"003", "Plus 2", "RSE BNE BSW RNW", plus2},
    {"004", "Cave", "R-- B-- R-- R-- B-- B-- B-- R--", cave},
    {"005", "Tube", "R-- R-- R-- R-- R-- R--", tube},
    {"006", "Corridor", "R-- R-- R-- R-- R-- R-- R-- R-- R-- R-- R-- R-- R-- R-- R-- R--", corridor},
    {"007", "Red against blue", "RSE BSW RNE BNW", redAgainstBlue},
    {"008", "Sides", "BSW RSE RNW BNW", sides},
    {"009", "Sections", "BSW RNW RSE BNE", sections},
    {"010", "Mini rooms", "RSE RSW RNW RNE RSW RSE RNE RNW", miniRooms},
    {"011", "Cell", "B-- RNW RNW", cell},
    {"012", "Cell 2", "RSE R-- B-- R-- R-- B-- RNW", cell2},
    {"013", "Mini rooms 2", "RSE RSW RSW RNW RNE RNE RNW RSE RSW RSW RSE RNE RNE RNW", miniRooms2},
    {"014", "Unsmooth Edges", "RS- R-- R-- RN-", unsmoothEdges},
    {"015", "Maze", "RSE BNE", maze},
    {"016", "Gateway", "RNW BSE", gateway},
    {"017", "Gateway 2", "RNW BSE", gateway2},
    {"018", "Z", "BNE B-- B-- R-- R-- RSE", z},
    {"019", "Gorge", "BNW", gorge},
    {"020", "Gorge 2", "BNW", gorge2},
    {"021", "Dot dot", "RNE RNE RNW RSE RSW RSW", dotDot},
    {"022", "Dot", "R-- R-- R-- R-- R--", dot},
    {"023", "Four", "RSE RSW RNE RNW", four},
};

}
// clang-format on

constinit const std::span<const Course> Courses::COURSES = courses;
constinit const StageMap Courses::COURSE_015 = maze;
constinit const StageMap Courses::COURSE_016 = gateway;
constinit const StageMap Courses::COURSE_017 = gateway2;
constinit const StageMap Courses::COURSE_018 = z;
