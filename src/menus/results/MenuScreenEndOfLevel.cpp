/*
 * Shows the outcome of a level next to the stored records and lets the player compare them by
 * tapping or dragging blocks. refresh() builds the records, picks a frame from the settings and
 * the records found, and then fills the blocks. Invisible covers over the blocks take the pointer,
 * and press_ carries the state of one press from Down through follow() to release. There it ends
 * in tap() or drop(), both of which may open the comparer. Blocks, covers and records_ share one
 * numbering, with the own block at 0.
 */
#include "menus/results/MenuScreenEndOfLevel.h"

#include <algorithm>

#include "app/storage/Profile.h"
#include "app/storage/Storage.h"
#include "game/Game.h"
#include "game/Level.h"
#include "menus/Menu.h"
#include "menus/Shell.h"
#include "menus/results/Praise.h"
#include "shared/ControlSettings.h"

namespace {

/// A quick tap slips a little, and must not become a drag.
constexpr platform::Millis shortestDrag = 30;
constexpr double slipColumns = 2, slipRows = 2.666666;

// Each value carries the same fast share and game number, as they all stem from this one level.
LevelRecord resultOf(const Game& game, int gameNumber) {
    const auto result = [&](int value) {
        return LevelRecord::Best{value, game.totals().fastPercentageThisLevel(), gameNumber};
    };
    const int bonus = game.endOfLevelBonus();
    // Points are what the level itself brought, without its bonus: a score of 5000 after a start
    // at 3000 with a bonus of 400 leaves 1600. The multiplication by 1.0 keeps the sum in double,
    // out of reach of int overflow.
    const int points =
        platform::truncate(1.0 * game.roundedScore() - game.totals().roundedScoreAtTheStartOfTheCurrentLevel() - bonus);
    return {"Now you got...",
            {result(game.roundedScore()), result(bonus), result(game.lives()), result(game.time()),
             result(game.numberOfBlackCells()), result(points)}};
}

}

MenuScreenEndOfLevel::MenuScreenEndOfLevel(Shell& app) : MenuScreen(app, "LEVEL COMPLETE") {
    layout_.buttonnext.onClick([this] { nextLevel(); });
    layout_.buttonmenu.onClick([this] { app_.showScreen(C::MENU_SCREEN_MAIN); });
    // The own block has one cover for each of the two frames that show records, and goToFrame()
    // makes just the fitting one visible.
    bindCover(layout_.myowncoverFrame1, own);
    bindCover(layout_.myowncoverFrame2, own);
    for (int n = 1; n <= LevelRecords::otherProfiles; ++n) bindCover(coverOf(n), n);

    setEnterAction([this] { nextLevel(); });
}

void MenuScreenEndOfLevel::refresh() {
    const Game& game = *app_.currentGame();
    level_ = game.currentLevel()->levelNumber;
    // The order is fixed: chooseFrame() looks at the records, and seedBlocks() reads them again
    // for the blocks.
    makeRecords();
    goToFrame(chooseFrame());
    seedBlocks();
    layout_.comparer.visible = false;
    layout_.comparer.reset();

    const bool noLifeLost = game.lives() >= game.totals().livesAtStartOfLevel();
    layout_.welldone.setText(givePraise(game.rulebook(), level_, game.numberOfBlackCells(), noLifeLost, game.time()));
    layout_.youhave.setText("You have completed\nLevel " + std::to_string(level_));
}

void MenuScreenEndOfLevel::makeRecords() {
    const Game& game = *app_.currentGame();
    Profile& profile = *app_.profile();
    played_ = resultOf(game, profile.progress.getTotalGamesPlayed());

    // The old record is fetched before makeNewRecord() runs, so that it can still be shown beside
    // the new one.
    const auto old = profile.records.getMyOldRecord(level_, game.modStr());
    // Assigning the whole array also empties the other profiles' places, so nothing remains from
    // the previous level.
    records_ = {profile.records.makeNewRecord(level_, old, played_, game.modStr())};
    if (!old) records_[own]->label = EndOfLevelLayout::Block::firstLabel;
    // On a first completion the old record is a copy of the new one, so the own block finds no
    // difference and does not alternate.
    oldRecord_ = old.value_or(*records_[own]);

    // Leaving here keeps the other places empty, and an empty place can be neither tapped nor
    // dragged.
    if (!profile.get(setting::showLvlRecordsOfOtherProfiles)) return;
    for (int n = 1; n <= LevelRecords::otherProfiles; ++n) {
        records_[n] = profile.records.getOtherProfileRecord(level_, n, game.modStr());
    }
}

EndOfLevelLayout::Frame MenuScreenEndOfLevel::chooseFrame() const {
    const Profile& profile = *app_.profile();
    if (!profile.get(setting::showLvlRecords)) return EndOfLevelLayout::WithoutRecords;
    if (!profile.get(setting::showLvlRecordsOfOtherProfiles)) return EndOfLevelLayout::OwnOnly;
    const bool anyOther =
        std::any_of(records_.begin() + 1, records_.end(), [](const auto& record) { return record.has_value(); });
    // With no other record to show, the wide frame is kept unless the minimal screen is set.
    return anyOther || !profile.get(setting::minimalizeEndOfLevelScreen) ? EndOfLevelLayout::WithOthers
                                                                         : EndOfLevelLayout::OwnOnly;
}

void MenuScreenEndOfLevel::goToFrame(EndOfLevelLayout::Frame chosen) {
    gotoAndStop(chosen);
    layout_.buttonnext.y = layout_.buttonmenu.y = EndOfLevelLayout::buttonsY(chosen);
    layout_.myrecords.visible = chosen != EndOfLevelLayout::WithoutRecords;
    layout_.myowncoverFrame1.visible = chosen == EndOfLevelLayout::WithOthers;
    layout_.myowncoverFrame2.visible = chosen == EndOfLevelLayout::OwnOnly;
    for (Cover* cover : layout_.othercovers) cover->visible = chosen == EndOfLevelLayout::WithOthers;
}

void MenuScreenEndOfLevel::seedBlocks() {
    const Profile& profile = *app_.profile();
    const bool hideOthersScore = profile.get(setting::hideOthersProgressScore);
    // The own block gets its rivals without itself. It takes both records by reference and may
    // relabel them, and the comparer later shows those labels.
    layout_.myrecords.seedMyRecord(*records_[own], oldRecord_, std::span(records_).subspan(1),
                                   profile.get(setting::hideMyProgressScore), hideOthersScore);
    for (int n = 1; n <= LevelRecords::otherProfiles; ++n) {
        const std::string seal = app_.storage().getSealOfProfileId(*profile.records.getOtherProfileIdNumber(n));
        // The whole array is passed, this block's record included. That does no harm, since only a
        // strictly higher value counts as beating it.
        layout_.otherrecords[n - 1]->seedOther(records_[n], records_, hideOthersScore, seal);
    }
}

void MenuScreenEndOfLevel::nextLevel() {
    // Beneath another window the level would run where the player cannot reach it.
    const bool covered = app_.window(C::MENU_TYPE_MAIN).visible || app_.window(C::MENU_TYPE_HIGHSCORES).visible;
    if (!isShowing() || covered || !app_.currentGame()->isNextLevelReady()) return;
    window().hide();
    app_.currentGame()->showNextLevel();
    // Ends the own block's alternation, which otherwise runs on a frame listener.
    layout_.myrecords.stopSwitchingBetweenOldAndNewRecord();
}

void MenuScreenEndOfLevel::bindCover(Cover& cover, int block) {
    cover.setDrawing(art::drawDraggedBlock(cover.area().size()));
    cover.on(platform::Pointer::Down).always([this, &cover, block](platform::PointerEvent& down) {
        // A new press during a drag is ignored, or it would overwrite the start position the cover
        // has to return to.
        if (press_.dragging) return;
        press_ = {block, platform::clockMs(), down.stagePoint, cover.position()};
        following_ = platform::onPointerMove([this](platform::PointerEvent& move) { follow(move.stagePoint); });
        releasing_ = platform::onNextRelease([this, &cover](platform::PointerEvent& up) {
            following_.stop();
            cover.alpha = 0;
            // The cover goes home before drop() runs, because the covers' areas are what drop()
            // tests.
            cover.setPosition(press_.coverPosition);
            // The exchange clears the flag for the next press and yields its old value, which
            // tells a drag from a tap.
            std::exchange(press_.dragging, false) ? drop(up.stagePoint) : tap();
        });
    });
}

Cover& MenuScreenEndOfLevel::coverOf(int block) const {
    if (block != own) return *layout_.othercovers[block - 1];
    return currentFrame() == EndOfLevelLayout::WithOthers ? layout_.myowncoverFrame1 : layout_.myowncoverFrame2;
}

// A press becomes a drag only when it has moved far enough, lasted more than 30 ms and started on
// a block with a record. After that it stays one, even if the pointer comes back to its start.
void MenuScreenEndOfLevel::follow(platform::Point stagePoint) {
    const platform::Point offset = stagePoint - press_.stagePoint;
    const bool farEnough =
        std::abs(offset.x) > C::columnsToPixels(slipColumns) || std::abs(offset.y) > C::rowsToPixels(slipRows);
    if (farEnough && platform::clockMs() - press_.time > shortestDrag && records_[press_.block]) press_.dragging = true;
    if (!press_.dragging) return;

    Cover& cover = coverOf(press_.block);
    cover.alpha = 1;
    // Both stage points are converted before subtracting, so the cover moves by the pointer's way
    // in this screen's own coordinates.
    cover.setPosition(press_.coverPosition + fromStage(stagePoint) - fromStage(press_.stagePoint));
}

void MenuScreenEndOfLevel::tap() {
    if (!records_[press_.block]) return;
    // The own block is compared with the old record, as the new one may already contain the values
    // just played.
    layout_.comparer.seed(played_, press_.block == own ? oldRecord_ : *records_[press_.block], level_);
    showComparer();
}

// The first other block with a record under the pointer is compared, the dragged one on the left.
// A drop anywhere else does nothing.
void MenuScreenEndOfLevel::drop(platform::Point stagePoint) {
    for (int block = 0; block < std::ssize(records_); ++block) {
        if (block == press_.block || !records_[block] || !records_[press_.block]) continue;
        if (!coverOf(block).area().contains(fromStage(stagePoint))) continue;
        layout_.comparer.seed2(*records_[press_.block], *records_[block], level_);
        return showComparer();
    }
}

void MenuScreenEndOfLevel::showComparer() {
    layout_.comparer.showAt(EndOfLevelLayout::comparerCorner(currentFrame()));
}
